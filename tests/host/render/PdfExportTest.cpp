/*
 * Builds small documents, exports them to PDF and reads the written file back as text, fonts, ink
 * plates, page boxes, images, QR codes and rendered pixels. The simpler tests fill the document
 * first and export it in one call. Others fill pages during the export, through a provider that is
 * called before a page or spread is painted, or hold a PdfExport open to decide when pages are
 * painted. The fixtures differ in how many pages they have and how many of these share a spread,
 * which decides what the providers are called for.
 */
#include <csignal>

#include <malloc.h>
#include <sys/resource.h>

#include "RenderTest.h"
#include "host/core/Commands.h"
#include "host/core/WorkCounts.h"
#include "host/document/Copying.h"
#include "host/text/LayoutTest.h"

namespace host {
namespace {

using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Pair;
using testing::SizeIs;
using Phase = IPDFExportSetupProvider::Phase;

using PdfExportTest = RenderTest;

TEST_F(PdfExportTest, TextComesBackAsItWasWrittenFromSubsetFonts) {
    // The samples hold parentheses and a backslash, which have a meaning of their own in PDF
    // strings, letter pairs that fonts join or kern, and combining marks.
    const struct {
        const char* family;
        const char* postScriptName;
        std::string text;
    } cases[] = {
        {"NanumGothic", "NanumGothic", "김민준 (Sales) 010\\1"},
        {"Nimbus Roman", "NimbusRoman-Regular", "office fluff AVATAR"},
        {"Liberation Serif", "LiberationSerif", "x\u0323\u0301y AVATAR"},
        // Neither character is in the font, so they share a glyph.
        {"Liberation Sans", "LiberationSans", "한글 \U0001F600"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.family);
        Frame& frame = build_.Text({10, 10, 190, 90}, row.text + " end", {.fontFamily = row.family, .kerning = 20});

        const Pdf pdf = Export();

        EXPECT_EQ(pdf.Text(), row.text + " end");
        EXPECT_THAT(pdf.Fonts(), ElementsAre(row.postScriptName));
        // The limit on the file's size is how the test tells a subset from a whole embedded font.
        EXPECT_LT(ReadFile(pdf.File()).size(), 30'000U);
        const GlyphRun& run = Compose(*frame.GetStory()).lines.at(0).runs.at(0);
        const Glyph& last = run.glyphs.back();
        // The frame starts at x = 10. The last glyph's position plus its advance, multiplied by
        // the em width, gives the right edge that the layout intends, and the word in the file
        // must end there.
        EXPECT_NEAR(pdf.WordBox("end").right, 10 + (last.x + run.font->Advance(last.id)) * run.emWidth, 0.03);
        // Without this the next export would also hold this row's text and font, and the exact
        // comparisons would fail.
        frame.Delete();
    }
}

TEST_F(PdfExportTest, EveryInkGoesOnItsOwnPlateAtItsTint) {
    const std::pair<const char*, Color> spots[] = {{"Warm Red 1", Color::CMYK(0, 0.8, 0.9, 0)},
                                                   {"Sea", Color::RGB(0, 0.4, 0.8)},
                                                   {"Gold", Color::Lab(75, 10, 60)}};
    PMRect box{0, 0, 40, 40};
    build_.Shape(box, {build_.Process("Plum", Color::CMYK(0.4, 1, 0, 0.2)).swatch, 50});
    for (const auto& [name, color] : spots) {
        box = PMRect::At({box.right, 0}, 40, 40);
        build_.Shape(box, {build_.Spot(name, color).swatch, 60});
    }

    const auto plates = Export().Plates();

    // Coverage in percent, patch by patch from the left. The first patch is 50% of a colour with
    // 40, 100, 0 and 20 percent of ink, hence 20, 50, 0 and 10. Places left out of an array are
    // zero, so they also check that a spot colour puts nothing on the other plates.
    const std::map<std::string, std::array<double, 4>> expected = {
        {"Cyan", {20}},          {"Magenta", {50}},   {"Yellow", {}},         {"Black", {10}},
        {"Warm Red 1", {0, 60}}, {"Sea", {0, 0, 60}}, {"Gold", {0, 0, 0, 60}}};
    ASSERT_EQ(plates.size(), expected.size());
    for (const auto& [ink, tints] : expected) {
        for (size_t patch = 0; patch < tints.size(); ++patch) {
            // Stays 10 points inside the patch, away from its neighbours: patch 2 covers x from 80
            // to 120 and is measured from 90 to 110.
            const PMRect middle = PMRect::At({40.0 * static_cast<double>(patch) + 10, 10}, 20, 20);
            EXPECT_NEAR(plates.at(ink).Coverage(middle), tints[patch], 1) << ink << " in patch " << patch;
        }
    }
}

/// A band beside a sheet with crop marks, which holds two marks across it.
struct MarkBand {
    PMRect area;
    // True if the band runs from left to right, so that `marks` holds x positions; otherwise they
    // are y positions.
    bool alongX;
    // In ascending order, because the test walks from one mark to the next and checks the gap
    // between them.
    std::array<PMReal, 2> marks;

    /// From one place along the band to another, across all of it.
    PMRect Piece(PMReal from, PMReal to) const {
        return alongX ? PMRect{from, area.top, to, area.bottom} : PMRect{area.left, from, area.right, to};
    }
};

TEST_F(PdfExportTest, TheBleedIsPrintedOnRequestAndCropMarksStandOutsideItOnEveryPlate) {
    SetBleed({4, 6, 8, 10});
    build_.Shape({-50, -50, 250, 150}, build_.Spot("Gold", Color::CMYK(0, 0.2, 1, 0)));
    EXPECT_EQ(Export().Box("MediaBox"), (PMRect{0, 0, 200, 100}));
    // PDF boxes count y from the bottom of the sheet, so it is the bottom bleed of 10, not the top
    // one of 6, that lifts the trim.
    EXPECT_EQ(Export({.useDocumentBleed = true}).Box("TrimBox"), (PMRect{4, 10, 204, 110}));

    const Pdf pdf = Export({.useDocumentBleed = true, .cropMarks = true});

    // The bleed makes the page 200 + 4 + 8 = 212 wide and 100 + 6 + 10 = 116 high. The marks add
    // 21 points on each side: 15 for their band and 6 of distance.
    EXPECT_EQ(pdf.Box("MediaBox"), (PMRect{0, 0, 254, 158}));
    EXPECT_EQ(pdf.Box("BleedBox"), (PMRect{21, 21, 233, 137}));
    EXPECT_EQ(pdf.Box("TrimBox"), (PMRect{25, 31, 225, 131}));
    const auto plates = pdf.Plates();
    EXPECT_THAT(plates, Contains(Key("Gold")));
    // On the sheet, y downwards: the trim is 25 to 225 across and 27 to 127 down, and the marks stand in the bands
    // that lie 6 points beyond the bleed, two on each side, in line with the trim's edges.
    const MarkBand bands[] = {{{0, 0, 254, 15}, true, {25, 225}},
                              {{0, 143, 254, 158}, true, {25, 225}},
                              {{0, 15, 15, 143}, false, {27, 127}},
                              {{239, 15, 254, 143}, false, {27, 127}}};
    for (const auto& [ink, plate] : plates) {
        EXPECT_EQ(plate.Coverage({21, 21, 233, 137}), ink == "Gold" ? 100 : 0) << ink;
        // The shape reaches 50 points beyond the page, so this strip above the bleed is bare only
        // if the artwork is clipped at the bleed.
        EXPECT_EQ(plate.Coverage({16, 16, 238, 20}), 0) << ink;
        for (const MarkBand& band : bands) {
            // Start of the stretch that must be blank up to the next mark. In the top band the
            // blank stretches are 0 to 23.5, 26.5 to 223.5 and 226.5 to 254, around marks at 25
            // and 225.
            PMReal gapStart = band.alongX ? band.area.left : band.area.top;
            for (const PMReal mark : band.marks) {
                EXPECT_GT(plate.Coverage(band.Piece(mark - 1, mark + 1)), 10) << ink << " mark at " << mark;
                EXPECT_EQ(plate.Coverage(band.Piece(gapStart, mark - 1.5)), 0) << ink << " before " << mark;
                gapStart = mark + 1.5;
            }
            const PMReal end = band.alongX ? band.area.right : band.area.bottom;
            EXPECT_EQ(plate.Coverage(band.Piece(gapStart, end)), 0) << ink << " at the end";
        }
    }
}

TEST_F(PdfExportTest, QRCodesOfEverySizeScanBackWhole) {
    ASSERT_THAT(document_.ChangeSetup({.size = {600, 600}}), Succeeds());
    // The rows of the larger codes are wider than one and than two machine words of modules.
    const std::string texts[] = {"hello", "https://cards.example/" + std::string(300, 'y'),
                                 "사과 " + std::string(1000, 'z'), std::string(2330, 'w')};
    for (size_t index = 0; index < std::size(texts); ++index) {
        // Two rows of two codes, 285 points wide and 10 apart: the second column runs from 305 to
        // 590 on a page 600 wide.
        const PMReal left = 10 + 295 * static_cast<PMReal>(index % 2);
        const PMReal top = 10 + 295 * static_cast<PMReal>(index / 2);
        ASSERT_THAT(PlaceQRCode(build_.GraphicFrame({left, top, left + 285, top + 285}), QRCodeKind::kPlainText,
                                WideString(texts[index])),
                    Succeeds());
    }

    EXPECT_THAT(Export().QRCodes(), testing::UnorderedElementsAreArray(texts));
}

TEST_F(PdfExportTest, AQRCodeIsBlackInkAloneOnABareQuietZone) {
    // Solid ink on all four plates lies under the codes, so a plate that is bare within a code
    // shows that the code's white covers what is beneath it.
    build_.Shape({0, 0, 200, 100}, build_.Process("Night", Color::CMYK(1, 1, 1, 1)));
    // 21 modules and two quiet zones of 4, at 2 points each.
    ASSERT_THAT(PlaceQRCode(build_.GraphicFrame({10, 10, 68, 68}), QRCodeKind::kPlainText, "hello"), Succeeds());
    const std::string longText = "https://cards.example/" + std::string(150, 'x');
    ASSERT_THAT(PlaceQRCode(build_.GraphicFrame({100, 5, 190, 95}), QRCodeKind::kHyperlink, longText), Succeeds());

    const Pdf pdf = Export();

    EXPECT_THAT(pdf.QRCodes(), testing::UnorderedElementsAre("hello", longText));
    EXPECT_THAT(pdf.Images(), ElementsAre());
    const auto plates = pdf.Plates();
    for (const char* ink : {"Cyan", "Magenta", "Yellow"}) EXPECT_EQ(plates.at(ink).Coverage({11, 11, 67, 67}), 0);
    // The quiet zone is 4 modules of 2 points, so the first dark module starts at 10 + 8 = 18, and
    // the strip up to 17.5 must be empty.
    EXPECT_EQ(plates.at("Black").Coverage({11, 11, 17.5, 67}), 0);
    // The top edge of the corner pattern: 7 dark modules in a row, 14 points wide and one module
    // high.
    EXPECT_EQ(plates.at("Black").Coverage({18, 18, 32, 20}), 100);
}

TEST_F(PdfExportTest, TheLongestKoreanTextThatIsAcceptedScansAsItWasWritten) {
    Frame& frame = build_.GraphicFrame({0, 0, 100, 100});
    // The Korean character stands first, so that shortening the text from its end takes off
    // single-byte letters and does not cut through a character.
    std::string longest = "김" + std::string(2400, 'x');
    while (!QRCode::For(QRCodeKind::kPlainText, longest)) longest.pop_back();
    ASSERT_THAT(PlaceQRCode(frame, QRCodeKind::kPlainText, longest), Succeeds());
    ASSERT_THAT(document_.ChangeSetup({.size = {200, 200}}), Succeeds());
    // Scaled by 2, the frame of 100 by 100 points fills the page, which was enlarged to 200 by
    // 200.
    frame.SetTransform(PMMatrix::Scaling(2, 2));

    EXPECT_THAT(Export().QRCodes(), ElementsAre(longest));
}

TEST_F(PdfExportTest, CarriesTheDocumentsMetadata) {
    XmpPacket& metadata = document_.EditMetadata();
    ASSERT_THAT(metadata.RegisterNamespace("http://shop.example/ns/", "shop"), Succeeds());
    // The characters < and & are markup in XML, so the value comes back unchanged only if it is
    // escaped on writing.
    ASSERT_THAT(metadata.SetProperty("http://shop.example/ns/", "Customer", "김민준 <&>"), Succeeds());

    EXPECT_THAT(Export().Xmp(), Contains(Pair("shop:Customer", "김민준 <&>")));
}

TEST_F(PdfExportTest, WarnsOfOversetTextAndMissingLinksAndDrawsThePreview) {
    build_.Text({0, 60, 40, 80}, "far too many words for this frame");
    const IDFile file = WriteFile(home_ / "gone.png", Png(SolidBitmap(kRed)));
    Place({0, 0, 40, 40}, file);
    const Frame& frame = Place({50, 0, 90, 40}, file);
    // The file has to be gone before the link's state is updated, or the link would still find it.
    FileUtils::DeleteFile(file);
    frame.GetGraphic()->GetLink().Get<Link>().UpdateState();

    // The file no longer exists, so the red must come from what the document kept when the picture
    // was placed.
    EXPECT_THAT(Export().Render().At({20, 20}), IsColor(kRed, 4));
    // Two frames show the lost picture, yet it is expected to be named in one warning.
    EXPECT_THAT(warnings_, ElementsAre(AllOf(HasSubstr("page 1"), HasSubstr("overset")), HasSubstr("gone.png")));
}

TEST_F(PdfExportTest, AFailedExportLeavesTheOldFileAndNothingElse) {
    build_.Text({0, 0, 200, 100}, "text");
    const IDFile file = WriteFile(home_ / "out/card.pdf", "old");

    EXPECT_THAT(WritePdf(document_, {}, file), FailsWith("no page"));
    EXPECT_THAT(WritePdf(document_, {.output = document_.Layers()}, file), FailsWith("no page or spread"));
    EXPECT_THAT(WritePdf(document_, {.output = document_.Pages()}, home_ / "no/a.pdf"), FailsWith("cannot be written"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered, because an unprivileged process cannot raise its hard limit
    // again.
    const rlimit full{1000, before.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns an error instead, as it does on a full disk.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const Status onFullDisk = WritePdf(document_, {.output = document_.Pages()}, file);
    // Both settings hold for the whole process, so they are put back before anything else writes a
    // file.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(onFullDisk, FailsWith("cannot be written"));
    // The directory must list the old file alone, so a partly written one left beside it would
    // fail here.
    EXPECT_THAT(FileUtils::ListFiles(file.Parent()), ElementsAre(file));
    EXPECT_EQ(ReadFile(file), "old");
}

/// Two spreads of two pages each.
class SpreadExportTest : public RenderTest {
protected:
    SpreadExportTest() : RenderTest(4, 2) {}
};

TEST_F(SpreadExportTest, GivesBackTheLinesOfASpreadOnceItsLastPageIsWrittenAndLeavesThoseOfCopiesAlone) {
    std::vector<Story*> stories;
    for (const UIDRef& page : document_.Pages()) {
        build_.OnPage(page.Get<Page>());
        stories.push_back(build_.Text({0, 0, 60, 40}, "one two three", Mono()).GetStory());
    }
    std::vector<std::string> composed;
    // Dumping composes the stories, so the export below should find their lines ready and lay out
    // nothing.
    for (Story* story : stories) composed.push_back(Dump(*story));
    const UIDList pages = document_.Pages();
    const UIDList copies = *CopyPages(document_, {pages[0]});
    Story& copy = *copies[0].Get<Spread>().Items()[0].Get<Frame>().GetStory();
    // Keeps the address and not the content, because lines that were composed anew would read the
    // same.
    const Line* copysLines = Compose(copy).lines.data();

    // Each page on its own: the second page of a spread still finds the lines that the first one composed.
    CountedWork() = {};
    EXPECT_THAT(Export({.output = pages}).Text(), HasSubstr("one two"));
    EXPECT_EQ(CountedWork().layouts, 0);

    // Dumping needs the lines again, so one layout for each story shows that the export had let
    // them go. The check for zero layouts has to come before this loop, which raises the count
    // itself.
    for (size_t index = 0; index < stories.size(); ++index) EXPECT_EQ(Dump(*stories[index]), composed[index]);
    EXPECT_EQ(CountedWork().layouts, Count(stories)) << "each story was composed again";
    EXPECT_EQ(Compose(copy).lines.data(), copysLines);
}

/// Three pages, two to a spread, so that the second spread holds one page.
class UnevenSpreadsExportTest : public RenderTest {
protected:
    UnevenSpreadsExportTest() : RenderTest(3, 2) {}
};

TEST_F(UnevenSpreadsExportTest, EachSheetHasTheBoxesOfWhatItHoldsWhateverCameBefore) {
    SetBleed({5, 5, 5, 5});
    const UIDList& spreads = document_.Spreads();
    // Changes from a wide sheet to a narrow one and back, with a repeat and a single page in
    // between, so that a box carried over from the sheet before would show.
    const UIDList output{spreads[0], spreads[1], spreads[1], document_.Pages()[1], spreads[0]};
    const PMReal widths[] = {400, 200, 200, 200, 400};

    const Pdf pdf = Export({.output = output, .useDocumentBleed = true});

    ASSERT_EQ(pdf.PageCount(), Count(output));
    for (int32_t page = 0; page < pdf.PageCount(); ++page) {
        const PMReal width = widths[page];
        // The bleed of 5 adds 10 to both sides: a spread of two pages gives 410 by 110 with its
        // trim from 5 to 405.
        EXPECT_EQ(pdf.Box("MediaBox", page), (PMRect{0, 0, width + 10, 110})) << "sheet " << page;
        EXPECT_EQ(pdf.Box("BleedBox", page), (PMRect{0, 0, width + 10, 110})) << "sheet " << page;
        EXPECT_EQ(pdf.Box("TrimBox", page), (PMRect{5, 5, width + 5, 105})) << "sheet " << page;
    }
}

// Hands the phase and page index to `handle`, so that a test can script a provider with a lambda;
// returning false stops the export. Calling an empty std::function throws, so `handle` must be set
// before an export starts.
class Provider final : public CPMUnknown<IPDFExportSetupProvider> {
public:
    using CPMUnknown::CPMUnknown;

    bool HandleExportSetup(Phase phase, IDocument&, int32_t pageIndex) override { return handle(phase, pageIndex); }

    std::function<bool(Phase, int32_t)> handle;
};

/// Enough pages to keep several threads at work.
class OpenExportTest : public RenderTest {
protected:
    OpenExportTest() : RenderTest(3) {}
};

TEST_F(OpenExportTest, APageIsPaintedFromTheLinesThatMadeItOnceItIsFinalAndLaterChangesMissIt) {
    std::vector<Story*> stories(3);
    for (int32_t page = 0; page < 3; ++page) {
        stories[page] = build_.OnPage(page).Text({10, 10, 190, 90}, "card " + std::to_string(page)).GetStory();
    }
    PdfExport pdf(document_, {.output = document_.Pages()}, home_ / "out.pdf");
    for (Story* story : stories) Compose(*story);
    // Read after the composing above, so that any further layout counts against the painting.
    const int64_t composed = CountedWork().layouts;

    // Declares the first two pages final, so pages 0 and 1 are painted now, while page 2 waits for
    // Finish and still takes up later changes.
    pdf.PaintThrough(2);
    EXPECT_EQ(CountedWork().layouts, composed) << "painting takes the lines that were just composed";
    stories[0]->Insert(0, "late ");
    stories[2]->Insert(0, "last ");
    ASSERT_THAT(std::move(pdf).Finish(), Succeeds());

    const Pdf written(home_ / "out.pdf");
    EXPECT_EQ(written.Text(0), "card 0");
    EXPECT_EQ(written.Text(1), "card 1");
    EXPECT_EQ(written.Text(2), "last card 2") << "a page that was not final is painted at the end";
}

class ExportProviderTest : public RenderTest {
protected:
    ExportProviderTest() : RenderTest(400, 2) {}

    static void Provide(std::function<bool(Phase, int32_t)> handle) {
        Register<Provider>(ClassID{0x7010});
        // The object model holds the provider, so its function is set through the service list.
        // The cast relies on the first service of this interface being a Provider.
        static_cast<Provider&>(*ObjectModel::Current().Services<IPDFExportSetupProvider>().at(0)).handle =
            std::move(handle);
    }
};

TEST_F(ExportProviderTest, EachPageShowsWhatTheProviderPutThereThoughThatIsRolledBack) {
    const IDFile photos[] = {WriteFile(home_ / "red.png", Png(SolidBitmap(kRed))),
                             WriteFile(home_ / "blue.png", Png(SolidBitmap(kBlue)))};
    AbortableCmdSeq sequence;
    Provide([&](Phase phase, int32_t page) {
        // Each call first undoes what the call before it added. A page's content is therefore gone
        // before the next page is filled, and the call at the end clears the last page.
        sequence.RollBack();
        if (phase != Phase::kBeforePage) return true;
        build_.OnPage(page).Text({10, 10, 90, 40}, "card " + std::to_string(page));
        Place({10, 50, 50, 90}, photos[page % 2]);
        // A code that cannot be placed returns false, which stops the export.
        return bool(PlaceQRCode(build_.GraphicFrame({100, 10, 180, 90}), QRCodeKind::kPlainText, Decimal(page)));
    });

    const Pdf pdf = Export();

    EXPECT_THAT(document_.GetPage(0).Items(), ElementsAre());
    EXPECT_EQ(pdf.PageCount(), 400);
    // The pages take turns with two pictures, so 400 uses must come down to two stored images.
    EXPECT_EQ(Count(pdf.Images()), 2);
    for (const int32_t page : {0, 33, 290, 399}) {
        EXPECT_EQ(pdf.Text(page), "card " + std::to_string(page));
        EXPECT_THAT(pdf.QRCodes(page), ElementsAre(std::to_string(page)));
        EXPECT_EQ(pdf.Render(page).At({30, 70}), page % 2 == 0 ? kRed : kBlue);
    }
}

TEST_F(ExportProviderTest, WhatManyPagesShowAlikeIsStoredOnceAndEachPageStillShowsIt) {
    const Paint sea = build_.Spot("Sea", Color::RGB(0, 0.4, 0.8));
    const std::string address =
        "Harbour Print Shop, 12 Quay Street, Busan. Open from nine to six, and on Saturdays "
        "until noon. Cards, flyers and posters while you wait.";
    bool withDesign = false;
    AbortableCmdSeq sequence;
    Provide([&](Phase phase, int32_t page) {
        sequence.RollBack();
        if (phase != Phase::kBeforePage) return true;
        build_.OnPage(page).Text({10, 70, 190, 90}, "card " + std::to_string(page));
        if (withDesign) {
            build_.Shape({0, 0, 200, 15}, sea);
            build_.Text({10, 20, 190, 65}, address, {.pointSize = 7});
        }
        return true;
    });
    const auto exportPages = [&](bool design, const UIDList& output) {
        // The handler reads this flag while the export runs, so it has to be set first.
        withDesign = design;
        // The name is made of the design flag and the number of pages, such as "1-400.pdf", which
        // keeps the four measured files apart.
        return Pdf::Of(document_, home_ / (std::to_string(design) + "-" + std::to_string(output.size()) + ".pdf"),
                       {.output = output});
    };
    const auto bytesOfDesign = [&](const UIDList& output) {
        // Subtracting the same export without the design leaves the bytes that the design itself
        // costs.
        return Count(ReadFile(exportPages(true, output).File())) - Count(ReadFile(exportPages(false, output).File()));
    };

    const int32_t onOnePage = bytesOfDesign(UIDList{document_.Pages().front()});
    const int32_t onEveryPage = bytesOfDesign(document_.Pages());

    // Left and right pages hold it in places of their own, once on their first page and once as a form; every other
    // page only names it.
    const int32_t naming = 20 * Count(document_.Pages());
    // The four are two sides of the spread times two copies. Naming is allowed 20 bytes for each
    // of 400 pages, 8000 in all; storing the design on every page would cost about 400 times
    // `onOnePage`.
    EXPECT_LT(onEveryPage, 4 * onOnePage + naming);
    const Pdf pdf = exportPages(true, document_.Pages());
    // Everything after the first line, "card 0", is the design's text, which must follow the
    // number on the other pages too.
    const std::string design = pdf.Text(0).substr(pdf.Text(0).find('\n'));
    EXPECT_THAT(design, AllOf(HasSubstr("Harbour"), HasSubstr("wait.")));
    const Pixel seaOnFirstPage = pdf.Render(0).At({100, 8});
    // Makes sure that the reference colour is not bare paper, or the comparisons below would pass
    // without the band.
    EXPECT_NE(seaOnFirstPage, kWhite);
    for (const int32_t page : {1, 2, 3, 398, 399}) {
        EXPECT_EQ(pdf.Text(page), "card " + std::to_string(page) + design);
        EXPECT_EQ(pdf.Render(page).At({100, 8}), seaOnFirstPage);
    }
}

TEST_F(PdfExportTest, ACopyChangedAfterCopyingShowsItsOwnLookAndTheOthersShowTheTemplates) {
    const std::string address = "Harbour Print Shop, 12 Quay Street, Busan. Open from nine to six.";
    Frame& band = build_.Shape({0, 0, 200, 15}, blue_);
    build_.Text({10, 20, 190, 65}, address, {.pointSize = 7});
    Place({150, 70, 190, 95}, WriteFile(home_ / "red.png", Png(SolidBitmap(kRed))));
    constexpr int32_t kCopies = 7;
    for (int32_t copy = 0; copy < kCopies; ++copy)
        ASSERT_THAT(CopyPages(document_, {document_.Pages()[0]}), Succeeds());
    // Finds an item by its place in the spread, which copies share with the template: 0 is the
    // band, 1 the text and 2 the picture.
    const auto itemOf = [&](int32_t page, int32_t index) -> auto& {
        return document_.GetPage(page).GetSpread().Items().at(static_cast<size_t>(index)).Get<PageItem>();
    };
    // Pages 4, 5 and 6 now each differ in one thing, their words, their colour or the band's
    // place, while page 7 after them stays like the template.
    dynamic_cast<Frame&>(itemOf(4, 1)).GetStory()->Insert(0, u"Closed. ");
    dynamic_cast<Frame&>(itemOf(5, 0)).EditStyle().fill = red_;
    // Moves the band from 0 to 15 down to 80 to 95, where the sample at y = 88 looks for it.
    itemOf(6, 0).SetTransform(band.Transform().Then(PMMatrix::Translation(0, 80)));

    const Pdf pdf = Export();

    ASSERT_EQ(pdf.PageCount(), kCopies + 1);
    // The added word can move the line breaks, so they are read as spaces and only the words are
    // compared.
    const auto oneLine = [](std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text;
    };
    for (int32_t page = 0; page <= kCopies; ++page) {
        EXPECT_EQ(oneLine(pdf.Text(page)), (page == 4 ? "Closed. " : "") + address) << page;
        const PageImage image = pdf.Render(page);
        EXPECT_EQ(image.At({100, 8}), page == 5 ? kRed : page == 6 ? kWhite : kBlue) << page;
        EXPECT_EQ(image.At({100, 88}), page == 6 ? kBlue : kWhite) << page;
        // On page 6 the moved band passes under the picture, so red here also shows that the
        // stacking order was kept.
        EXPECT_EQ(image.At({170, 82}), kRed) << page;
    }
}

/// A job of many thousand cards must not hold its written pages until the file ends.
TEST_F(ExportProviderTest, WrittenPagesCostTheExportAFewBytesEach) {
    if (kSanitized) GTEST_SKIP() << "the sanitizer keeps freed memory";
    constexpr int32_t kRounds = 6;
    constexpr int32_t kFirstMeasure = 600;
    // Pages in flight come and go; a page held until the end costs a few kilobytes.
    constexpr int32_t kMostBytesPerPage = 1024;
    // Counts on through the rounds, unlike the page index, so that no two sheets carry the same
    // text or code.
    int32_t painted = 0;
    size_t heapAtFirstMeasure = 0;
    size_t heapAtLastPage = 0;
    AbortableCmdSeq sequence;
    Provide([&](Phase phase, int32_t page) {
        sequence.RollBack();
        if (phase != Phase::kBeforePage) return true;
        build_.OnPage(page).Text({10, 10, 190, 40}, "card " + std::to_string(painted));
        const Status placed =
            PlaceQRCode(build_.GraphicFrame({100, 50, 140, 90}), QRCodeKind::kPlainText, Decimal(painted));
        // The main thread's heap: pages are painted there, and were held there.
        if (++painted == kFirstMeasure) heapAtFirstMeasure = mallinfo2().uordblks;
        heapAtLastPage = mallinfo2().uordblks;
        return bool(placed);
    });
    UIDList output;
    const UIDList pages = document_.Pages();
    // The same 400 pages six times over make 2400 sheets, of which the last 1800 are measured.
    for (int32_t round = 0; round < kRounds; ++round) output.insert(output.end(), pages.begin(), pages.end());

    const Pdf pdf = Export({.output = output});

    EXPECT_EQ(pdf.PageCount(), Count(output));
    EXPECT_EQ(pdf.Text(Count(output) - 1), "card " + std::to_string(Count(output) - 1));
    // Signed, because the heap may also have shrunk, and an unsigned difference would then wrap
    // around to a huge number.
    const auto growth = static_cast<int64_t>(heapAtLastPage) - static_cast<int64_t>(heapAtFirstMeasure);
    EXPECT_LT(growth / (Count(output) - kFirstMeasure), kMostBytesPerPage);
}

TEST_F(ExportProviderTest, AnExportLeftOpenOrStoppedWritesNothingMoreAndItsProvidersHearOfTheEnd) {
    std::vector<std::pair<Phase, int32_t>> calls;
    Provide([&](Phase phase, int32_t page) {
        calls.emplace_back(phase, page);
        return page != 4;
    });
    const IDFile file = WriteFile(home_ / "out/card.pdf", "old");

    {
        PdfExport unfinished(document_, {.output = document_.Spreads()}, file);
        // Page 3 is not yet final, so only the first spread is painted. Leaving the scope without
        // Finish must still send the provider kEnd.
        unfinished.PaintThrough(3);  // The second spread ends on the fourth page.
    }
    EXPECT_THAT(calls, ElementsAre(Key(Phase::kStart), Pair(Phase::kBeforePage, 0), Key(Phase::kEnd)));

    calls.clear();
    PdfExport stopped(document_, {.output = document_.Spreads()}, file);
    stopped.PaintThrough(6);
    // The provider is called once for a spread, with its first page. Its refusal at page 4 brings
    // kEnd at once, while the error is kept until Finish.
    EXPECT_THAT(calls, ElementsAre(Key(Phase::kStart), Pair(Phase::kBeforePage, 0), Pair(Phase::kBeforePage, 2),
                                   Pair(Phase::kBeforePage, 4), Key(Phase::kEnd)));
    stopped.PaintThrough(400);
    EXPECT_THAT(std::move(stopped).Finish(), FailsWith("stopped"));
    EXPECT_THAT(calls, SizeIs(5)) << "nothing is painted after the failure";

    EXPECT_THAT(FileUtils::ListFiles(file.Parent()), ElementsAre(file));
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(ExportProviderTest, AProviderHearsOfEachSpreadAndMayStopTheExport) {
    std::vector<std::pair<Phase, int32_t>> calls;
    Provide([&](Phase phase, int32_t page) {
        calls.emplace_back(phase, page);
        return page != 4;
    });

    // Leaves out the first spread, which shows that the provider is given the page's index in the
    // document, 2, and not its place in the output.
    const UIDList output(document_.Spreads().begin() + 1, document_.Spreads().end());
    EXPECT_THAT(WritePdf(document_, {.output = output}, home_ / "out.pdf"), FailsWith("stopped"));

    EXPECT_THAT(calls, ElementsAre(Key(Phase::kStart), Pair(Phase::kBeforePage, 2), Pair(Phase::kBeforePage, 4),
                                   Key(Phase::kEnd)));
    EXPECT_FALSE(FileUtils::DoesFileExist(home_ / "out.pdf"));
}

}  // namespace
}  // namespace host
