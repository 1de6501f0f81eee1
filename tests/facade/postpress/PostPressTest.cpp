/*
 * Tests the marks for print finishing, such as scoring, perforation, drilling and folding, which
 * the facade draws on locked layers of their own. A request is matched by its name or code, its
 * options set count, size and direction, and its ink is the spot colour that bears its name. So
 * Marked creates that ink before it asks for the marks. Positions are checked on the page items,
 * appearance on the separated plates of an exported PDF. Later tests cover limits on the number of
 * marks, and the notes about requests and inks kept in maps and XMP.
 */
#include "api/ICorvaneServerModelFacade.h"
#include "labels/metadata/MetaDataMaps.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

// The sheet is 842 by 595 points, and the marks that start at a margin do so at 30 from the left
// and 20 from the top. The expected boxes below depend on these numbers.
constexpr PageSetup kSheet{.size = {842, 595}, .margins = {30, 20, 10, 10}};

class PostPress : public PlugInTest {
protected:
    /// A new front document with the request's marks, in an ink of their own.
    IDocument& Marked(const PostPressMetaData& request, int32_t pageCount = 1, int32_t pagesPerSpread = 1) {
        IDocument& document = NewFrontDocument(kSheet, pageCount, pagesPerSpread);
        DocumentBuilder(document).Spot(request.Name, Color::CMYK(0, 1, 0, 0));
        EXPECT_EQ(facade_.CreateMissingPostPressLayers({request}), kSuccess);
        return document;
    }

    /// The plate of the one spot ink. The others must be blank.
    PageImage InkPlate(IDocument& document, int32_t page = 0) {
        auto plates = Pdf::Of(document, home_ / "marks.pdf").Plates(page);
        for (const char* process : {"Cyan", "Magenta", "Yellow", "Black"}) {
            // Extracting a process plate removes it from the map, so whatever is left over must be
            // the spot ink.
            EXPECT_EQ(plates.extract(process).mapped().Coverage(), 0) << process;
        }
        EXPECT_EQ(plates.size(), 1U);
        return plates.empty() ? PageImage() : plates.begin()->second;
    }

    K2Vector<PMString> Missing(const K2Vector<PostPressMetaData>& requests) {
        K2Vector<PMString> missing;
        EXPECT_EQ(facade_.FindMissingPostPress(requests, missing), kSuccess);
        return missing;
    }

    ICorvaneServerModelFacade& facade_ = *UtilsBoss::QueryUtils<ICorvaneServerModelFacade>();
};

/// From the page's own corner.
std::vector<PMRect> BoxesOn(const Page& page) {
    std::vector<PMRect> boxes;
    for (const UIDRef& item : page.Items()) {
        // Pages in a spread lie side by side, so only the left edge has to be taken off to compare
        // a right-hand page with a left-hand one.
        boxes.push_back(PMMatrix::Translation(-page.Bounds().left, 0).ApplyToBox(item.Get<Frame>().BoundsInParent()));
    }
    return boxes;
}

std::vector<Matcher<PMRect>> AreBoxes(const std::vector<PMRect>& boxes) {
    std::vector<Matcher<PMRect>> matchers;
    for (const PMRect& box : boxes) matchers.push_back(IsBox(box));
    return matchers;
}

/// All but the first, which the document began with.
std::vector<PMString> AddedLayers(const IDocument& document) {
    std::vector<PMString> names;
    for (const UIDRef& layer : std::span(document.Layers()).subspan(1)) {
        names.push_back(layer.Get<Layer>().Options().name);
        EXPECT_TRUE(layer.Get<Layer>().Options().locked) << names.back();
    }
    return names;
}

PMRect Vertical(PMReal x) {
    return {x, 0, x, 595};
}
PMRect Horizontal(PMReal y) {
    return {0, y, 842, y};
}

