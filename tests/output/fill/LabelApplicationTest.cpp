/*
 * Fills labels of a test document with record values and checks texts, pictures, QR codes and
 * warnings. Values are gathered in a map keyed by the item's UID and then handed to one of three
 * entry points: one for a whole document, one for the copies within a range of pages, and one for
 * a data merge. A value that cannot be placed is expected to leave its item as it was and to add a
 * warning.
 */
#include "foundation/Helpers.h"
#include "foundation/documents/Documents.h"
#include "foundation/documents/Stories.h"
#include "host/document/Graphic.h"
#include "host/text/Layout.h"
#include "labels/data/LabelTags.h"
#include "labels/items/ItemGeometry.h"
#include "labels/items/Passes.h"
#include "output/fill/LabelApplication.h"
#include "support/LabelTest.h"
#include "support/Pdf.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class LabelApplication : public LabelTest {
protected:
    // The map key and ItemId both come from the item's UID, so they cannot disagree. A second call
    // for the same item replaces its earlier record, while records of other items stay in the map
    // for the next fill.
    void Give(const UIDRef& item, CorvaneLabelObject values) {
        values.ItemId = UIDToNumber(item.GetUID());
        values_[values.ItemId] = values;
    }
    void Fill() { ReArrangeLabel(home_.Folder(), document_, values_); }

    const IDFile photo_ = WriteFile(home_ / "photo.png", Png(QuarteredBitmap(64, 32)));
    LabelObjectMap values_;
};

TEST_F(LabelApplication, ATextTakesItsCaseSizeAndAlignmentAndIsNarrowedToFit) {
    const UIDRef name = Label(build_.Text({0, 0, 60, 20}, "Mcdonald", {.pointSize = 10}), "Name");
    // The old and the new text differ only in the case of one letter, so a comparison that ignores
    // case would leave "Mcdonald" standing. The foreign Label and Font must not stop a text from
    // being filled, nor draw a warning.
    Give(name, {.Label = "Other", .Value = "McDonald", .Font = "Other", .Font_Size = "16pt", .Text_HAlign = "right"});
    Fill();

    Story& story = *GetItemStory(name);
    EXPECT_EQ(story.Text(), "McDonald");
    EXPECT_EQ(story.CharacterRuns().At(0).pointSize, 16);
    // At 16 points the name is too wide for a frame of 60, so it is the horizontal scale that
    // gives way, and the requested size stays.
    EXPECT_LT(story.CharacterRuns().At(0).horizontalScale, 1);
    EXPECT_EQ(story.ParagraphRuns().At(0).alignment, Alignment::kRight);
    EXPECT_FALSE(Compose(story).overset);
    EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(LabelApplication, WhatTheDescriptionSaidChangesNothing) {
    // The description gives the size as 14.173 where the document holds 14.17323. That rounding
    // must not count as a change, or the bytes would differ. The second run shows that its own 7
    // points and plain style survive too, although the value covers both runs as one text.
    Frame& frame = build_.Text({0, 0, 150, 30}, "Big", {.fontStyle = "Bold", .pointSize = 14.17323});
    frame.GetStory()->Append(" small", {.pointSize = 7});
    const UIDRef name = Label(frame, "Name");
    const std::string before = Bytes();

    for (const char* size : {"", "14.173pt"}) {
        Give(name, {.Value = "Big small", .Font_Size = size, .Text_HAlign = "left"});
        Fill();
        EXPECT_EQ(Bytes(), before) << size;
    }
}

TEST_F(LabelApplication, APictureGoesWhereTheJobSays) {
    Frame& frame = build_.GraphicFrame({20, 10, 120, 90});
    const UIDRef label = Label(frame, "Photo");
    // Each of these records lacks one thing: a size other than zero, the name of this label, or a
    // file that exists. The frame stays empty each time, and the three warnings come in this same
    // order.
    for (const CorvaneLabelObject& idle : {
             CorvaneLabelObject{.ImageGeometry = "0,0,0,50", .Label = "Photo", .Value = "photo.png"},
             CorvaneLabelObject{.ImageGeometry = "0,0,5,5", .Label = "Logo", .Value = "photo.png"},
             CorvaneLabelObject{.ImageGeometry = "0,0,5,5", .Label = "Photo", .Value = "gone.png"},
         }) {
        Give(label, idle);
        Fill();
        EXPECT_EQ(frame.GetGraphic(), nullptr);
    }
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("no size"), HasSubstr("meant for"), HasSubstr("gone.png")));
    EXPECT_THAT(ReadLog(), HasSubstr("] newLinkImage\n"));

    // "PHOTO" still matches the label "Photo", as case does not count in names. The picture ends
    // up at exactly the 50 by 40 that the geometry asks for, although Scale says 50.
    Give(label, {.ImageGeometry = "10,-5,50,40", .Scale = "50", .Label = "PHOTO", .Value = "photo.png"});
    Fill();
    const auto near = [](double millimetres) { return DoubleNear(millimetres, 1e-6); };
    EXPECT_THAT(GetImageFrameGeometry(label, frame.GetGraphic()->GetUIDRef()).content,
                FieldsAre(near(10), near(-5), near(50), near(40)));
}

