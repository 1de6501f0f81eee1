/*
 * Runs tables of inputs with their expected results through the text and number helpers:
 * conversion between UTF-8 and UTF-16, searching and editing, reading and writing decimals, and
 * JSON escaping. The tests share no state, so they can run in any order. Decimals are also
 * compared with std::to_chars over many generated numbers, and JSON escaping is run on both bytes
 * and wide text, whose results must agree.
 */
#include <charconv>
#include <random>

#include "host/core/Strings.h"
#include "support/HostTest.h"

namespace host {
namespace {

TEST(Strings, ConvertBetweenEncodingsAndReplaceWhatIsBroken) {
    // The length is given because the text holds a zero byte: 1 + 1 + 3 + 4 bytes make 9, which
    // become five UTF-16 units and four code points.
    const std::string utf8("a\0명😀", 9);
    const WideString text(utf8);
    EXPECT_EQ(text.Length(), 5);
    EXPECT_EQ(text.CodePoints(), std::u32string(U"a\0명😀", 4));
    EXPECT_EQ(text.GetUTF8String(), utf8);

    EXPECT_EQ(WideString("a\xFF!"), u"a\uFFFD!");
    // Unit 3 is the first half of the emoji's surrogate pair, and a half alone has no UTF-8 form.
    EXPECT_EQ(text.Substring(3, 1).GetUTF8String(), "\uFFFD");
    // The emoji takes bytes 1 to 4, so a limit of 4 would split it and the cut falls back to the
    // "a".
    EXPECT_EQ(CutUTF8("a😀b", 4), "a");
    EXPECT_EQ(CutUTF8("a😀b", 5), "a😀");
}

TEST(Strings, SearchByCaseAndEditInOnePass) {
    WideString text = "\u3000 Éa-a \r\n";
    text.StripWhiteSpace();
    EXPECT_TRUE(text.Contains("") && text.Contains("É") && !text.Contains("é"));
    EXPECT_TRUE(text.EqualsIgnoringCase("éA-A") && !text.EqualsIgnoringCase("éA-"));

    // Inserted text is not searched again. The result has 6 units, so Substring(7) below starts
    // beyond the end and gives an empty text.
    EXPECT_EQ(text.ReplaceAll("a", "aa"), 2);
    text.ToLower();
    EXPECT_EQ(text, "éaa-aa");
    EXPECT_EQ(text.Substring(7), "");
}

TEST(Numbers, AreReadFromTheStartOfAText) {
    // Reading stops at the first character that does not fit: "1e999" is 1 as an integer, but 0 as
    // a double because it overflows. Integers out of range are held at the limit.
    const struct {
        PMString text;
        int32_t integer;
        double real;
    } cases[] = {
        {"9.500pt", 9, 9.5}, {" +210.000mm", 210, 210},        {"2십자", 2, 2}, {"-.5", 0, -0.5}, {"mm 3", 0, 0},
        {"", 0, 0},          {"-3000000000", INT32_MIN, -3e9}, {"nan", 0, 0},   {"1e999", 1, 0},
    };
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(text.GetAsNumber(), integer) << text;
        EXPECT_EQ(text.GetAsDouble(), real) << text;
    }
}

TEST(Numbers, AreCutOffWithoutBinaryNoise) {
    // Digits are cut off, not rounded up: 1.23456 gives 1.234. Yet 89.99999999999999 counts as 90,
    // and a result of zero has no minus sign.
    const struct {
        double number;
        int32_t digits;
        const char* text;
    } cases[] = {
        {89.99999999999999, 3, "90.000"},
        {1.23456, 3, "1.234"},
        {-7.9, 0, "-7"},
        {-0.0001, 3, "0.000"},
        {0.1 + 0.2, PMString::kAllDigits, "0.3"},
        {100, PMString::kAllDigits, "100"},
        {0, PMString::kAllDigits, "0"},
    };
    for (const auto& [number, digits, text] : cases) {
        EXPECT_EQ(Decimal(number, digits), text);
        std::string bytes = "x=";
        AppendDecimal(bytes, number, digits);
        EXPECT_EQ(bytes, "x=" + std::string(text));
    }
}

TEST(Numbers, RoundTheirDecimalsAsTheStandardLibraryDoes) {
    // The library writes -1e-12 as "-0.000000000", so the sign is dropped when no digit other than
    // zero is left.
    const auto standard = [](double number) {
        std::array<char, 400> digits;
        std::string text(digits.data(),
                         std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, 9).ptr);
        return text.find_first_of("123456789") == std::string::npos && text.starts_with('-') ? text.substr(1) : text;
    };
    std::vector<double> numbers = {
        0.0009765625,  // Halfway between two last digits, in binary as in decimal: to the even one.
        0.0029296875, -0.0009765625,     5e-10,        4.9999999999999994e-10, 1.5e-9, -1e-12,   -0.0,
        2.5e-9,       8589934591.999999, 8589934592.0, -8589934592.0,          1e300,  4.9e-324, 123456.78901234567,
    };
    std::mt19937_64 random(7);
    for (int count = 0; count < 20'000; ++count) {
        const double scale = std::ldexp(1.0, static_cast<int>(random() % 80) - 40);
        numbers.push_back(std::ldexp(static_cast<double>(random() >> 11), -53) * scale * (count % 2 ? 1 : -1));
        // An odd number divided by 1024 has ten decimals and ends in 5, which is a tie at nine.
        numbers.push_back(static_cast<double>(random() % 100'000'000) / 1024);  // Ties in the last place.
    }
    for (const double number : numbers) {
        std::string text;
        AppendDecimal(text, number, 9);
        ASSERT_EQ(text, standard(number)) << std::hexfloat << number;
    }
}

TEST(Json, EscapesOnlyWhatWouldEndOrBreakTheString) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"plain", "plain"},
        {"홍길동 님", "홍길동 님"},  // Longer in UTF-8 than in UTF-16.
        {"\"a\\b\"\t\x01/한\r\n", R"(\"a\\b\"\t\u0001/한\r\n)"},
    };
    for (const auto& [text, escaped] : cases) {
        std::string fromBytes = "[";
        AppendJsonEscaped(fromBytes, std::string_view(text));
        std::string fromText = "[";
        AppendJsonEscaped(fromText, WideString(text));
        EXPECT_EQ(fromBytes, "[" + std::string(escaped));
        EXPECT_EQ(fromText, fromBytes);
    }
}

}  // namespace
}  // namespace host