TEST_F(PostPress, EachKindHasItsLayerAndItsMarksOnEveryPage) {
    // Lines are 0.566 wide and share out the rest of the sheet evenly. Three lines leave panels of
    // (842 - 3 × 0.566) / 4 = 210.0755, so the first line is centred at 210.0755 + 0.283 =
    // 210.3585. An option without a number still gives one line, but its width is not deducted:
    // 421 + 0.283. Holes and number boxes repeat at one and a half times their size: 5 mm is
    // 14.1732 points, so the second hole starts at 30 + 21.2598.
    const struct {
        PostPressMetaData request;
        std::vector<PMString> layers;
        std::vector<PMRect> marks;
    } cases[] = {
        {{.Name = "오시", .Option1 = "3줄"},
         {"오시 (Scoring)"},
         {Vertical(210.3585), Vertical(421), Vertical(631.6415)}},
        {{.Name = "미싱 오시", .Option1 = "none"}, {"오시 (Scoring)"}, {Vertical(421.283)}},
        {{.Name = "미싱", .Option1 = "1", .Option2 = "가로"}, {"미싱 (Perforation)"}, {Horizontal(297.5)}},
        {{.Name = "미싱", .Option1 = "2십자", .Option2 = "가로"},
         {"미싱 (Perforation)"},
         {Vertical(421), Horizontal(297.5)}},
        {{.Name = "타공", .Option1 = "2", .Option2 = "5mm"},
         {"타공 (Drilling)"},
         {{30, 20, 44.1732, 34.1732}, {51.2598, 20, 65.4331, 34.1732}}},
        {{.Name = "귀도리"}, {"귀도리 (Rounded corners)"}, {{0, 0, 842, 595}}},
        {{.Name = "넘버링", .Option1 = "5", .Option2 = "2"},
         {"넘버링 (Numbering)"},
         {{30, 20, 58.3465, 28.504}, {30, 32.7559, 58.3465, 41.2599}}},
        {{.Code = "H05", .Name = "Serial", .Option2 = "1"}, {"넘버링 (Numbering)"}, {{30, 20, 58.3465, 28.504}}},
        {{.Code = "h05", .Name = "Serial", .Option2 = "1"}, {}, {}},
        {{.Name = "도무송"}, {"도무송 (Die cutting)"}, {}},
        {{.Name = "형압박"}, {"박 (Foil stamping)"}, {}},
        {{.Name = "형압"}, {"형압 (Blind stamping)"}, {}},
        {{.Name = "박 접지", .Option1 = "4단병풍접지 "}, {}, {}},
    };
    for (const auto& [request, layers, marks] : cases) {
        SCOPED_TRACE(request.Name + " " + request.Option1);
        // Three pages in spreads of two put at least one page away from the left end of its
        // spread, which shows whether marks are placed relative to their page.
        const IDocument& document = Marked(request, 3, 2);
        EXPECT_EQ(AddedLayers(document), layers);
        for (const UIDRef& page : document.Pages())
            EXPECT_THAT(BoxesOn(page.Get<Page>()), ElementsAreArray(AreBoxes(marks)));

        // A request counts as present only if it has marks. Die cutting and stamping get a layer
        // but no marks, so they are still reported as missing.
        EXPECT_EQ(Missing({request}).empty(), !marks.empty());
        EXPECT_EQ(facade_.RemovePostPress(request.Name), kSuccess);
        EXPECT_THAT(document.LayersInUse(), IsEmpty());
    }
}

TEST_F(PostPress, MarksPrintInTheirOwnInk) {
    constexpr PMRect kMiddle{419, 0, 423, 595};
    // The band is 4 points wide, so an unbroken line of 0.566 covers about 14 percent of it. A
    // perforation is dashed and must cover clearly less than that, but not nothing.
    const double solid = InkPlate(Marked({.Name = "오시", .Option1 = "1"})).Coverage(kMiddle);
    EXPECT_GT(solid, 10);
    EXPECT_THAT(InkPlate(Marked({.Name = "미싱", .Option1 = "1"})).Coverage(kMiddle),
                AllOf(Gt(0.3 * solid), Lt(0.9 * solid)));

    const PageImage holes = InkPlate(Marked({.Name = "타공", .Option1 = "1", .Option2 = "20"}));
    // A circle fills π/4, or 78.5 percent, of the square around it. The size "20" has no unit and
    // is read as millimetres: 56.7 points, from 30 to 86.7.
    EXPECT_NEAR(holes.Coverage({30, 20, 86.7, 76.7}), 78.5, 3);

    // A radius of 20 mm passes 16.6 points from the two edges.
    const PageImage corners = InkPlate(Marked({.Name = "귀도리", .Option2 = "20", .Extra = 1 | 4 | 16}));
    // The radius is 56.69 points, and 56.69 × (1 - 1/√2) gives the 16.6. A 6-point square around
    // 17 therefore catches the arc; 825 and 578 are the same distance from the right and bottom
    // edges. A corner that stays square has no ink there.
    const auto isRounded = [&](PMReal x, PMReal y) { return corners.Coverage({x - 3, y - 3, x + 3, y + 3}) > 0; };
    EXPECT_THAT((std::array{isRounded(17, 17), isRounded(825, 17), isRounded(825, 578), isRounded(17, 578)}),
                ElementsAre(true, false, true, false));
}

