/*
 * Compares what the painter draws directly with what it exports to PDF, mainly by sampling colours
 * at chosen points. Plug-in classes defined here put coloured marks beside items and behind text,
 * so that a sample tells whether, where and in which mode they were painted. The spread is 400
 * points wide with its second page starting at 200, so a point on that page is 200 further right
 * in a drawing of the spread than in its own PDF page. A port that only counts dashes checks how
 * much work huge frames cause.
 */
#include "RenderTest.h"
#include "host/document/Table.h"
#include "host/document/file/DocumentFile.h"
#include "host/render/Adornments.h"
#include "host/render/ItemPainter.h"
#include "host/text/ItemGeometry.h"

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr ClassID kFlagBoss{0x7001};
constexpr ClassID kMarkedBoss{0x7002};
constexpr ClassID kMarkerBoss{0x7003};

/// A square to the right of the item: red in print, blue on screen.
class Flag final : public CPMUnknown<IAdornmentShape> {
public:
    using CPMUnknown::CPMUnknown;

    DrawOrder GetDrawOrder() const override { return DrawOrder::kInFrontOfItem; }
    void DrawAdornment(PageItem& item, DrawOrder, IGraphicsPort& port, DrawMode mode) override {
        // The colour depends on the mode alone, so a sample shows which mode the painter passed
        // on.
        port.Fill(Path::Rectangle(Box(item)), {mode == DrawMode::kPrint ? Color::RGB(1, 0, 0) : Color::RGB(0, 0, 1)});
        port.ShowText("flag", FindFont(DocumentOf(item), kDefaultFontFamily, "Regular"), 6, Box(item).LeftTop(),
                      {Color::RGB(0, 0, 0)});
    }
    PMRect GetPaintedAdornmentBounds(PageItem& item, const PMRect& bounds, const PMMatrix& transform) override {
        // The mark lies outside the item, so its box has to be joined to the bounds; otherwise the
        // item could be skipped on a page that only the mark reaches. The box is in the item's own
        // coordinates and is transformed first, unlike bounds.
        return bounds.Union(transform.ApplyToBox(Box(item)));
    }

private:
    static PMRect Box(const PageItem& item) {
        // The square starts 20 points beyond the right side: an item that ends at 180 has its mark
        // from 200 to 220.
        return PMRect::At({item.Bounds().right + 20, item.Bounds().top}, 20, 20);
    }
};

class Marked final : public CPMUnknown<IAttrReport> {
public:
    using CPMUnknown::CPMUnknown;

    void TellComposition(std::vector<ClassID>& adornments) const override {
        // The flag is read from the same boss, which has one only because the fixture adds
        // IBoolData to kMarkedBoss.
        if (Query<IBoolData>(this)->Get()) adornments.push_back(kMarkerBoss);
    }
    void AppendDescription(PMString&) const override {}
};

/// Green behind the run.
class Marker final : public CPMUnknown<ITextAdornment> {
public:
    using CPMUnknown::CPMUnknown;

    // A negative priority puts the marker behind the glyphs.
    int32_t GetDrawPriority() const override { return -1; }
    void Draw(IGraphicsPort& port, const GlyphRun& run, const Line& line) override {
        // The origin is the left end of the baseline and y grows downwards, so the box runs from
        // minus ascent to descent.
        port.Fill(Path::Rectangle({0, -line.ascent, run.width, line.descent}), {Color::RGB(0, 1, 0)});
    }
};

/// One spread of two pages.
class PainterTest : public RenderTest {
protected:
    // The classes are registered before any test body runs, so the IDs can be used in styles and
    // adornments at once.
    PainterTest() : RenderTest(2, 2) {
        Register<Flag>(kFlagBoss);
        Register<Marked>(kMarkedBoss);
        Register<Marker>(kMarkerBoss);
        ObjectModel::Current().AddInterface({kMarkedBoss, IID_IBOOLDATA, kBoolDataImpl});
    }

    Spread& NewMaster(int32_t pageCount) {
        auto& master = document_.GetDataBase().New<Spread>();
        // The page is attached to the master by passing the spread to its constructor; the spread
        // becomes a master only when it is appended below.
        for (int32_t page = 0; page < pageCount; ++page) document_.GetDataBase().New<Page>(master);
        document_.AppendMasterSpread(master);
        return master;
    }

