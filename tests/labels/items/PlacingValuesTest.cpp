#include "foundation/documents/PageItems.h"
#include "labels/data/LabelTags.h"
#include "labels/items/ItemGeometry.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/PlacingValues.h"
#include "labels/items/QRCodes.h"
#include "labels/text/LabelText.h"
#include "labels/text/StyledText.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

const Pixel kPaper{255, 255, 255};

class Values : public LabelTest {
protected:
    PMString PictureFile() const {
        return FileUtils::SysFileToPMString(WriteFile(home_ / "photo.png", Png(QuarteredBitmap())));
    }
};

TEST_F(Values, ALongNameShrinksUntilItPrintsWhole) {
    const UIDRef name = Label(build_.Text({10, 10, 80, 25}, "Name"), "Name");
    const UIDRef ring = Label(build_.Shape({100, 30, 130, 60}, {}, FrameShape::kOval), "Ring");
    build_.PathText(ring.Get<Frame>(), "round");
    const UIDRef unlabelled = build_.Text({10, 70, 80, 85}, "Fixed").GetUIDRef();

    ApplyValueToLabelledItem(name, "남궁민서 Wolfeschlegelstein");
    ApplyValueToLabelledItem(ring, "longer than the way around");
    ApplyValueToLabelledItem(unlabelled, "Changed");

    const Pdf pdf = ExportedPdf();
    EXPECT_THAT(pdf.Text(), testing::ContainsRegex("^남궁민서 ?Wolfeschlegelstein\n"));
    EXPECT_NEAR(pdf.WordBox("Wolfeschlegelstein").right, 80, 1);
    EXPECT_EQ(GetFrameText(unlabelled), "Fixed");
    EXPECT_THAT(warnings_, IsEmpty()) << "nothing is overset";
}

TEST_F(Values, ACharacterThatTheFontLacksPrintsAsARedWarning) {
    const UIDRef name = Label(build_.Text({10, 10, 190, 40}, "Name", {.fontFamily = "Liberation Sans"}), "Name");
    SetLabelFrameText(name, u"Kim\t\x03\r\x2028Lee\xAD");
    EXPECT_TRUE(CheckFontGlyphs(name));
    SetLabelFrameText(name, "Kim 민서");
    const Status checked = CheckFontGlyphs(name);
    ASSERT_FALSE(checked);
    EXPECT_EQ(Describe(checked.GetError()), "Liberation Sans lacks a character of the text, U+BBFC");
    ApplyWarningTextColor(name);

    const Pdf pdf = ExportedPdf();
    EXPECT_EQ(pdf.Text(), "Character not in font");
    const auto plates = pdf.Plates();
    EXPECT_GT(plates.at("Magenta").Coverage(), 0);
    EXPECT_EQ(plates.at("Yellow").Coverage(), plates.at("Magenta").Coverage());
    EXPECT_EQ(plates.at("Black").Coverage() + plates.at("Cyan").Coverage(), 0);
}

TEST_F(Values, PicturesAndCodesLandInTheirFrames) {
    const UIDRef photo = Label(build_.GraphicFrame({10, 10, 90, 90}), "Photo");
    const UIDRef code = QRCodeLabel(build_.GraphicFrame({110, 10, 190, 90}), "QR");
    ApplyValueToLabelledItem(photo, PictureFile());
    ApplyValueToLabelledItem(photo, "missing.png");
    ApplyValueToLabelledItem(code, "https://corvane.example/first");
    ApplyValueToLabelledItem(code, "https://corvane.example/김?a=1&b=2");

    const Pdf pdf = ExportedPdf();
    EXPECT_EQ(GetPlacedFileName(photo), "photo.png");
    EXPECT_THAT(pdf.QRCodes(), ElementsAre("https://corvane.example/김?a=1&b=2"));
    const PageImage page = pdf.Render();
    EXPECT_THAT(page.At({12, 28}), IsColor(kPaper, 2));
    EXPECT_THAT(page.At({12, 32}), IsColor(Pixel{255, 0, 0}, 2));
    EXPECT_THAT(page.At({88, 68}), IsColor(Pixel{0, 0, 255}, 2));
}

TEST_F(Values, ACodeThatCannotBeMadeLeavesNoOtherInItsPlace) {
    Frame& frame = build_.GraphicFrame({10, 10, 90, 90});
    EXPECT_EQ(CreateQRCodeInSelection("plaintext", "nothing is selected"), kFailure);
    SelectPageItem(frame.GetUIDRef());
    for (const PMString& refused : {PMString(), PMString(std::string(3000, 'x'))}) {
        ASSERT_EQ(CreateQRCodeInSelection("plaintext", "the previous customer"), kSuccess);
        EXPECT_EQ(CreateQRCodeInSelection("URL", "no such kind"), kFailure);
        EXPECT_TRUE(frame.GetGraphic());
        EXPECT_EQ(CreateQRCodeInSelection("QRcode-url", refused), kFailure);
        EXPECT_FALSE(frame.GetGraphic());
    }
}

TEST_F(Values, ContentIsPlacedFromItsFramesCornerOnAnyPageAtAnyScale) {
    IDocument& book = NewFrontDocument(kSmallPage, 4, 2);
    for (const auto& [page, scale] : {std::pair{0, 0.0}, {1, 1.0}, {3, 0.5}}) {
        Frame& frame = DocumentBuilder(book).OnPage(page).GraphicFrame({20, 30, 92, 80});
        Group::Of({frame.GetUIDRef()}).SetTransform(PMMatrix::Translation(16, 6));
        UIDRef content;
        ASSERT_EQ(PlaceFileIntoFrame(frame.GetUIDRef(), IDFile(PictureFile()), content), kSuccess);
        ASSERT_TRUE(PlaceContentInFrame(frame.GetUIDRef(), content, -18, 9, 72, 36, scale, scale));

        const auto near = [](double millimetres) { return DoubleNear(millimetres, 1e-6); };
        const auto [onPage, inFrame] = std::pair(GetImageFrameGeometry(book.Pages()[page], frame.GetUIDRef()).content,
                                                 GetImageFrameGeometry(frame.GetUIDRef(), content).content);
        EXPECT_THAT(onPage, FieldsAre(near(12.7), near(12.7), near(25.4), testing::_)) << page;
        EXPECT_THAT(inFrame, FieldsAre(near(-6.35), near(3.175), near(25.4), near(12.7))) << page;
    }
}

}  // namespace
}  // namespace corvane
