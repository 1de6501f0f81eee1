/*
 * Composes stories in text frames and compares the outcome with strings from Dump. Mono makes each
 * character 6 points wide, so the expected positions can be worked out by hand. The later tests
 * are about reuse: equal addresses of the line data show that a layout was kept, and CountedWork
 * tells how many were made. They edit, roll back or copy in between, to show when a kept layout
 * may no longer serve.
 */
#include "LayoutTest.h"
#include "host/core/Commands.h"
#include "host/core/WorkCounts.h"
#include "host/document/Copying.h"
#include "host/document/Document.h"

namespace host {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// Ten characters wide and three lines high.
constexpr PMRect kBox{0, 0, 60, 33};

// Glyph offsets are in ems and relative to their run, so they are scaled by the run's em width and
// moved to its start.
std::vector<PMReal> GlyphPositions(const GlyphRun& run) {
    std::vector<PMReal> positions;
    for (const Glyph& glyph : run.glyphs) positions.push_back(run.placement.e + glyph.x * run.emWidth);
    return positions;
}

TEST_F(LayoutTest, BreaksLinesAndKnowsWhatIsOverset) {
    // A line needs room only down to its baseline: the third stands at 32.3 in a box of 33, though
    // its descent reaches 35.3. Spaces at a break take no room, and a word too long for a line is
    // split between characters, but never before a combining mark. A soft hyphen breaks a line
    // only if the hyphen still fits, which it does after nine characters and not after ten.
    // Leftover text that shows nothing, such as spaces and returns, does not count as overset.
    const struct {
        PMRect bounds;
        WideString text;
        const char* lines;
    } cases[] = {
        {kBox, "", ""},
        {kBox, "exactly 10", "8.3: 0'exactly 10'"},
        {kBox, "one two three-fourths", "8.3: 0'one two' | 20.3: 0'three-' | 32.3: 0'fourths'"},
        {kBox, "0123456789     hang", "8.3: 0'0123456789' | 20.3: 0'hang'"},
        {kBox, "a abcdefghijklm", "8.3: 0'a' | 20.3: 0'abcdefghij' | 32.3: 0'klm'"},
        {kBox, "abcdefghix\u0301y", "8.3: 0'abcdefghix\u0301' | 20.3: 0'y'"},
        {kBox, "abcde fg\u00A0hi", "8.3: 0'abcde' | 20.3: 0'fg\u00A0hi'"},
        {kBox, "a\r\nb\r", "8.3: 0'a' | 20.3: | 32.3: 0'b'"},
        {kBox, "a\u2028b\u2029c", "8.3: 0'a' | 20.3: 0'b' | 32.3: 0'c'"},
        {kBox, "a\vb", "8.3: 0'a' | 20.3: 0'b'"},
        {kBox, "abcdefghi\u00ADjk", "8.3: 0'abcdefghi\u00AD' | 20.3: 0'jk'"},
        {kBox, "ab\u00ADcdefghij\u00ADk", "8.3: 0'ab\u00AD' | 20.3: 0'cdefghij\u00ADk'"},
        {kBox, "abcdefghij\u00ADk", "8.3: 0'abcdefghij' | 20.3: 0'\u00ADk'"},
        {kBox, "a\tb\tc", "8.3: 0'a' 36'b' | 20.3: 0'c'"},
        {{5, 0, 105, 33}, "abcdef\tg", "8.3: 5'abcdef' 77'g'"},
        {kBox, "a\x03\uFFFCz", "8.3: 0'a' 6'z'"},
        {kBox, "a\rb\rc\rd", "8.3: 0'a' | 20.3: 0'b' | 32.3: 0'c' | overset"},
        {kBox, "a\rb\rc\r \t\r\x03", "8.3: 0'a' | 20.3: 0'b' | 32.3: 0'c'"},
        {{0, 0, 60, 8.3}, "low", "overset"},
        {{0, 0, 5.9, 33}, "narrow", "overset"},
        {{0, 0, 0, 0}, "none", "overset"},
        {{60, 33, 0, 0}, " less", "overset"},
    };
    // Tab stops lie 36 points apart, measured from the frame's left edge. In the frame that starts
    // at 5, "abcdef" ends right on the first stop, so the tab goes on to the second, at 5 + 72 =
    // 77.
    for (const auto& row : cases) EXPECT_EQ(Dump(Text(row.bounds, row.text)), row.lines) << row.text;
}

TEST_F(LayoutTest, BreaksKoreanBetweenSyllablesButNotBeforePunctuation) {
    // A third syllable would fit on the second line, but then the full stop would start the third,
    // so the syllable moves down with it.
    EXPECT_EQ(Dump(Text({0, 0, 29, 40}, "가나다라마바.", {.pointSize = 10})),
              "9.2: 0'가나다' | 21.2: 0'라마' | 33.2: 0'바.'");
}

TEST_F(LayoutTest, AlignsEachParagraphWithoutItsTrailingSpaces) {
    // "ab cd" is 30 wide, which leaves 15 on each side; "efghij" is 36 and leaves 12. Counting the
    // two trailing spaces would move it to 6.
    EXPECT_EQ(Dump(Align(Text(kBox, "ab cd efghij  "), Alignment::kCenter)), "8.3: 15'ab cd' | 20.3: 12'efghij'");

    Story& story = Text(kBox, "a\n");
    // The newline ended only the line, so this text still belongs to the paragraph that "a" began
    // and keeps its left alignment. The return ends that paragraph, and "c" then takes its own, at
    // 60 - 6 = 54.
    story.Append("b\r", Mono(), {Alignment::kCenter});
    story.Append("c ", Mono(), {Alignment::kRight});
    EXPECT_EQ(Dump(story), "8.3: 0'a' | 20.3: 0'b' | 32.3: 54'c'");
}

TEST_F(LayoutTest, JustifiesAllLinesButTheLast) {
    // The first line is 30 wide, and its two spaces share the 10 points left over, 5 each. The
    // second is part of a split word without spaces, so its 4 spare points go into the five gaps
    // between letters, 0.8 each.
    const auto& lines = Compose(Align(Text({0, 0, 40, 33}, "a b c defghij k"), Alignment::kJustify)).lines;
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_THAT(GlyphPositions(lines[0].runs[0]), Pointwise(DoubleNear(0.01), {0, 6, 17, 23, 34}));
    EXPECT_THAT(GlyphPositions(lines[1].runs[0]), Pointwise(DoubleNear(0.01), {0.0, 6.8, 13.6, 20.4, 27.2, 34.0}));
    EXPECT_THAT(GlyphPositions(lines[2].runs[0]), Pointwise(DoubleNear(0.01), {0, 6, 12}));
}

TEST_F(LayoutTest, StylesDecideWidthsAndBaselines) {
    // Kerning of 500 thousandths adds 5 points to each 10-point character, so "cd" takes 22 and
    // "e" starts at 34. Doubled height lifts the ascent to 16.7, which sets the first baseline.
    // The tallest leading in a line sets its distance from the line above: 24 for the size of 20,
    // then 30.
    Story& story = Text({0, 0, 100, 100}, "a");
    story.Append("b", Mono([](auto& style) { style.verticalScale = 2; }));
    story.Append("cd", Mono([](auto& style) { style.kerning = 500; }));
    story.Append("e", Mono([](auto& style) { style.horizontalScale /= 2; }));
    story.Append("f\rg", Mono());
    story.Append("h", Mono([](auto& style) { style.pointSize = 20; }));
    story.Append("\ri", Mono([](auto& style) { style.leading = 30; }));
    EXPECT_EQ(Dump(story), "16.7: 0'a' 6'b' 12'cd' 34'e' 37'f' | 40.7: 0'g' 6'h' | 70.7: 0'i'");

    // The return at 9 belongs to this line and has a leading of 30, but the line keeps 24: the
    // character that ends a line does not space it.
    const Line& second = *Compose(story).LineAt(8);
    EXPECT_EQ(std::tuple(second.start, second.end, second.leading), std::tuple(7, 10, 24.0));
    EXPECT_EQ(second.runs[1].glyphs[0].cluster, 8);
    EXPECT_EQ(Compose(story).lines[0].runs[1].emHeight, 20);
}

TEST_F(LayoutTest, FindsWhatWouldPrintAsABoxInTheFaceThatSetsIt) {
    // Liberation Mono has no Korean, nor most spaces: those it sets as its own space, as it sets invisible characters.
    // Only the first paragraph finds room: what is overset is checked too.
    Story& story = Text({0, 0, 60, 14}, u"a\u200B\u200D\u2003\u202Fb\uFE0F\t가\r\u3000b각\u2028\v\u2029");
    story.Append(u"x\U0001F600", Mono([](auto& style) { style.fontFamily = "Not Installed"; }));
    const StoryLayout& layout = Compose(story);
    EXPECT_EQ(layout.lines.size(), 1U);
    EXPECT_TRUE(layout.overset);

    std::vector<std::tuple<int32_t, int32_t, PMString>> missing;
    // Offsets count UTF-16 units, so the emoji after "x" covers two, 17 and 18. Its font is the
    // one that replaced the family not installed, not the name in the style.
    for (const MissingGlyph& each : layout.missing) {
        missing.emplace_back(each.start, each.end, each.font->Family());
    }
    EXPECT_THAT(missing,
                testing::ElementsAre(std::tuple(8, 9, "Liberation Mono"), std::tuple(12, 13, "Liberation Mono"),
                                     std::tuple(17, 19, "NanumGothic")));
}

TEST_F(LayoutTest, SetsASoftHyphenAsAHyphenOnlyWhereTheLineBreaks) {
    const auto& lines = Compose(Text(kBox, u"ab\u00ADcdefg\u00ADhijk")).lines;
    ASSERT_EQ(lines.size(), 2U);
    const GlyphRun& broken = lines[0].runs.at(0);
    // Shaped with the run's own font, as glyph IDs mean nothing in another.
    const GlyphID hyphen = broken.font->Shape(u"-").glyphs.at(0).id;
    EXPECT_NE(broken.glyphs.at(2).id, hyphen);
    EXPECT_EQ(broken.glyphs.back().id, hyphen);
    // The unused soft hyphen at 12 takes no width, so "c" starts at 12 too. The one at the break
    // is a real hyphen at 42 and brings the width to 48.
    EXPECT_THAT(GlyphPositions(broken), Pointwise(DoubleNear(0.01), {0, 6, 12, 12, 18, 24, 30, 36, 42}));
    EXPECT_EQ(broken.width, 48);
    EXPECT_EQ(lines[1].runs.at(0).glyphs.size(), 4U);
}

TEST_F(LayoutTest, KeepsInsetsAndCentresVertically) {
    Story& story = Text({10, 10, 70, 70}, "one two six");
    // The side insets leave 41 points, one too few for "one two", so each word gets its own line.
    story.FirstFrame().EditTextOptions().insets = {1, 2, 18, 4};
    EXPECT_EQ(Dump(story), "20.3: 11'one' | 32.3: 11'two' | 44.3: 11'six'");
    // Centring counts from the ascent of the first line to the descent of the last, about 35.3 of
    // the 54 points between the insets. Half of the rest, some 9.3, moves the lines down.
    story.FirstFrame().EditTextOptions().verticalAlignment = VerticalAlignment::kCenter;
    EXPECT_EQ(Dump(story), "29.7: 11'one' | 41.7: 11'two' | 53.7: 11'six'");
}

TEST_F(LayoutTest, FlowsThroughThreadedFramesAndPastOneWithoutRoom) {
    Story& story = Text({0, 0, 30, 10}, "one two three four");
    // A frame 2 points wide cannot hold a character, so the text passes over it and goes on in the
    // next.
    story.AppendFrame(builder_.Shape({0, 0, 2, 50}, {}));
    story.AppendFrame(builder_.Shape({100, 50, 160, 60}, {}));
    EXPECT_EQ(Dump(story), "8.3: 0'one' | #2 58.3: 100'two three' | overset");

    const StoryLayout& layout = Compose(story);
    EXPECT_TRUE(layout.LinesInFrame(1).empty());
    // The space at 13 still belongs to the line that it ends. The "f" at 14 is overset, so it has
    // no line.
    EXPECT_EQ(layout.LineAt(13), layout.LinesInFrame(2).data());
    EXPECT_EQ(layout.LineAt(14), nullptr);
}

TEST_F(LayoutTest, SizesAFrameFromTheSideThatItsAlignmentNames) {
    const std::pair<Alignment, const char*> cases[] = {
        {Alignment::kLeft, "100,0 46x30 8.3: 101'one two' | 20.3: 101'x'"},
        {Alignment::kCenter, "87,0 46x30 8.3: 88'one two' | 20.3: 106'x'"},
        {Alignment::kRight, "74,0 46x30 8.3: 75'one two' | 20.3: 111'x'"},
    };
    for (const auto& [alignment, expected] : cases) {
        Story& story = Align(Text({100, 0, 120, 30}, "one two \rx"), alignment);
        // The new width is the longest line without its trailing space, 42, plus insets of 1 and
        // 3. Left alignment keeps the left edge at 100, centring keeps the middle at 110 and gives
        // 87, and right alignment keeps the right edge at 120 and gives 74.
        story.FirstFrame().EditTextOptions() = {.insets = {.left = 1, .right = 3}, .autoSize = AutoSize::kWidth};
        // Composing is what resizes the frame, so this has to run before the bounds are read.
        const std::string lines = Dump(story);
        EXPECT_EQ(Dump(story.FirstFrame().Bounds()) + " " + lines, expected);

        // The second line grows but stays shorter than the first, so the frame already has the
        // right width and composing must not edit the document.
        story.Insert(story.Length(), "y");
        const uint64_t revision = LastRevision();
        Compose(story);
        EXPECT_EQ(LastRevision(), revision) << "a frame of the right size was edited";
    }
}

TEST_F(LayoutTest, ComposesOnlyWhatChangedAndFollowsRollbacks) {
    Story& story = Text(kBox, "one two");
    const Line* lines = Compose(story).lines.data();
    Text(kBox, "another story");
    // Neither another story nor a stroke touches what the lines depend on, so the same line data
    // has to come back.
    story.FirstFrame().EditStyle().strokeWeight = 3;
    EXPECT_EQ(Compose(story).lines.data(), lines);

    const std::pair<std::function<void()>, const char*> changes[] = {
        {[&] { story.Insert(0, "a "); }, "8.3: 0'a one two'"},
        {[&] {
             story.FirstFrame().SetBounds({0, 0, 20, 10});
         },
         "8.3: 0'one' | overset"},
        {[&] { builder_.InlineText(story, "x", Mono()); }, "8.3: 0'one two' [42,0 6x12]"},
    };
    for (const auto& [change, expected] : changes) {
        // Each change is composed before it is rolled back, so a layout kept from the changed
        // state would show up in the second check. The rollback also gives the next case the same
        // starting point.
        AbortableCmdSeq sequence;
        change();
        EXPECT_EQ(Dump(story), expected);
        sequence.RollBack();
        EXPECT_EQ(Dump(story), "8.3: 0'one two'");
    }
}

TEST_F(LayoutTest, APageCopyUsesTheOriginalsLayoutUntilEitherChanges) {
    Story& original = Text(kBox, "one two three");
    Story& anchoring = Text({0, 40, 60, 73}, "inline ");
    builder_.InlineText(anchoring, "x", Mono());
    const std::string withInline = Dump(anchoring);

    // Whichever of them is composed first composes for both.
    const UIDList copies = *CopyPages(builder_.Document(), {builder_.Document().Pages()[0]});
    const UIDList& items = copies[0].Get<Spread>().Items();
    Story& copy = *items[0].Get<Frame>().GetStory();
    // The copy is composed first here, and the original then takes over its lines.
    EXPECT_EQ(Compose(copy).lines.data(), Compose(original).lines.data());
    EXPECT_EQ(Dump(*items[1].Get<Frame>().GetStory()), withInline);

    copy.Insert(0, "zero ");
    EXPECT_EQ(Dump(copy), "8.3: 0'zero one' | 20.3: 0'two three'");
    EXPECT_EQ(Dump(original), "8.3: 0'one two' | 20.3: 0'three'");
    // Now the original changes, after the copy already has: the two no longer share, so the copy
    // must keep its own lines.
    original.FirstFrame().SetBounds({0, 0, 30, 45});
    EXPECT_EQ(Dump(original), "8.3: 0'one' | 20.3: 0'two' | 32.3: 0'three'");
    EXPECT_EQ(Dump(copy), "8.3: 0'zero one' | 20.3: 0'two three'");
}

TEST_F(LayoutTest, AStepKeepsTheLinesOfOnlyTheLastUsedStoriesAndTheOthersComposeAlikeAgain) {
    Story& early = Text(kBox, "used again");
    const std::string earlyLines = Dump(early);
    // However many stories a step composes, the same number keep their lines past its end.
    for (const size_t count : {kHeldCompositions + 10, 2 * kHeldCompositions}) {
        std::vector<Story*> stories;
        std::vector<std::string> composed;
        for (size_t index = 0; index < count; ++index) {
            stories.push_back(&Text(kBox, "story " + Decimal(static_cast<int64_t>(index))));
            composed.push_back(Dump(*stories.back()));
        }
        // Makes the early story the one used last, although it is the oldest. The empty sequence
        // after it ends a step, and that is when surplus layouts are dropped.
        EXPECT_EQ(Dump(early), earlyLines);
        { const CommandSequence step; }

        CountedWork() = {};
        EXPECT_EQ(Dump(early), earlyLines);
        EXPECT_EQ(CountedWork().layouts, 0) << "the story used last kept its lines";
        for (size_t index = 0; index < count; ++index) EXPECT_EQ(Dump(*stories[index]), composed[index]);
        // Of the count + 1 stories, those not composed again are the ones that kept their lines.
        // With ten stories more than are held, that makes eleven new layouts.
        EXPECT_EQ(static_cast<int64_t>(count) + 1 - CountedWork().layouts, static_cast<int64_t>(kHeldCompositions));
    }
}

TEST_F(LayoutTest, CoversOddAndHugeTextsWithoutAGap) {
    // The pieces include marks without a base, lone halves of surrogate pairs and right-to-left
    // text.
    const std::u16string pieces[] = {u"x", u"word 한글 ", u"\u0301", u"\u200D", u"\r",
                                     u" ", u"a\t",        u"שלום a", u"\xD800", u"\xDC00😀"};
    for (const std::u16string& piece : pieces) {
        std::u16string text;
        while (text.size() < 100'000) text += piece;
        // The tiny size and the huge height leave room for the worst case, 100,000 returns: at a
        // leading of 1.2 they need 120,000 points.
        const StoryLayout& layout = Compose(Text({0, 0, 500, 1e6}, text, {.pointSize = 1}));

        int32_t covered = 0;
        // Each line has to start where the one before ended. After a gap or an overlap the value
        // is -1, which no line starts at, so it stays -1 to the end.
        for (const Line& line : layout.lines) covered = line.start == covered ? line.end : -1;
        EXPECT_EQ(covered, Count(text)) << WideString(piece);
    }
}

}  // namespace
}  // namespace host
