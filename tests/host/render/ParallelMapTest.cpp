/*
 * Sends runs of consecutive integers through ParallelMap, once with a function of uneven cost and
 * once with one that throws, and checks what the consumer was given. MapNumbers drives the map for
 * both tests and turns the exception into a flag, so that the outputs delivered before a failure
 * can still be compared.
 */
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "host/render/ParallelMap.h"

namespace host {
namespace {

/// Work that differs from input to input, so that batches finish out of their order and threads race for the next.
uint64_t Scramble(const int32_t& input) {
    auto value = static_cast<uint64_t>(input);
    // Input 6 takes 2400 rounds and input 7 none, so a later input can be done well before an
    // earlier one.
    for (int32_t round = 0; round < (input % 7) * 400; ++round)
        value = value * 6364136223846793005U + 1442695040888963407U;
    return value;
}

uint64_t FailAtSixHundred(const int32_t& input) {
    if (input == 600) throw std::runtime_error("six hundred");
    return static_cast<uint64_t>(input);
}

/// What the consumer received for the inputs 0 to `count` - 1, in its order, and whether the function threw.
struct Mapped {
    std::vector<uint64_t> outputs;
    bool isThrown = false;
};

Mapped MapNumbers(uint64_t (*function)(const int32_t&), int32_t count) {
    Mapped mapped;
    try {
        ParallelMap<int32_t, uint64_t> map(function, [&](const uint64_t& output) { mapped.outputs.push_back(output); });
        for (int32_t input = 0; input < count; ++input) map.Add(input);
        map.Finish();
    } catch (const std::runtime_error&) {
        mapped.isThrown = true;
    }
    return mapped;
}

TEST(ParallelMap, HandsBackEveryOutputOnceInTheOrderOfItsInputs) {
    for (const int32_t count : {0, 1, 31, 32, 33, 20000}) {
        std::vector<uint64_t> expected(static_cast<size_t>(count));
        std::iota(expected.begin(), expected.end(), 0);
        std::ranges::transform(expected, expected.begin(), [](uint64_t input) { return Scramble(int32_t(input)); });
        const Mapped mapped = MapNumbers(Scramble, count);
        EXPECT_FALSE(mapped.isThrown);
        EXPECT_EQ(mapped.outputs, expected) << count;
    }
}

TEST(ParallelMap, WhatTheFunctionThrowsComesOutToTheCallerAfterTheOutputsBeforeIt) {
    // With 601 inputs the failing one is the last; with 5000 another 4399 follow it.
    for (const int32_t count : {601, 5000}) {
        const Mapped mapped = MapNumbers(FailAtSixHundred, count);
        EXPECT_TRUE(mapped.isThrown) << count;
        // Fewer than 600 outputs are accepted, but those that came must run 0, 1, 2 and on without
        // a gap.
        EXPECT_LE(mapped.outputs.size(), 600U) << count;
        std::vector<uint64_t> before(mapped.outputs.size());
        std::iota(before.begin(), before.end(), 0);
        EXPECT_EQ(mapped.outputs, before) << count;
    }
}

}  // namespace
}  // namespace host
