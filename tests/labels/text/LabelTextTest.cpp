/*
 * Builds small frames through build_, puts text or styles into them with the label functions, then
 * reads the result back from the story, its character runs or the web description. Positions count
 * characters from 0, and a range ends before its second number. A character run is listed by the
 * position where it ends. An inline label takes up one character of the story around it, so its
 * position there is that of its anchor, while its own text lives in a story of its own.
 */
#include "host/document/Table.h"
#include "labels/data/LabelTags.h"
#include "labels/text/LabelText.h"
#include "labels/text/StyledText.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextFormatting.h"
#include "labels/text/TextLabels.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr PMRect kBox{10, 10, 190, 90};

using LabelText = LabelTest;

TEST_F(LabelText, IsReplacedInTheStyleOfItsFirstCharacter) {
    const CharacterStyle bold{.fontStyle = "Bold", .pointSize = 9};
    Frame& frame = build_.Text(kBox, "Sample", bold);
    frame.GetStory()->Append(" text", {});

    // Emptying the frame first shows that the bold style outlives the text that carried it.
    SetLabelFrameText(frame.GetUIDRef(), "");
    // The double brackets go, "\r\n" becomes one "\r" and <20A9> becomes a backslash. That leaves
    // 3 + 1 + 3 = 7 characters, so a single bold run ends at 7 and nothing is left of the unstyled
    // " text".
    SetLabelFrameText(frame.GetUIDRef(), "<<김민서>>\r\na<20A9>b");
    EXPECT_EQ(GetFrameText(frame.GetUIDRef()), "김민서\ra\\b");
    EXPECT_THAT(frame.GetStory()->CharacterRuns().List(), ElementsAre(FieldsAre(7, bold)));

    // Once a story runs along the frame's path, setting and reading the label both go to that
    // story. The frame's own story keeps its 7 characters.
    const Story& onPath = build_.PathText(frame, "around");
    SetLabelFrameText(frame.GetUIDRef(), "about");
    EXPECT_EQ(onPath.Text(), "about");
    EXPECT_EQ(GetFrameStyledText(frame.GetUIDRef()).text, "about");
    EXPECT_EQ(frame.GetStory()->Length(), 7);
}

TEST_F(LabelText, CarriesItsFormattingIntoAnotherStoryEvenWhenEmpty) {
    const Paint red{build_.Process("Red", Color::CMYK(0, 1, 1, 0)).swatch, 50};
    const CharacterStyle fancy{"Liberation Serif", "Italic", 9, 11, 20, 0.9, 1.1, red};
    // The empty sample has no character to copy from, so its style must come from the story
    // itself.
    for (const char* sample : {"sample", ""}) {
        Story& target = *build_.Text(kBox, "Dear ,").GetStory();
        // Seven characters go in at position 5, so the runs end at 5, 12 and 13. The brackets stay
        // here, unlike in SetLabelFrameText.
        ApplyFormattedTextToFrame(target, *build_.Text(kBox, sample, fancy).GetStory(), 5, "<<Kim>>");
        EXPECT_EQ(target.Text(), "Dear <<Kim>>,");
        EXPECT_THAT(target.CharacterRuns().List(),
                    ElementsAre(FieldsAre(5, CharacterStyle()), FieldsAre(12, fancy), FieldsAre(13, CharacterStyle())));
    }
}

TEST_F(LabelText, TakesOfAJobsStyleWhatCanBeHad) {
    const struct {
        const char *family, *style;
        PMReal size;
        const char* align;
        CharacterStyle expected;
        Alignment alignment;
    } cases[] = {
        {"Liberation Sans", "bOLD", 8, "right", {"Liberation Sans", "Bold", 8}, Alignment::kRight},
        {"Liberation Sans", "Wavy", 0, "justify left", {"Liberation Sans"}, Alignment::kLeft},
        {"No Such Font", "Bold", 0, "", {}, Alignment::kCenter},
        {"", "", -1, "Justify", {}, Alignment::kLeft},
    };
    // What can't be had leaves the old value: an unknown style name still lets the family through,
    // an unknown family blocks its style too, and a size of 0 or -1 changes nothing. Names match
    // whatever their case, as "bOLD" does.
    for (const auto& row : cases) {
        Frame& frame = build_.Text(kBox, "one\rtwo");
        Story& story = *frame.GetStory();
        // Centred beforehand, so that an empty alignment, which leaves kCenter, can be told from
        // "Justify", which gives kLeft.
        ApplySingleTextAttribute(TextRange::Whole(story), Alignment::kCenter);
        ApplyTextStyleToFrame(frame.GetUIDRef(), row.family, row.style, row.size, row.align);
        // Position 5 is in "two", which shows that the style reaches beyond the first paragraph.
        EXPECT_EQ(story.CharacterRuns().At(5), row.expected) << row.family << row.style;
        EXPECT_EQ(GetParagraphAlignment({story, 5, 6}), row.alignment) << row.align;
    }
}

