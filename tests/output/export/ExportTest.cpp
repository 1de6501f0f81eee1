/*
 * Exports documents to PDF and pictures, then reads the results back to check layers, image
 * resolution, page counts, crop marks and pixel sizes. The tests reuse one path, file_, so a
 * result has to be read before the next export replaces it; the look helpers do this by returning
 * plain values.
 */
#include "api/StringKeys.h"
#include "foundation/documents/Layers.h"
#include "foundation/documents/PageItems.h"
#include "labels/data/LabelTags.h"
#include "output/export/ImageExport.h"
#include "output/export/PdfExport.h"
#include "support/LabelTest.h"
#include "support/Pdf.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class Export : public LabelTest {
protected:
    Pdf PdfAfter(ErrorCode result) const {
        EXPECT_EQ(result, kSuccess);
        return Pdf(file_);
    }

    const IDFile file_ = home_ / "exported";
};

// Marks stand outside the bleed, so they need a media box wider than the bleed box.
bool HasCropMarks(const Pdf& pdf) {
    return pdf.Box("MediaBox").Width() > pdf.Box("BleedBox").Width();
}

// The photo is placed before the two layers are created and shows in each export. The print layer
// is recognised although its name is only a part of "Foil, ...".
TEST_F(Export, EachProfileShowsItsOwnLayersAtItsOwnQuality) {
    const IDFile photo = WriteFile(home_ / "photo.jpg", Jpeg(QuarteredBitmap(900, 900)));
    PlaceAndFitFile(build_.GraphicFrame({0, 50, 36, 86}).GetUIDRef(), photo);
    CreateLayerIfMissing(document_, "Foil, " + Translated(kCorvaneLayerForPrintStringKey));
    build_.Text({0, 0, 99, 20}, "print");
    CreateLayerIfMissing(document_, Translated(kCorvaneLayerForWebStringKey));
    build_.Text({0, 20, 99, 40}, "web");

    const auto look = [&](ErrorCode result) {
        const Pdf pdf = PdfAfter(result);
        return std::pair(pdf.Text(), pdf.Images().at(0).width);
    };
    // The order matters: the preset export shows "web" only because the web export before it left
    // the layers that way.
    const auto small = look(ExportPDF(document_, file_, PdfProfile::kWeb));
    const auto high = look(ExportPDFWithPreset(document_, file_, 0, PdfPresetKind::kHighQuality));
    const auto press = look(ExportPDF(document_, file_, PdfProfile::kPrint));
    EXPECT_THAT(small, Pair("web", Lt(high.second)));
    EXPECT_EQ(high.first, "web") << "a preset leaves the layers as they are";
    EXPECT_THAT(press, Pair("print", 900));
}

TEST_F(Export, VariantsDifferInTheirPagesAndCropMarks) {
    IDocument& book = NewFrontDocument(kSmallPage, 4, 2);
    SetUseCropMarks(book.Pages().front(), true);
    const auto look = [&](ErrorCode result) {
        const Pdf pdf = PdfAfter(result);
        return std::pair(pdf.PageCount(), HasCropMarks(pdf));
    };

    EXPECT_THAT(look(ExportPDFWithOption(book, file_, PdfProfile::kWeb, PdfUnit::kPages)), Pair(4, true));
    EXPECT_THAT(look(ExportPDFWithOption(book, file_, PdfProfile::kWeb, PdfUnit::kSpreads)), Pair(2, false));
    EXPECT_THAT(look(ExportPDFWithOption(book, file_, PdfProfile::kPrint, PdfUnit::kSpreads)), Pair(4, true));
    // Presets ignore the crop mark setting. For this book of four pages, 0 exports four, 3 exports
    // one, and 4 is out of range and fails.
    EXPECT_THAT(look(ExportPDFWithPreset(book, file_, 0, PdfPresetKind::kPressQuality)), Pair(4, false));
    EXPECT_THAT(look(ExportPDFWithPreset(book, file_, 3, PdfPresetKind::kPressQuality)), Pair(1, false));
    EXPECT_EQ(ExportPDFWithPreset(book, file_, 4, PdfPresetKind::kPressQuality), kFailure);
}

// The first spread is two pages, 720 points wide. At 300 pixels per inch that gives 3000, at 72 it
// gives 720, and the thumbnail's 36 gives 360. The taller page drops the preview from 300 to 72.
TEST_F(Export, PicturesOfTheFirstSpreadAreFinerForSmallPages) {
    const struct {
        decltype(&ExportJPEGPreview) exportPicture;
        PMPageSize page;
        const char* found;
    } cases[] = {
        {ExportJPEGPreview, {360, 72}, "JPEG\n3000x300\n"},
        {ExportJPEGPreview, {360, 288}, "JPEG\n720x288\n"},
        {ExportThumbnailJPEG, {360, 72}, "JPEG\n360x36\n"},
        {ExportFirstSpreadPNG, {360, 72}, "PNG\n3000x300\nRGB with Alpha\n"},
    };
    for (const auto& [exportPicture, page, found] : cases) {
        IDocument& document = NewFrontDocument({.size = page}, 3, 2);
        EXPECT_EQ(exportPicture(document, file_), kSuccess);
        // A JPEG has no ColorType, so exiftool prints two lines for it and three for a PNG.
        EXPECT_EQ(OutputOf({"exiftool", "-s3", "-FileType", "-ImageSize", "-ColorType", file_.SystemPath()}), found);
        EXPECT_EQ(exportPicture(document, home_ / "no/folder"), kFailure);
    }
}

}  // namespace
}  // namespace corvane
