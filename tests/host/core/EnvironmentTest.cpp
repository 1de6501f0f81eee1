#include "host/core/Environment.h"
#include "support/HostTest.h"

namespace host {
namespace {

using namespace testing;

using Warnings = support::HostTest;

std::string Overset(int32_t frame, const std::string& name) {
    return "page 1: frame " + std::to_string(frame) + " \"" + name + "\" is overset";
}

TEST_F(Warnings, OfOneKindAreToldABoundedNumberOfTimesAndThenCounted) {
    constexpr int32_t kRepeats = 25;
    std::vector<std::string> heard;
    {
        const WarningListener listener([&](const std::string& message) { heard.push_back(message); });
        for (int32_t frame = 0; frame < kRepeats; ++frame) Warn(Overset(frame, frame % 2 ? "Name" : "Title"));
        Warn("a font is missing");
        Warn("a font is missing");
    }
    // Ten of the overset frames, both missing fonts and the count of the other fifteen frames.
    ASSERT_THAT(heard, SizeIs(13));
    EXPECT_EQ(heard[9], Overset(9, "Name"));
    EXPECT_EQ(heard.back(), "and 15 more like this: " + Overset(0, "Title"));
    EXPECT_EQ(warnings_, heard);

    // Each listener counts for itself.
    const WarningListener next([](const std::string&) {});
    Warn(Overset(1, "Name"));
    EXPECT_EQ(warnings_.back(), Overset(1, "Name"));
}

}  // namespace
}  // namespace host