TEST_F(LabelText, IsDescribedForTheWebWithPlaceholders) {
    const Paint orange = build_.Process("Orange", Color::RGB(1, 0.5, 0));
    Frame& frame = build_.Text(kBox, "Dear ", {.fontStyle = "Bold", .pointSize = 10, .kerning = 25, .color = orange});
    Story& story = *frame.GetStory();
    Label(build_.InlineText(story, "Kim"), "Name");
    // The \x03 and the "\r" after it give one <br> between them, and the "\n" gives another.
    story.Insert(story.Length(), ",\x03\rsee\n");
    // A label without text has no placeholder to show: its anchor stays in the description as
    // U+FFFC.
    Label(build_.InlineText(story, ""), "Empty");
    ApplySingleTextAttribute(TextRange::Whole(story), Alignment::kRight);

    const StyledText styled = GetFrameStyledText(frame.GetUIDRef());
    EXPECT_THAT(styled, FieldsAre(u"Dear <<Name>>,<br>see<br>\xFFFC", "NanumGothic", "Bold", testing::_, 10, 12, 25,
                                  Alignment::kRight));
    EXPECT_TRUE(IsFrameTextMultiLine(frame.GetUIDRef()));
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(styled.ColorText(), "rgb(255,128,0)");

    // A tint of 0 leaves nothing of the black, so the text counts as white.
    const UIDRef oneLine = build_.Text(kBox, "one", {.color = {kBlackSwatch, 0}}).GetUIDRef();
    EXPECT_EQ(GetFrameStyledText(oneLine).ColorText(), "rgb(255,255,255)");
    EXPECT_FALSE(IsFrameTextMultiLine(oneLine));
}

TEST_F(LabelText, InlineIsFoundByWholeLines) {
    Story& story = *build_.Text(kBox, "").GetStory();
    std::vector<UIDRef> labels;
    for (const char* after : {"\r", " and ", "\r", ""}) {
        // Each label is named after its index, since Count(labels) is taken before push_back adds
        // to the vector. The anchors end up at 0, 2, 8 and 10, with paragraph ends at 1 and 9.
        labels.push_back(Label(build_.InlineText(story, "x"), Decimal(Count(labels))));
        story.Insert(story.Length(), after);
    }
    // The range 4 to 6 covers only part of " and ", yet both labels of that line are found, at 2
    // and 8. Lines are numbered from the first one that the range touches, hence index 0 for both.
    EXPECT_THAT(CollectTextLabelRecords({story, 4, 6}),
                ElementsAre(FieldsAre(2, 0, labels[1], "1", "x"), FieldsAre(8, 0, labels[2], "2", "x")));
    EXPECT_EQ(CollectTextLabelRecords(TextRange::Whole(story)).back().lineIndex, 2);
    EXPECT_EQ(FindInlineLabelInStory(story, labels[2]), 8);
    // The "\r" at 1 still belongs to the first line, so a range needs position 2 to touch the
    // second.
    EXPECT_EQ(CountComposedLines({story, 0, 2}), 1);
    EXPECT_EQ(CountComposedLines({story, 0, 3}), 2);

    const Table& table = InsertTable(story, 0, {{40, 40}, {15}});
    Story& cell = table.Cells()[1].Get<Story>();
    cell.Insert(0, "No. ");
    const auto anchor = FindInlineItemInTableCells(table, Label(build_.InlineText(cell, "1"), "Number"));
    ASSERT_TRUE(anchor);
    EXPECT_EQ(&anchor->story, &cell);
    EXPECT_EQ(anchor->start, 4);
    // This label stands in the story around the table and in none of its cells.
    EXPECT_FALSE(FindInlineItemInTableCells(table, labels[0]));
}

TEST_F(LabelText, ACharacterThatTheFontLacksIsFoundWhereverItStands) {
    const CharacterStyle latinOnly{.fontFamily = "Liberation Sans"};
    constexpr char kLacks[] = "Liberation Sans lacks a character of the text, U+BBFC";
    // The character stands first, in the middle and last. Wherever it is, the check of a frame
    // replaces the frame's whole text.
    for (const char* text : {"민 Kim", "Kim 민 Lee", "Kim 민"}) {
        const UIDRef frame = build_.Text(kBox, text, latinOnly).GetUIDRef();
        EXPECT_THAT(CheckFontGlyphs(frame), FailsWith(kLacks)) << text;
        EXPECT_EQ(GetFrameText(frame), "Character not in font") << text;
    }

    // A value that stands in a longer text answers for its own characters alone.
    constexpr char kLetter[] = "Dear 민 Kim and Lee";
    const struct {
        int32_t start;
        int32_t end;
        const char* checked;
    } values[] = {
        {5, 10, "Dear Character not in font and Lee"},
        {5, 6, "Dear Character not in font Kim and Lee"},
        {6, 10, kLetter},
        {0, 5, kLetter},
    };
    // The character stands at 5. So 5 to 10 and 5 to 6 contain it, while 6 to 10 starts just after
    // it and 0 to 5 stops just before it.
    for (const auto& [start, end, checked] : values) {
        Story& story = *build_.Text(kBox, kLetter, latinOnly).GetStory();
        const Status status = CheckTextGlyphs({story, start, end});
        // The string_view compares the characters, where two plain pointers would compare
        // addresses. A row whose text stays as it was is one that must succeed.
        if (std::string_view(checked) == kLetter) {
            EXPECT_THAT(status, Succeeds()) << start << " to " << end;
        } else {
            EXPECT_THAT(status, FailsWith(kLacks)) << start << " to " << end;
        }
        EXPECT_EQ(story.Text(), checked) << start << " to " << end;
    }
}

}  // namespace
}  // namespace corvane