TEST_F(LabelApplication, AJobsPicturesAreTheFilesOfItsFolderAndEachIsLookedForOnce) {
    const IDFile folder = home_ / "job";
    const IDFile inside = WriteFile(folder.Child("sub/photo.png"), Png(QuarteredBitmap(4, 4)));
    // This file exists, so when "../beside.png" is not found, the reason is that the path leaves
    // the job's folder and not that the file is missing.
    WriteFile(home_ / "beside.png", Png(QuarteredBitmap(4, 4)));
    JobPictures pictures(folder);
    const struct {
        const char* name;
        std::optional<IDFile> file;
    } cases[] = {
        {"sub/photo.png", inside},       {R"(sub\photo.png)", inside},
        {"../beside.png", std::nullopt}, {"sub/../../beside.png", std::nullopt},
        {"missing.png", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& row : cases) EXPECT_EQ(pictures.Find(row.name), row.file) << row.name;

    // The job's folder does not change while its records are filled.
    FileUtils::DeleteFile(inside);
    EXPECT_EQ(pictures.Find("sub/photo.png"), inside);
    // What was found is remembered by the one JobPictures object. A new object looks at the disk
    // again and no longer finds the deleted file.
    EXPECT_EQ(JobPictures(folder).Find("sub/photo.png"), std::nullopt);
}

TEST_F(LabelApplication, CopiesFindTheirRecordAlsoInRunningText) {
    Story& letter = *build_.Text({0, 0, 200, 20}, "Dear ").GetStory();
    const UIDRef name = Label(build_.InlineText(letter, "name"), "Name");
    letter.Append(", hello", {});
    const UIDRef code = QRCodeLabel(build_.GraphicFrame({0, 30, 60, 90}), "QR");
    // The stamp has to come before the copying. Copies get UIDs of their own, while the values are
    // keyed by those of the originals, so the stamp that a copy carries along is what leads it
    // back to its record.
    StampOrgSelfUIDs(document_);
    for (int32_t copy = 0; copy < 2; ++copy) DuplicateSpreads(document_, {document_.Pages().front()});

    JobPictures pictures(home_.Folder());
    Give(name, {.Value = "Ann"});
    Give(code, {.Value = "ann"});
    // The two numbers limit the fill to a range counted from 0, so the original on page 0 keeps
    // "name". The later range of 2 to 9 runs past the last page, which is 2, and that is allowed.
    ReArrangeLabelCSV(pictures, document_, 1, 1, values_);
    Give(name, {.Value = "Bob"});
    // An empty record is not the same as no record: it leaves the second copy without a QR code
    // instead of with the one of the copy before.
    Give(code, {});
    ReArrangeLabelCSV(pictures, document_, 2, 9, values_);

    const Pdf pdf(ExportedPdf());
    EXPECT_THAT(pdf.Text(0), HasSubstr("name"));
    EXPECT_EQ(pdf.Text(1), "Dear Ann, hello");
    EXPECT_EQ(pdf.Text(2), "Dear Bob, hello");
    EXPECT_THAT(pdf.QRCodes(1), ElementsAre("ann"));
    EXPECT_THAT(pdf.QRCodes(2), IsEmpty());
    EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(LabelApplication, AValueWithoutAPlaceDrawsAWarning) {
    const UIDRef code = QRCodeLabel(build_.GraphicFrame({0, 30, 60, 90}), "QR");
    SetLabelTag(code, "vcard");
    Give(code, {.Label = "QR", .Value = "a"});
    // This frame was never made a label, so the warning has to take the name from the record.
    Give(build_.Text({0, 0, 200, 20}, "fixed").GetUIDRef(), {.Label = "Name", .Value = "b"});
    Fill();

    EXPECT_THAT(warnings_,
                ElementsAre(R"(page 1, item 13 "QR": the QR code could not be made: its "CorvaneLabel_Tag" )"
                            R"("vcard" names no kind of code: it must hold "url" or "hyperlink" for a link, )"
                            R"(or "text")",
                            EndsWith(R"("Name": there is no such label)")));
}

TEST_F(LabelApplication, AMergeComparesNamesFitsPicturesAndBringsNoFormatting) {
    const UIDRef name = Label(build_.Text({0, 0, 100, 20}, "name"), "Name");
    const UIDRef title = Label(build_.Text({100, 0, 200, 20}, "title"), "Title");
    Frame& photo = build_.GraphicFrame({0, 30, 40, 70});
    Frame& code = build_.GraphicFrame({100, 30, 160, 90});
    // Names are compared without regard to case, so "NAME" fills "Name". The size of 6 is ignored
    // and the text keeps its 12 points. The next record reaches the title under the name of
    // another label, and so the title stays.
    Give(name, {.Label = "NAME", .Value = "Ann", .Font_Size = "6"});
    Give(title, {.Label = "Name", .Value = "Chief"});
    Give(Label(photo, "Photo"), {.Label = "Photo", .Value = photo_.SystemPath()});
    Give(QRCodeLabel(code, "QR"), {.Value = "ann"});
    ReArrangeLabelDataMerge(document_, 0, 0, values_);

    EXPECT_EQ(GetItemStory(name)->Text(), "Ann");
    EXPECT_EQ(GetItemStory(name)->CharacterRuns().At(0).pointSize, 12);
    EXPECT_EQ(GetItemStory(title)->Text(), "title");
    // The bitmap is 64 by 32 and the frame 40 by 40. Fitted to the width of 40, the picture is 20
    // high.
    EXPECT_NEAR(photo.GetGraphic()->BoundsInParent().Height(), 20, 1e-6);
    EXPECT_EQ(code.GetGraphic()->GetQRCode()->text, "ann");
}

}  // namespace
}  // namespace corvane
