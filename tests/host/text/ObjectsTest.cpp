#include <numbers>

#include "LayoutTest.h"
#include "host/core/Commands.h"
#include "host/text/ItemGeometry.h"

namespace host {
namespace {

Story& Cell(const Table& table, size_t index) {
    return table.Cells()[index].Get<Story>();
}

std::string DumpOnSpread(const PageItem& item) {
    return Dump(BoundsOnSpread(item.GetUIDRef()));
}

TEST_F(LayoutTest, WordsInAnInlineFrameOfTheirMeasuredSizeStandAsBefore) {
    const CharacterStyle style{.fontFamily = "Liberation Serif", .pointSize = 11};
    Story& story = Text({10, 20, 190, 90}, "Heading\r", {.pointSize = 30});
    story.Append("To VAT office\rnext", style);
    story.Restyle(11, 15, [](CharacterStyle& each) { each.color = {}; });
    const std::vector<Line> before = Compose(story).lines;

    const Font& font = *before[1].runs[0].font;
    const PMReal height = (font.Metrics().ascent + font.Metrics().descent) * style.pointSize;
    Story& label =
        Align(Text({0, 0, font.Shape(u"To ").width * style.pointSize, height}, "To ", style), Alignment::kRight);
    story.Delete(8, 11);
    story.InsertInline(8, label.FirstFrame());

    const std::vector<Line>& after = Compose(story).lines;
    EXPECT_NEAR(after[1].runs[0].placement.e, before[1].runs[1].placement.e, 1e-6);
    EXPECT_NEAR(after[2].baseline, before[2].baseline, 1e-6);
    ASSERT_FALSE(Compose(label).overset);
    const PMMatrix words = Compose(label).lines[0].runs[0].placement.Then(ItemToSpread(label.FirstFrame()));
    EXPECT_NEAR(words.e, 10, 1e-6);
    EXPECT_NEAR(words.f, before[1].baseline, 1e-6);
}

TEST_F(LayoutTest, AnInlineFrameFollowsItsTextAndMovesTheTextAround) {
    Story& story = Text({0, 0, 60, 33}, "ab ");
    Story& label = *builder_.InlineText(story, "", Mono()).GetStory();
    story.Append("z", Mono());
    EXPECT_EQ(Dump(story), "8.3: 0'ab ' 18'z' [18,0 0x12]");
    {
        AbortableCmdSeq sequence;
        label.Insert(0, "one two ");
        EXPECT_EQ(Dump(story), "8.3: 0'ab' | 20.3: 48'z' [0,12 48x12]");
        label.Insert(0, "far too long ");
        EXPECT_EQ(Dump(story), "8.3: 0'ab' | overset");
        sequence.RollBack();
    }
    EXPECT_EQ(Dump(story), "8.3: 0'ab ' 18'z' [18,0 0x12]");
}

TEST_F(LayoutTest, OtherInlineItemsStandOnTheBaseline) {
    Story& story = Text({0, 0, 60, 100}, "a\rb");
    story.InsertInline(3, builder_.Shape({50, 50, 70, 80}, {}));
    story.InsertInline(0, builder_.Shape({50, 50, 60, 70}, {}));
    EXPECT_EQ(Dump(story), "20: 10'a' [0,0 10x20] | 52: 0'b' [6,22 20x30]");
}

TEST_F(LayoutTest, ATableTakesALineGrowsItsRowsShowsThoseThatFitAndMovesOnWhole) {
    Story& story = Text({0, 0, 100, 100}, "a\rb");
    const Table& table = support::InsertTable(story, 1, {.columnWidths = {30, 40}, .rowHeights = {10, 20}});
    Cell(table, 1).Append("one two", Mono());
    EXPECT_EQ(Dump(Cell(table, 1)), "10.3: 2'one' | 22.3: 2'two'");
    EXPECT_EQ(Dump(story),
              "8.3: 0'a' | 58.7: [0,11.3 30x27.3] [30,11.3 40x27.3] [0,38.7 30x20] [30,38.7 40x20] | 70.7: 0'b'");

    story.FirstFrame().SetBounds({0, 0, 100, 58});
    EXPECT_EQ(Dump(story), "8.3: 0'a' | 38.7: [0,11.3 30x27.3] [30,11.3 40x27.3] | overset");
    // An item in a row that found no room stands where one in overset text does.
    EXPECT_EQ(DumpOnSpread(builder_.InlineText(Cell(table, 3), "c", Mono())), "0,0 6x12");
    story.FirstFrame().SetBounds({0, 0, 100, 30});
    EXPECT_EQ(Dump(story), "8.3: 0'a' | overset");
    Cell(table, 1).Delete(0, 7);
    story.FirstFrame().SetBounds({0, 0, 100, 40});
    story.AppendFrame(builder_.Shape({0, 50, 50, 80}, {}));
    EXPECT_EQ(Dump(story), "8.3: 0'a' | #1 80: [0,50 30x10] [30,50 40x10] [0,60 30x20] [30,60 40x20] | overset");
}

TEST_F(LayoutTest, PathTextIsOneLineAlongTheOutline) {
    const auto along = [&](FrameShape shape, const PMRect& bounds, const char* text) -> Story& {
        return builder_.PathText(builder_.Shape(bounds, {}, shape), text, Mono());
    };
    EXPECT_EQ(Dump(Align(along(FrameShape::kLine, {10, 5, 70, 5}, "ab"), Alignment::kRight)), "0: 58'a' 64'b'");
    EXPECT_EQ(Dump(along(FrameShape::kLine, {70, 5, 52, 5}, "ab cd")), "0: 70'a' 64'b' | overset");
    EXPECT_EQ(Dump(along(FrameShape::kRectangle, {0, 0, 12, 12}, "abcde\rf")),
              "0: 0'a' 6'b' 12'c' 12'd' 12'e' | overset");
    EXPECT_EQ(Dump(along(FrameShape::kOval, {5, 5, 5, 5}, "a")), "overset");

    constexpr PMReal kRadius = 40;
    const auto& runs =
        Compose(along(FrameShape::kOval, {-kRadius, -kRadius, kRadius, kRadius}, "around-the-top-of-a-ring"))
            .lines.at(0)
            .runs;
    ASSERT_EQ(runs.size(), 24U);
    for (const GlyphRun& run : runs) {
        const PMReal angle = std::numbers::pi + (run.start * 6 + 3) / kRadius;
        const PMPoint above = run.placement.Apply({3, -10});
        EXPECT_NEAR(above.x, (kRadius + 10) * std::cos(angle), 0.1);
        EXPECT_NEAR(above.y, (kRadius + 10) * std::sin(angle), 0.1);
    }
}

TEST_F(LayoutTest, FindsAnItemThroughCellsTextAndGroups) {
    Story& story = Text({10, 20, 110, 90}, "");
    const Table& table = support::InsertTable(story, 0, {.columnWidths = {30, 40}, .rowHeights = {20}});
    Cell(table, 1).Append("a", Mono());
    Frame& label = builder_.InlineText(Cell(table, 1), "bc", Mono());
    Group::Of({story.FirstFrame().GetUIDRef()}).SetTransform(PMMatrix::Scaling(2, 1));
    EXPECT_EQ(DumpOnSpread(label), "96,22 24x12");

    story.FirstFrame().SetBounds({10, 20, 110, 25});
    EXPECT_EQ(DumpOnSpread(label), "20,20 24x12") << "overset";
}

TEST_F(LayoutTest, TransformsInTheSpreadsCoordinatesAndRefusesTheAbsurd) {
    Frame& frame = Text({10, 10, 11, 30}, "grown").FirstFrame();
    frame.EditTextOptions().autoSize = AutoSize::kWidth;
    Group& group = Group::Of({frame.GetUIDRef()});
    group.SetTransform(PMMatrix::Rotation(90));
    EXPECT_EQ(DumpOnSpread(group), "-30,10 20x30");

    EXPECT_THAT(TransformOnSpread(frame, PMMatrix::Translation(5, 0)), Succeeds());
    EXPECT_THAT(TransformOnSpread(frame, PMMatrix::Scaling(0, 1)), FailsWith("flatten"));
    EXPECT_THAT(TransformOnSpread(frame, PMMatrix::Scaling(1e-7, 1)), FailsWith("the transforms flatten it"));
    EXPECT_THAT(TransformOnSpread(frame, PMMatrix::Translation(2e6, 0)), FailsWith("out of range"));
    EXPECT_THAT(TransformOnSpread(frame, PMMatrix::Translation(NAN, 0)), FailsWith("out of range"));
    EXPECT_EQ(DumpOnSpread(frame), "-25,10 20x30");
}

TEST_F(LayoutTest, AStoryThatHoldsItsOwnFrameDoesNotHang) {
    Story& story = Text({0, 0, 60, 33}, "a");
    story.InsertInline(1, story.FirstFrame());
    EXPECT_FALSE(Compose(story).lines.empty());
    EXPECT_THROW(ItemToSpread(story.FirstFrame()), std::logic_error);
}

}  // namespace
}  // namespace host