TEST_F(PostPress, EachFoldHasItsLinesAndGuidesThatDoNotPrint) {
    const struct {
        const char* option;
        std::vector<PMReal> lines;
        // Filled only for the fold whose panels differ in width. Seen from the other side the
        // sheet is mirrored, so 842 - 557.2233 = 284.7767 becomes the first line inside.
        std::vector<PMReal> insideLines;
        // The distance from one guide to the next. In the half fold and the narrowed 3단접지 it
        // equals the guide's width, so the guides touch; in the others it is 0.566 more, which
        // leaves room for the line.
        PMReal guidePitch;
        /// A panel's text is its side, its page and, on a cover, which that is.
        std::array<const char*, 2> guides;
    } cases[] = {
        {"4단접지 반접지", {421}, {}, 420.717, {"O4p O1p", "I2p I3p"}},
        {"3단접지", {272.1637, 557.2233}, {284.7767, 569.8363}, 280.2893, {"O3p O6pB O1pF", "I2p I4p I5p"}},
        {"4단접지", {210.3585, 421, 631.6415}, {}, 210.6415, {"O6p O7p O8pB O1pF", "I2p I4p I5p I3p"}},
        {"N접지", {280.5723, 561.4277}, {}, 280.8553, {"O5p O6p O1pF", "I2p I3p I4pB"}},
        {"4단병풍접지", {210.3585, 421, 631.6415}, {}, 210.6415, {"O6pB O7p O8p O1pF", "I2p I3p I4p I5p"}},
        {"5단병풍접지",
         {168.2302, 336.7434, 505.2566, 673.7698},
         {},
         168.5132,
         {"O7p O8p O9p O10p O1pF", "I2p I3p I4p I5p I6pB"}},
        {"6단병풍접지",
         {140.1447, 280.5723, 421, 561.4277, 701.8553},
         {},
         140.4277,
         {"O8pB O9p O10p O11p O12p O1pF", "I2p I3p I4p I5p I6p I7p"}},
    };
    // Applied in this order: the bare "\r" must come last, because the cover words begin with one.
    // "Outside\r1p\rFront cover" becomes "O1pF".
    const std::pair<const char*, const char*> words[] = {
        {"Outside\r", "O"}, {"Inside\r", "I"}, {"\rBack cover", "B"}, {"\rFront cover", "F"}, {"\r", ""}};

    for (const auto& fold : cases) {
        SCOPED_TRACE(fold.option);
        IDocument& document = Marked({.Name = "접지", .Option1 = fold.option});
        EXPECT_THAT(AddedLayers(document), ElementsAre("접지 (Folding)", "접지 (Folding guides)"));
        // The document was made with one page, so the fold itself has added the second for the
        // inside.
        ASSERT_EQ(document.Pages().size(), 2U);

        const PMReal panels = Count(fold.lines) + 1;
        for (const int32_t side : {0, 1}) {
            std::vector<PMRect> boxes;
            for (const PMReal x : side == 1 && !fold.insideLines.empty() ? fold.insideLines : fold.lines)
                boxes.push_back(Vertical(x));
            for (int32_t panel = 0; panel < panels; ++panel) {
                boxes.push_back(PMRect::At({panel * fold.guidePitch, 0}, (842 - (panels - 1) * 0.566) / panels, 595));
            }
            EXPECT_THAT(BoxesOn(document.GetPage(side)), ElementsAreArray(AreBoxes(boxes)));

            PMString guides;
            for (const UIDRef& item : document.GetPage(side).Items()) {
                // Lines have no story, so only the guides contribute, each with a space in front.
                // The first space is cut off before the comparison.
                if (const Story* story = item.Get<Frame>().GetStory()) guides += " " + story->Text();
            }
            for (const auto& [word, letter] : words) guides.ReplaceAll(word, letter);
            EXPECT_EQ(guides.Substring(1), fold.guides[side]);
        }
        // InkPlate also demands that the other plates are blank, which proves that the guides did
        // not print.
        EXPECT_GT(InkPlate(document).Coverage({fold.lines[0] - 2, 0, fold.lines[0] + 2, 595}), 10);
    }
}

