#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace host {

/// Mixes numbers, enumerators and addresses into a hash, without the cost of hashing their bytes one by one. Its
/// highest bits are the best mixed, so that a table of 2^n slots takes its slot from the top n bits.
template <class... Values>
uint64_t HashOf(const Values&... values) {
    constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    const auto bitsOf = []<class Value>(const Value& value) -> uint64_t {
        if constexpr (std::is_pointer_v<Value>) {
            return reinterpret_cast<uintptr_t>(value);
        } else if constexpr (std::is_enum_v<Value>) {
            return static_cast<uint64_t>(static_cast<std::underlying_type_t<Value>>(value));
        } else if constexpr (std::is_floating_point_v<Value>) {
            return std::bit_cast<uint64_t>(static_cast<double>(value));
        } else {
            return static_cast<uint64_t>(value);
        }
    };
    uint64_t hash = 0;
    ((hash = (hash ^ bitsOf(values)) * kGoldenRatio), ...);
    return hash;
}

}  // namespace host