    void AddShapes() {
        FrameStyle& style = build_.Shape({5, 5, 45, 35}, build_.Process("Sky", Color::CMYK(0.5, 0, 0, 0))).EditStyle();
        style.cornerRadii = {12, 0, 6, 0};
        style.stroke = red_;
        style.strokeType = StrokeType::kDashed;
        Frame& oval = build_.Shape({55, 10, 85, 30}, build_.Spot("Gold", Color::Lab(75, 10, 60)), FrameShape::kOval);
        Frame& line = build_.Shape({85, 10, 55, 30}, {}, FrameShape::kLine);
        line.EditStyle().stroke = blue_;
        Group::Of({oval.GetUIDRef(), line.GetUIDRef()}).SetTransform(PMMatrix::Rotation(4));
        // The bar crosses both pages, and its mark starts at 395 + 20 = 415, to the right of the
        // spread.
        build_.Shape({5, 85, 395, 95}, green_).AddAdornment(kFlagBoss);
    }

    void AddGraphics() {
        const Bitmap logo = QuarteredBitmap(64, 32, PixelFormat::kRGBA);
        Place({5, 60, 45, 92}, WriteFile(home_ / "logo.png", Png(logo))).AddAdornment(kFlagBoss);
        Frame& photo = Place({100, 5, 140, 35}, WriteFile(home_ / "photo.jpg", Jpeg(QuarteredBitmap(640, 480))));
        // A radius of 15 is half the height of 30, so the corners meet and the short sides become
        // half circles.
        photo.EditStyle().cornerRadii = {15, 15, 15, 15};
        EXPECT_THAT(PlaceQRCode(build_.GraphicFrame({140, 30, 200, 90}), QRCodeKind::kHyperlink, "https://a.example"),
                    Succeeds());
    }

    void AddText() {
        build_.OnPage(1);
        Story& story = *build_.Text({5, 5, 110, 80}, "김민준 office ", {.pointSize = 10}).GetStory();
        // Another font, a horizontal scale and an attribute in one run, so that the marker's width
        // has to follow the scaled text.
        story.Append("marked", {.fontFamily = "Nimbus Roman", .horizontalScale = 1.4, .attributes = {kMarkedBoss}});
        build_.InlineText(story, "inline", {.color = red_}).EditStyle().stroke = blue_;
        const Table& table = InsertTable(story, story.Length(), {{40, 50}, {14}});
        table.Cells()[1].Get<Story>().Append("cell", {.pointSize = 8});
        build_.PathText(build_.Shape({130, 25, 185, 75}, {}, FrameShape::kOval), "둥근 길 along a path");
    }
};

TEST_F(PainterTest, SnapshotAndPdfAgreeOnASpreadWithEveryFeature) {
    AddShapes();
    AddGraphics();
    AddText();

    const Pdf pdf = Export({.output = document_.Spreads()});

    // Reducing both evens out how each renderer treats edges.
    const Bitmap printed = pdf.Render(0, 576).bitmap.Reduced(800, 200);
    // At 576 pixels per inch the spread is 3200 x 800 pixels, so the reduction averages blocks of
    // 4 x 4. Of the 160,000 pixels left, fewer than 320 may differ.
    EXPECT_LT(ShareOfDifferentPixels(Draw({.pixelsPerInch = 576}).bitmap.Reduced(800, 200), printed), 0.002);
    // Only the first character of the path text is looked for, since glyphs placed one by one
    // along a curve need not come out of the PDF as one string.
    for (const char* words : {"김민준 office", "marked", "inline", "cell", "flag", "둥"}) {
        EXPECT_THAT(pdf.Text(), HasSubstr(words));
    }
    EXPECT_THAT(pdf.QRCodes(), ElementsAre("https://a.example"));
    EXPECT_THAT(warnings_, ElementsAre());
}