TEST_F(PostPress, AGuideStandsInTheMiddleOfItsPanelWithRoomBetweenItsLines) {
    IDocument& document = Marked({.Name = "접지", .Option1 = "반접지"});
    // Guides do not print, so their layer, the active one here, is made printable to bring the
    // words into the PDF.
    document.ActiveLayer().EditOptions().printable = true;
    const Pdf pdf = Pdf::Of(document, home_ / "guides.pdf");
    const PMRect side = pdf.WordBox("Outside");
    const PMRect page = pdf.WordBox("4p");
    EXPECT_NEAR(side.Union(page).Center().x, 210.4, 1);
    EXPECT_NEAR(side.Union(page).Center().y, 297.5, 5);
    // The type is a twelfth of the panel's width and the lines are set at 120 percent of that,
    // about 42 points apart.
    EXPECT_NEAR(page.top - side.top, 420.717 / 12 * 1.2, 0.1);
}

TEST_F(PostPress, BeyondTheTwoSidesGuidesAreEmptyAndTheNarrowedFoldHasNoLines) {
    // The third page belongs to neither side of the sheet. It still gets the two lines and three
    // guides, but the guides have no text.
    EXPECT_EQ(Marked({.Name = "접지", .Option1 = "N접지"}, 3).GetPage(2).Items().size(), 2U + 3);
    const UIDList items = Marked({.Name = "접지", .Option1 = "3단접지"}, 3).GetPage(2).Items();
    ASSERT_EQ(items.size(), 3U);
    for (const UIDRef& guide : items) EXPECT_EQ(guide.Get<Frame>().GetStory()->Text(), "");
}

TEST_F(PostPress, MarksAreFoundAndRemovedByAPartOfTheirName) {
    const PostPressMetaData across{.Name = "오시 가로", .Option1 = "1"};
    const PostPressMetaData scoring{.Name = "오시", .Option1 = "1"};
    const PostPressMetaData withoutInk{.Name = "미싱", .Option1 = "1"};
    const IDocument& document = Marked(across);

    // The name 오시 is part of 오시 가로, so the second request finds the marks of the first and draws
    // none. Only 미싱 adds an item, which makes two.
    EXPECT_EQ(facade_.CreateMissingPostPressLayers({across, scoring, withoutInk}), kSuccess);
    EXPECT_EQ(document.GetPage(0).Items().size(), 2U);
    // 미싱 has its layer by now but no ink of its name, so it is still reported.
    EXPECT_THAT(Missing({across, scoring, withoutInk}), ElementsAre("미싱"));

    EXPECT_EQ(facade_.RemovePostPress("오시"), kSuccess);
    EXPECT_THAT(AddedLayers(document), ElementsAre("미싱 (Perforation)"));
    // Removing 오시 took the marks of 오시 가로 with it, by the same partial match.
    EXPECT_THAT(Missing({across}), ElementsAre("오시 가로"));
}

TEST_F(PostPress, NoMoreMarksAreDrawnThanThePageHolds) {
    const struct {
        PostPressMetaData request;
        size_t marks;
    } cases[] = {
        // From the margin at 30 to the edge at 842, a hole every 21.2598 points and a line every 0.566.
        {{.Name = "타공", .Option1 = "2147483647", .Option2 = "5"}, 39},
        {{.Name = "타공", .Option1 = "3", .Option2 = "0"}, 1},
        {{.Name = "오시", .Option1 = "2147483647"}, 1487},
        // From the margin at 20 to the edge at 595, a box every 12.755925 points.
        {{.Name = "넘버링", .Option2 = "2000000000"}, 46},
    };
    // Holes and boxes count as long as they start on the page: 812 / 21.2598 = 38.2 gives 39
    // holes, the last at 837.9, and 575 / 12.755925 = 45.08 gives 46 boxes. Lines must fit whole:
    // 842 / 0.566 = 1487.6 gives 1487. Holes of size 0 would all fall on one spot, so only one is
    // drawn.
    for (const auto& [request, marks] : cases) {
        SCOPED_TRACE(request.Name + " " + request.Option1 + " " + request.Option2);
        EXPECT_EQ(Marked(request, 2).GetPage(1).Items().size(), marks);
    }
}

