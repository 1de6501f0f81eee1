/*
 * Covers the exports that write to a fixed temp folder under names derived from the document: web
 * PDFs, a picture for each of two layers, and the variable data composite. The fixture puts one
 * black square on each layer, side by side, so the squares visible in an output tell which layers
 * went into it. The exports have to switch layers on and off to do their work, so the tests also
 * check that the document gets its settings back, even when writing fails.
 */
#include "api/ICorvaneServerModelFacade.h"
#include "foundation/documents/Documents.h"
#include "host/document/Link.h"
#include "host/document/Walk.h"
#include "host/document/pictures/PictureCache.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class FixedFolder : public LabelTest {
protected:
    /// A black square on each of four layers, from left to right. The last layer does not print.
    FixedFolder() {
        PMReal left = 0;
        for (const char* name : {"Print only", "Web only", "Variable data", "Guides"}) {
            document_.NewLayer({.name = name});
            build_.Shape({left, 0, left + 50, 50}, {kBlackSwatch});
            left += 50;
        }
        // The layer made last is the active one, so this is Guides.
        document_.ActiveLayer().EditOptions().printable = false;
    }

    /// Which of the squares a snapshot shows.
    static std::vector<bool> Squares(const Picture& picture) {
        const Bitmap bitmap = *picture.Decode();
        std::vector<bool> shown;
        // Odd eighths of the width are the middles of four equal columns: on a bitmap 200 wide,
        // 25, 75, 125 and 175. The squares are black, so only the last channel, the opacity, tells
        // a square from an empty place.
        for (const int32_t eighths : {1, 3, 5, 7})
            shown.push_back(PixelAt(bitmap, bitmap.width * eighths / 8, 20).back() > 0);
        return shown;
    }
    std::vector<bool> Squares(const char* file) { return Squares(**document_.Pictures().Read(home_ / file)); }

    ICorvaneServerModelFacade& facade_ = *UtilsBoss::QueryUtils<ICorvaneServerModelFacade>();
};

TEST_F(FixedFolder, TheWebPdfIsNamedTestOrLikeTheDocument) {
    // Only the last extension is dropped, so the PDF is called Flyer.v2.pdf.
    document_.SetName("Flyer.v2.indd");
    EXPECT_EQ(facade_.CheckFrontDocument(), kSuccess);
    EXPECT_EQ(facade_.ExportTestPDF(), kSuccess);
    EXPECT_EQ(facade_.ExportNamedPDF(), kSuccess);
    for (const char* file : {"temp/test.pdf", "temp/Flyer.v2.pdf"}) {
        const PageImage black = Pdf(home_ / file).Plates()["Black"];
        // The area stays 5 points inside each square, so blurred edges cannot disturb the result.
        // The print layer must be absent from a web PDF and the web layer solid.
        EXPECT_EQ(black.Coverage({5, 5, 45, 45}), 0) << file;
        EXPECT_GT(black.Coverage({55, 5, 95, 45}), 99) << file;
    }

    CloseDocumentFile(document_);
    EXPECT_EQ(facade_.CheckFrontDocument(), kFailure);
    EXPECT_EQ(facade_.ExportTestPDF(), kFailure);
    // The earlier test.pdf is gone although the new export failed, so nobody can mistake an old
    // result for the new one.
    EXPECT_THAT(FileUtils::ListFiles(home_ / "temp"), ElementsAre(home_ / "temp/Flyer.v2.pdf"));
}

TEST_F(FixedFolder, EachSnapshotShowsItsLayerAloneAndChangesNothing) {
    const std::string before = Bytes();
    EXPECT_EQ(facade_.ExportPrintAndWebLayerPNGs(), kSuccess);
    EXPECT_THAT(Squares("temp/Print only.png"), ElementsAre(true, false, false, false));
    EXPECT_THAT(Squares("temp/Web only.png"), ElementsAre(false, true, false, false));
    EXPECT_EQ(Bytes(), before);
}

TEST_F(FixedFolder, TheCompositeIsSavedAndThenCoveredWithAllButTheVariableData) {
    InsertPages(document_, 2, 2);
    document_.SetName("Card.indd");
    // A hidden layer must still appear in the cover, as the second square does at the end of this
    // test.
    document_.FindLayer("Web only")->EditOptions().visible = false;
    EXPECT_EQ(facade_.ExportVariableDataComposite(), kSuccess);

    const IDFile saved = home_ / "temp/Card_Variable data.indd";
    EXPECT_THAT(FileUtils::ListFiles(home_ / "temp"), ElementsAre(saved));
    const IDocument& reopened = **GetSession().GetDocuments().Open(saved);
    // The saved file has no links because it is written before the cover pictures are placed. The
    // covers appear only in the open document, on top of the items of each page.
    EXPECT_THAT(LinksInUse(reopened), IsEmpty());
    EXPECT_EQ(reopened.Layers().size(), 4U);
    EXPECT_FALSE(reopened.FindLayer("Guides")->Options().printable);
    EXPECT_TRUE(reopened.FindLayer("Variable data")->Options().printable);

    for (const UIDRef& page : document_.Pages()) {
        const auto& cover = page.Get<Page>().Items().back().Get<Frame>();
        EXPECT_THAT(cover.Bounds(), IsBox(page.Get<Page>().Bounds()));
        EXPECT_NE(cover.GetGraphic(), nullptr);
    }
    const auto& link = LinksInUse(document_).at(0).Get<Link>();
    // The picture is embedded, so the covers do not depend on a file in the temp folder, where
    // only the saved document remains.
    EXPECT_EQ(link.State(), LinkState::kEmbedded);
    EXPECT_THAT(Squares(*link.Shown()), ElementsAre(true, true, false, true));
}

TEST_F(FixedFolder, AFailedWriteIsReported) {
    WriteFile(home_ / "temp", "a file in the folder's place");
    EXPECT_EQ(facade_.ExportTestPDF(), kFailure);
    EXPECT_EQ(facade_.ExportNamedPDF(), kFailure);
    EXPECT_EQ(facade_.ExportPrintAndWebLayerPNGs(), kFailure);
    EXPECT_EQ(facade_.ExportVariableDataComposite(), kFailure);
    // Guides is still non-printing and the page still has its four squares, so the failed
    // composite restored the layers and placed no cover.
    EXPECT_FALSE(document_.FindLayer("Guides")->Options().printable);
    EXPECT_EQ(document_.GetPage(0).Items().size(), 4U);
}

}  // namespace
}  // namespace corvane