TEST_F(PainterTest, LayersGoFromBackToFrontAndOnlyShownOnesArePainted) {
    // Taken before NewLayer, because afterwards the builder puts its shapes on the newer layer.
    const Layer& back = document_.ActiveLayer();
    document_.NewLayer({.name = "Front"});
    build_.Shape({0, 0, 20, 20}, green_);
    // Made after the green shape but on the layer behind it, so red must not cover green at x =
    // 10. A painter that went by order of creation would fail.
    Frame::NewShape(document_.GetPage(0).GetSpread(), back, FrameShape::kRectangle, {0, 0, 80, 20}).EditStyle().fill =
        red_;
    document_.NewLayer({.name = "Hidden", .visible = false});
    build_.Shape({20, 0, 40, 20}, blue_);
    document_.NewLayer({.name = "Notes", .printable = false});
    build_.Shape({40, 0, 60, 20}, blue_);

    const auto samples = [](const PageImage& page) {
        return std::vector{page.At({10, 10}), page.At({30, 10}), page.At({50, 10})};
    };
    // At 30 the hidden blue never shows. At 50 the blue is on a layer that does not print, so
    // print shows the red below it and the screen shows blue.
    EXPECT_THAT(samples(Export().Render()), ElementsAre(kGreen, kRed, kRed));
    EXPECT_THAT(samples(Draw({.mode = DrawMode::kScreen})), ElementsAre(kGreen, kRed, kBlue));
}

TEST_F(PainterTest, AChainOfMastersShowsBehindThePageThatIsBasedOnItAndNoOther) {
    Page& base = NewMaster(2).GetPage(1);
    Page& master = NewMaster(1).GetPage(0);
    master.SetMaster(base);
    document_.GetPage(1).SetMaster(master);
    build_.OnPage(1).Shape({0, 0, 20, 20}, blue_);
    build_.OnPage(master).Shape({0, 0, 40, 20}, green_);
    // The red shape starts 50 points left of its page and would reach 150 to 200 on the spread.
    // The sample at 190 must stay white, because a master shows only within the page based on it.
    build_.OnPage(base).Shape({-50, 0, 60, 20}, red_);

    const PageImage spread = Draw();
    const PageImage page = Export().Render(1);

    EXPECT_EQ(spread.At({190, 10}), kWhite);
    // Going right, the page's own blue ends at 20, its master's green at 40 and the base's red at
    // 60, so each sample meets the next one down the chain.
    for (const auto& [x, color] : {std::pair(10.0, kBlue), {30, kGreen}, {50, kRed}, {70, kWhite}}) {
        EXPECT_EQ(spread.At({200 + x, 10}), color) << x;
        EXPECT_EQ(page.At({x, 10}), color) << x;
    }
}

TEST_F(PainterTest, APageShowsWhatReachesItFromItsNeighbourAndHoldsNothingElseOfIt) {
    // Each of the first three items lies wholly or partly on page 0 and reaches page 1 in its own
    // way: by its shape, by half of a 30 point stroke (195 + 15 = 210), and by an adornment from
    // 200 to 220.
    build_.Shape({100, 0, 220, 20}, green_);
    FrameStyle& style = build_.Shape({100, 40, 195, 45}, {}).EditStyle();
    style.stroke = blue_;
    style.strokeWeight = 30;
    build_.Shape({100, 70, 180, 90}, {}).AddAdornment(kFlagBoss);
    build_.Text({10, 10, 90, 40}, "private", {.fontFamily = "Liberation Serif"});

    const Pdf pdf = Export({.output = {document_.Pages()[1]}});

    const PageImage page = pdf.Render();
    EXPECT_EQ(page.At({5, 10}), kGreen);
    EXPECT_EQ(page.At({5, 42}), kBlue);
    EXPECT_EQ(page.At({5, 80}), kRed);
    // Only the mark's label needs a font here. Liberation Serif would mean that the text of page 0
    // had been exported along with page 1.
    EXPECT_THAT(pdf.Fonts(), ElementsAre("NanumGothic"));
    EXPECT_EQ(Draw({.mode = DrawMode::kScreen}).At({205, 80}), kBlue);
}

TEST_F(PainterTest, ThreadedInlineAndCellTextStandWhereTheyWereComposed) {
    Story& story = *build_.Text({10, 10, 90, 26}, "first\rsecond ").GetStory();
    // The first frame is 16 points high and takes one line, so "second" has to move to the frame
    // at x = 100.
    story.AppendFrame(build_.Shape({100, 20, 190, 90}, {}));
    Frame& inlineFrame = build_.InlineText(story, "inline");
    InsertTable(story, story.Length(), {{40, 40}, {20}}).Cells()[1].Get<Story>().Append("cell", {});

    const Pdf pdf = Export();

    EXPECT_EQ(Count(pdf.Words()), 4);
    EXPECT_NEAR(pdf.WordBox("first").left, 10, 0.02);
    EXPECT_NEAR(pdf.WordBox("second").left, 100, 0.02);
    EXPECT_NEAR(pdf.WordBox("inline").right, BoundsOnSpread(inlineFrame.GetUIDRef()).right, 0.05);
    // The second column starts at 100 + 40, and the other 2 points are the space between the
    // cell's edge and its text.
    EXPECT_NEAR(pdf.WordBox("cell").left, 142, 0.02);
    EXPECT_GT(pdf.WordBox("cell").Center().y, pdf.WordBox("second").bottom);
}

