/*
 * Checks the small text helpers: character filters, splitting, number parsing, file names from
 * paths and readable file sizes. Each table row or call compares one input with its exact result.
 */
#include "foundation/Helpers.h"
#include "support/HostTest.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST(Helpers, FilterCharacters) {
    const std::pair<void (*)(WideString&), const char*> cases[] = {
        {RemoveLineBreaks, "ab\tc\3"},
        {RemoveTabChars, "a\r\nbc\3"},
        {RemoveEndNestedStyleChars, "a\r\nb\tc"},
        {LineBreaksToBr, "a<br><br>b\tc\3"},
    };
    for (const auto& [filter, expected] : cases) {
        // The filters change the text in place, so each one needs a fresh copy.
        WideString text = "a\r\nb\tc\3";
        filter(text);
        EXPECT_EQ(text, expected);
    }

    // These two share their first code unit.
    WideString faces = "😀😁😀";
    // The result is the number of characters removed. Working by code units would also damage the
    // other face.
    EXPECT_EQ(RemoveAllChar(faces, U'😀'), 2);
    EXPECT_EQ(faces, "😁");
    EXPECT_EQ(ReplaceWonSignEscape("C:<20A9>a<20A9>"), R"(C:\a\)");
}

TEST(Helpers, SplitTexts) {
    K2Vector<PMString> pieces = {"kept"};
    // Pieces are appended to the list. An empty piece between commas is kept, but a trailing comma
    // or an empty text adds none.
    SplitString("a,,b,", pieces, u',');
    SplitString("", pieces, u',');
    EXPECT_THAT(pieces, ElementsAre("kept", "a", "", "b"));

    double n[4] = {};
    // Here an empty field is skipped, so 2.5 becomes the second number, and the fifth number is
    // ignored.
    ParseFourNumbers("1,,2.5, -3,4,5", n[0], n[1], n[2], n[3]);
    EXPECT_THAT(n, ElementsAre(1, 2.5, -3, 4));
    // Numbers that the text does not supply keep their old values.
    ParseFourNumbers("9", n[0], n[1], n[2], n[3]);
    EXPECT_THAT(n, ElementsAre(9, 2.5, -3, 4));

    for (const char* path : {R"(C:\docs/x\y.indd)", R"(x\z/y.indd)", "C:y.indd", "y.indd"}) {
        EXPECT_EQ(FileNameFromPath(path), "y.indd");
    }
}

TEST(Helpers, FormatFileSizes) {
    // 2000 bytes are 1.95 KB and are rounded to 2KB. The last size does not fit a signed 32-bit
    // number and is given in bytes.
    const std::pair<uint32_t, const char*> cases[] = {
        {1023, "1023Byte (1023Byte)"},
        {2000, "2KB (2000 Byte)"},
        {1'048'576, "1.00MB (1048576 Byte)"},
        {20'010'001, "19.08MB (20010001 Byte)"},
        {3'000'000'000, "3000000000Byte (3000000000Byte)"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatFileSize(bytes), text);
}

}  // namespace
}  // namespace corvane
