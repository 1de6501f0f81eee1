/*
 * Places generated pictures in frames and checks how they come out by two routes, the exported PDF
 * and the drawing made directly from the document. Samples at chosen points must agree with the
 * expected colours on both, and the list of images in the PDF shows what was stored and at what
 * size. The snapshot tests then check the direct drawing alone: its size, its background and the
 * files it writes.
 */
#include "RenderTest.h"

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::FieldsAre;

using PictureOutputTest = RenderTest;

// Takes the first preset, so the test below depends on the order in which PdfPresets() lists them.
const PdfQuality& SmallSize() {
    return PdfPresets()[0].quality;
}

TEST_F(PictureOutputTest, AJpegIsPassedThroughAndStandsAsItsOrientationSays) {
    constexpr int32_t kOrientations = 8;
    std::string bytes;
    for (int32_t index = 0; index < kOrientations; ++index) {
        bytes = WithOrientation(Jpeg(QuarteredBitmap()), index + 1);
        Place(PMRect::At({index * 24.0, 0}, 20, 20), WriteFile(home_ / (Decimal(index) + ".jpg"), bytes));
    }

    const Pdf pdf = Export();

    // `bytes` still holds the last file written, the one with orientation 8. Finding it whole in
    // the PDF shows that it was not encoded again.
    EXPECT_NE(ReadFile(pdf.File()).find(bytes), std::string::npos);
    for (const PageImage& page : {pdf.Render(), Draw()}) {
        for (int32_t index = 0; index < kOrientations; ++index) {
            const auto [left, right] = TopCornersOf(index + 1);
            EXPECT_THAT(page.At({index * 24.0 + 4, 4}), IsColor(left, 8)) << index;
            EXPECT_THAT(page.At({index * 24.0 + 16, 4}), IsColor(right, 8)) << index;
        }
    }
}

TEST_F(PictureOutputTest, OnePictureShowsAtEachOfManySizes) {
    // Both sides are odd, so halving the picture leaves a remainder.
    const IDFile file = WriteFile(home_ / "photo.jpg", Jpeg(QuarteredBitmap(333, 201)));
    const PMRect boxes[] = {{0, 0, 20, 20}, {25, 0, 46, 20}, {50, 0, 66, 90}, {70, 0, 190, 80}};
    for (const PMRect& box : boxes) Place(box, file);

    const PageImage drawn = Draw();
    for (const PMRect& box : boxes) {
        EXPECT_THAT(drawn.At({box.left + 3, box.top + 3}), IsColor(kRed, 8)) << box.left;
        EXPECT_THAT(drawn.At({box.right - 3, box.bottom - 3}), IsColor(kBlue, 8)) << box.left;
    }
}

TEST_F(PictureOutputTest, CmykAndGreyKeepTheirInksAtEveryQuality) {
    // Ink values out of 255: 204, 0, 102 and 51 are the 80, 0, 40 and 20 percent expected on the
    // plates.
    const Bitmap inks = SolidBitmap({204, 0, 102, 51}, 400, 400, PixelFormat::kCMYK);
    Place({0, 0, 72, 72}, WriteFile(home_ / "cmyk.jpg", Jpeg(inks)));
    Place({100, 0, 172, 72}, WriteFile(home_ / "grey.jpg", Jpeg(SolidBitmap({102}, 400, 400, PixelFormat::kGray))));

    for (const PdfPreset& preset : PdfPresets()) {
        SCOPED_TRACE(preset.name);
        const Pdf pdf = Export({.quality = preset.quality});

        // The frame is 72 points wide, one inch, so 400 pixels stand at 400 to the inch. A preset
        // with a limit must bring them down to 150.
        const int32_t side = preset.quality.maxPixelsPerInch ? 150 : 400;
        EXPECT_THAT(pdf.Images(),
                    ElementsAre(FieldsAre(side, side, "cmyk", "jpeg"), FieldsAre(side, side, "gray", "jpeg")));
        const auto plates = pdf.Plates();
        for (const auto& [ink, tint] : {std::pair("Cyan", 80), {"Magenta", 0}, {"Yellow", 40}, {"Black", 20}}) {
            EXPECT_NEAR(plates.at(ink).Coverage({10, 10, 60, 60}), tint, 1.5) << ink;
        }
    }

    build_.Shape({0, 80, 20, 100}, build_.Process("Same", Color::CMYK(0.8, 0, 0.4, 0.2)));
    const PageImage drawn = Draw();
    EXPECT_THAT(drawn.At({30, 30}), IsColor(drawn.At({10, 90}), 6));
    EXPECT_THAT(drawn.At({130, 30}), IsColor(Pixel{102, 102, 102}, 2));
}

