/*
 * Checks the exact bytes that PdfText yields for numbers, matrices and names. Each value ends with
 * a space, which keeps it apart from the next.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "host/render/pdf/Syntax.h"

namespace host {
namespace {

TEST(PdfSyntax, NumbersAreWrittenShortestToAHundredThousandthAndFactorsFiner) {
    const struct {
        double number;
        const char* written;
    } numbers[] = {
        {0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-7, "-7"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {8.503937007874, "8.50394"},
        {-150.236220472, "-150.23622"},
        {0.00001, "0.00001"},
        {0.000004, "0"},
        {-0.000004, "0"},
        {1.999999, "2"},
        {2147483646.5, "2147483646.5"},
        {1e300, "2147483647"},
        {-std::numeric_limits<double>::infinity(), "-2147483647"},
        {std::nan(""), "2147483647"},
    };
    // Values round to five decimals, and what rounds to zero loses its minus sign. Magnitudes stop
    // at 2147483647, and NaN becomes that bound too, as PDF has no way to write it.
    for (const auto& [number, written] : numbers) {
        PdfText text;
        text << number;
        EXPECT_EQ(text.Bytes(), std::string(written) + " ") << number;
    }

    // The four factors keep more digits than the two offsets, since coordinates multiply their
    // error: 0.0303 for 0.0303030303 would be off by 0.003 at 1000 units.
    PdfText map;
    map << PMMatrix{0.0303030303, 0, 0, -0.0303030303, 0.12121212, 1.5};
    EXPECT_EQ(map.Bytes(), "0.03030303 0 0 -0.03030303 0.12121 1.5 ");
}

TEST(PdfSyntax, NamesFromOutsideEscapeWhatANameCannotHold) {
    const struct {
        std::string_view name;
        const char* written;
    } names[] = {
        {"Gold", "/Gold "},
        {"PANTONE 871 C", "/PANTONE#20871#20C "},
        {"50% (warm)/#2", "/50#25#20#28warm#29#2F#232 "},
        {"\xEA\xB8\x88\t", "/#EA#B8#88#09 "},
    };
    for (const auto& [name, written] : names) {
        PdfText text;
        text << PdfName{name};
        EXPECT_EQ(text.Bytes(), written) << name;
    }
}

}  // namespace
}  // namespace host