TEST_F(PostPress, ARequestThatTheDocumentCannotHoldLeavesItAsItWasWithItsLayerLocked) {
    IDocument& document = NewFrontDocument({.size = {14'400, 14'400}}, 100);
    DocumentBuilder(document).Spot("오시", Color::CMYK(0, 1, 0, 0));
    ASSERT_EQ(facade_.CreateMissingPostPressLayers({{.Name = "오시", .Option1 = "1"}}), kSuccess);

    // Fifty thousand lines on each page.
    const PostPressMetaData flood{.Name = "오시 가로", .Option1 = "2147483647십자"};
    // The harmless numbering comes first in the same call, and its layer must not appear either:
    // the size of the whole call is judged before anything is drawn. The flood would need 14,400 /
    // 0.566, about 25,400 lines each way, on each of 100 pages.
    EXPECT_EQ(facade_.CreateMissingPostPressLayers({{.Name = "넘버링", .Option2 = "1"}, flood}), kFailure);
    EXPECT_THAT(warnings_, ElementsAre(StartsWith("오시 가로: the document would take about")));
    EXPECT_THAT(AddedLayers(document), ElementsAre("오시 (Scoring)"));
    for (const UIDRef& page : document.Pages()) ASSERT_EQ(page.Get<Page>().Items().size(), 1U);
}

TEST_F(PostPress, TheRequestsAndInksAreNotedWithoutTheExcludedOne) {
    const K2Vector<PostPressMetaData> requests{
        {.Code = "A1", .Name = "Gold"}, {.Code = "B2", .Name = "Varnish"}, {.Code = "C3", .Name = "Silver"}};
    IDocument& document = NewFrontDocument();
    // Both maps are held by reference, so the checks below see what the latest call has left in
    // them.
    const MetaDataMap& noted = GetMetaDataMap<ICorvaneMetaDataPostPressSourceData>(document);
    const MetaDataMap& inks = GetMetaDataMap<ICorvaneMetaDataSpotColorSourceData>(document);
    const auto xmp = [&] { return Pdf::Of(document, home_ / "noted.pdf").Xmp(); };

    EXPECT_EQ(facade_.SetPostPressMetaDataWithXMP(requests, ""), kFailure) << "there is no spot colour yet";
    // Six entries for each of three requests. The notes are written even though the call reports
    // failure for want of an ink.
    EXPECT_EQ(noted.size(), 18U);
    EXPECT_THAT(xmp(), Contains(Pair(_, "B2")));

    DocumentBuilder build(document);
    const Paint gold = build.Spot("Gold", Color::CMYK(0, 0.2, 1, 0));
    // Gold is used twice but must be listed once.
    for (const Paint ink : {build.Spot("Varnish", {}), gold, gold}) build.Shape({10, 10, 20, 20}, ink);
    EXPECT_EQ(facade_.SetPostPressMetaDataWithXMP(requests, "VARNISH"), kSuccess);
    // Varnish is left out regardless of case and the rest are numbered anew, so Silver moves from
    // third to second place.
    EXPECT_THAT(noted, AllOf(SizeIs(12), Contains(Pair("2_1_kPostPress_Code", "C3"))));
    EXPECT_THAT(inks, ElementsAre(Pair("1", "Gold")));
    EXPECT_THAT(xmp(), Not(Contains(Pair(_, "B2"))));

    EXPECT_EQ(facade_.SetPostPressMetaDataWithXMP({}, "Gold"), kSuccess);
    EXPECT_THAT(noted, IsEmpty());
    EXPECT_THAT(inks, SizeIs(1));
    // Empty requests clear the map but leave the XMP as the previous call wrote it.
    EXPECT_THAT(xmp(), Contains(Pair(_, "C3")));
}

}  // namespace
}  // namespace corvane