TEST_F(PictureOutputTest, APngShowsWhatLiesBehindItsTransparentPixelsAndIsClippedByItsFrame) {
    build_.Shape({0, 0, 200, 100}, green_);
    const Bitmap veil = SolidBitmap({255, 0, 0, 102}, 16, 16, PixelFormat::kRGBA);
    // Narrowing the frame after placing leaves the picture as wide as it was, so its right half is
    // cut off and x = 75 shows plain green.
    Place({0, 0, 100, 100}, WriteFile(home_ / "veil.png", Png(veil))).SetBounds({0, 0, 50, 100});

    for (const PageImage& page : {Export().Render(), Draw()}) {
        // An alpha of 102 is 40 percent: red gives 255 * 0.4 = 102, and the green behind it 255 *
        // 0.6 = 153.
        EXPECT_THAT(page.At({25, 50}), IsColor(Pixel{102, 153, 0}, 2));
        EXPECT_EQ(page.At({75, 50}), kGreen);
    }
}

TEST_F(PictureOutputTest, ASmallPdfStoresAPictureOnceAsFineAsItsLargestUseNeeds) {
    const IDFile photo = WriteFile(home_ / "photo.jpg", Jpeg(QuarteredBitmap(1000, 1000)));
    Place({0, 0, 10, 10}, photo);
    // The largest use: 36 by 18 points, doubled to 72 by 36. At 150 pixels to the inch that needs
    // 150 by 75, while the coarse picture is already below the limit and keeps its 64 by 32.
    Place({10, 0, 46, 18}, photo).SetTransform(PMMatrix::Scaling(2, 2));
    Place({0, 50, 20, 70}, photo);
    Place({100, 0, 200, 100}, WriteFile(home_ / "coarse.png", Png(QuarteredBitmap(64, 32))));

    EXPECT_THAT(Export({.quality = SmallSize()}).Images(),
                ElementsAre(FieldsAre(150, 75, "rgb", "jpeg"), FieldsAre(64, 32, "rgb", "image")));
}

using SnapshotTest = RenderTest;

TEST_F(SnapshotTest, IsWrittenAtItsScaleAndResolutionOnPaperOrOnNothing) {
    build_.Shape({-10, -10, 100, 50}, red_);
    Spread& spread = document_.GetPage(0).GetSpread();
    // The page is 200 by 100 points, so 200 / 72 * 288 * 0.5 makes the image 400 pixels wide.
    const auto onPaper = Snapshot::Draw(spread, {.scale = 0.5, .pixelsPerInch = 288});
    const auto onNothing = Snapshot::Draw(spread, {.background = Background::kTransparent});

    ASSERT_THAT(onPaper->ExportImageToJPEG(home_ / "a.jpg"), Succeeds());
    ASSERT_THAT(onNothing->ExportImageToPNG(home_ / "a.png"), Succeeds());

    const auto describe = [&](const char* name, const char* tag) {
        return OutputOf({"exiftool", "-s3", "-FileType", "-ImageSize", tag, (home_ / name).SystemPath()});
    };
    EXPECT_EQ(describe("a.jpg", "-XResolution"), "JPEG\n400x200\n288\n");
    EXPECT_EQ(describe("a.png", "-ColorType"), "PNG\n200x100\nRGB with Alpha\n");
    EXPECT_EQ(PixelAt(onPaper->Pixels(), 399, 199), kWhite);
    EXPECT_EQ(PixelAt(onNothing->Pixels(), 0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(onNothing->Pixels(), 199, 99).back(), 0);
    // JPEG has no alpha channel, so a snapshot on a transparent background is refused.
    EXPECT_THAT(onNothing->ExportImageToJPEG(home_ / "b.jpg"), FailsWith("b.jpg"));
}

TEST_F(SnapshotTest, ShowsColoursAsAPdfReaderDoes) {
    const Color colors[] = {Color::CMYK(0, 0, 0, 0), Color::CMYK(0, 0, 0, 1), Color::CMYK(1, 0, 0, 0),
                            Color::CMYK(0, 1, 1, 0), Color::Lab(60, 40, 30)};
    for (int32_t index = 0; index < Count(colors); ++index) {
        build_.Shape(PMRect::At({index * 20.0, 0}, 20, 20), build_.Process(Decimal(index), colors[index]));
    }

    const PageImage drawn = Draw();
    const PageImage read = Export().Render();

    EXPECT_EQ(drawn.At({10, 10}), kWhite);
    for (int32_t index = 0; index < Count(colors); ++index) {
        const PMPoint middle{index * 20.0 + 10, 10};
        // Two separate renderers convert the colours, so they need to agree only within a
        // tolerance.
        EXPECT_THAT(drawn.At(middle), IsColor(read.At(middle), 12)) << index;
    }
}

TEST_F(SnapshotTest, RefusesASnapshotOfNoSize) {
    Spread& spread = document_.GetPage(0).GetSpread();

    EXPECT_THAT(Snapshot::Draw(spread, {.scale = 0}), FailsWith("needs a scale"));
    EXPECT_THAT(Snapshot::Draw(spread, {.pixelsPerInch = 0}), FailsWith("needs a scale"));
}

}  // namespace
}  // namespace host