TEST_F(PainterTest, AnAttributeAdornsItsRunBehindTheGlyphsAndUnknownBossesAreIgnored) {
    constexpr ClassID kAbsent{0x7777};
    Frame& frame = build_.Text({0, 0, 200, 100}, "■", {.pointSize = 60, .color = red_, .attributes = {kMarkedBoss}});
    frame.GetStory()->Append("■", {.pointSize = 60, .color = red_, .attributes = {kAbsent}});
    frame.AddAdornment(kAbsent);
    // The two squares differ in their attributes and so form separate runs; the width of the first
    // tells where the second begins.
    const PMReal width = Compose(*frame.GetStory()).lines[0].runs[0].width;

    const PageImage page = Draw();

    EXPECT_EQ(page.At({width / 2, 30}), kRed);
    // One point below the top is above the black square's shape but within the line's ascent, so
    // only the marker can colour it. The second square's unknown attribute leaves the same height
    // white.
    EXPECT_EQ(page.At({width / 2, 1}), kGreen);
    EXPECT_EQ(page.At({width * 1.5, 1}), kWhite);
}

/// Counts the dashes of each dashed stroke, along the straight lines of its path.
class DashCounter final : public IGraphicsPort {
public:
    void Save() override {}
    void Restore() override {}
    void Transform(const PMMatrix&) override {}
    void Clip(const Path&) override {}
    void Fill(const Path&, const Ink&) override {}
    void Stroke(const Path& path, const Pen& pen, const Ink&) override {
        // A dash and the gap after it are counted as equally long, so a path of 600 points with
        // dashes of 3 has 600 / 6 = 100. Solid strokes have no dash and are passed over, which
        // also avoids a division by zero.
        if (pen.dash > 0) dashes.push_back(Length(path) / (2 * pen.dash));
    }
    void ShowGlyphs(const GlyphRun&, const WideString&, const Ink&) override {}
    void DrawPicture(const std::shared_ptr<const Picture>&, const PMRect&) override {}
    void DrawQRCode(const QRCode&, const PMRect&) override {}

    std::vector<double> dashes;

private:
    static double Length(const Path& path) {
        double length = 0;
        PMPoint start, at;
        for (const auto& [verb, points] : path.Segments()) {
            // Closing leads back to the start of the subpath, and a curve is measured by the
            // straight line to its end point, points[2]. A rectangle of 3 x 4 adds 3 + 4 + 3 for
            // its lines and 4 for closing, 14 in all; a move adds nothing.
            const PMPoint to = verb == Path::Verb::kClose ? start : verb == Path::Verb::kCurve ? points[2] : points[0];
            if (verb != Path::Verb::kMove) length += std::hypot(to.x - at.x, to.y - at.y);
            if (verb == Path::Verb::kMove) start = to;
            at = to;
        }
        return length;
    }
};

TEST_F(PainterTest, AHundredHugeDashedFramesEachGetNoMoreDashesThanTheBound) {
    auto database = ReadDocumentFile(IDFile::FromSystemPath(SOURCE_FOLDER "/fuzz/cases/document/million-dashes.indd"));
    ASSERT_THAT(database, Succeeds());
    const auto& document = (*database)->GetRoot().Get<IDocument>();
    DashCounter port;
    ItemPainter painter(port, DrawMode::kPrint);
    // Items are painted straight into the counting port, so nothing is rasterized and the counts
    // come from the painter alone.
    for (const UIDRef& item : document.GetPage(0).GetSpread().Items()) painter.PaintItem(item.Get<PageItem>());

    // The frames are so large that the bound alone sets their dashes, and a bound raised far above what the largest
    // page needs shows here: a hundred such frames take seconds to paint.
    ASSERT_THAT(port.dashes, testing::SizeIs(100));
    for (const double dashes : port.dashes) {
        EXPECT_GT(dashes, 15'000);
        EXPECT_LE(dashes, 30'000);
    }
}

}  // namespace
}  // namespace host
