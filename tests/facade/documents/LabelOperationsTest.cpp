/*
 * Runs label and layer operations of the facade on a live document and judges them by the exported
 * PDF or by the document's own state. The facade calls that take no document work on the front
 * one, so closing document_ makes them fail. Filling and merging both match a pair to a label by
 * part of its name, but where several pairs match, a fill keeps the last and a merge the first.
 */
#include "api/ICorvaneServerModelFacade.h"
#include "foundation/documents/Documents.h"
#include "labels/data/LabelTags.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

class LabelOperations : public LabelTest {
protected:
    ICorvaneServerModelFacade& facade_ = *UtilsBoss::QueryUtils<ICorvaneServerModelFacade>();
};

TEST_F(LabelOperations, APairFillsEveryLabelWhoseNameContainsItsText) {
    Label(build_.Text({10, 5, 110, 22}, "Sample"), "Name");
    Label(build_.Text({10, 25, 110, 42}, "Sample"), "FirstName");
    Label(build_.Text({10, 45, 110, 62}, "Sample"), "City");
    Label(build_.GraphicFrame({10, 70, 30, 90}), "Photo");
    QRCodeLabel(build_.GraphicFrame({120, 10, 190, 80}), "Link");
    WriteFile(home_ / "red.png", Png(SolidBitmap({255, 0, 0})));

    // FirstName contains both "First" and "Name", so it gets "overwritten" and then "Kim". Only
    // record 0 is read, which leaves City at Sample. The missing picture turns the result into
    // kFailure, yet the red one placed before it and the other values stay.
    LabelFillRequest request{{{0,
                               {{"First", "overwritten"},
                                {"Name", "Kim"},
                                {"Photo", "C:\\red.png"},
                                {"Photo", "C:\\missing.png"},
                                {"Link", "hello"}}},
                              {1, {{"City", "not read"}}}}};
    EXPECT_EQ(facade_.FillLabelledFrames(request), kFailure);

    const Pdf pdf = ExportedPdf();
    EXPECT_EQ(pdf.Text(), "Kim\nKim\nSample");
    EXPECT_THAT(pdf.QRCodes(), ElementsAre("hello"));
    EXPECT_THAT(pdf.Render().At({20, 80}), IsColor(Pixel{255, 0, 0}, 5));
}

TEST_F(LabelOperations, AMergeTakesTheSelectedRecordsAndForEachLabelTheFirstPair) {
    Label(build_.Text({10, 10, 190, 40}, "Sample"), "FirstName");
    // SelectedRecords counts from 1, RecordValues from 0. So 4, 1 and 3 mean keys 3, 0 and 2; the
    // second 1 adds no page, 5 exceeds RecordCount and 0 names no record. Pages follow record
    // order: Kim, then key 2, which has no values and keeps Sample, then Lee.
    LabelMergeRequest request{
        .RecordValues = {{0, {{"City", "Seoul"}, {"Name", "Kim"}, {"FirstName", "later"}}},
                         {1, {{"Name", "not selected"}}},
                         {3, {{"Name", "Lee"}}},
                         {4, {{"Name", "beyond the count"}}}},
        .SelectedRecords = {4, 1, 3, 1, 5, 0},
        .RecordCount = 4,
        .MergeFile = home_ / "merged.pdf",
    };
    const auto expectRecords = [](const Pdf& pdf) {
        ASSERT_EQ(pdf.PageCount(), 3);
        EXPECT_THAT((std::array{pdf.Text(0), pdf.Text(1), pdf.Text(2)}), ElementsAre("Kim", "Sample", "Lee"));
    };

    EXPECT_EQ(facade_.MergeLabelCSV(document_.GetUIDRef(), true, request), kSuccess);
    expectRecords(Pdf(request.MergeFile));
    EXPECT_EQ(facade_.MergeLabelCSV(document_.GetUIDRef(), false, request), kSuccess);
    expectRecords(ExportedPdf());
    EXPECT_EQ(facade_.MergeLabelCSV(document_.Pages()[0], false, request), kFailure);
}

TEST_F(LabelOperations, TheFirstWordOfAKindNamesItsLayer) {
    // Five kinds succeed but only four layers join the first one, so two of the kinds lead to the
    // same layer. Matching is case-sensitive, as "Print" shows.
    for (const char* kind : {"web,print", "print", "all variabledata", "web", "all"}) {
        EXPECT_EQ(facade_.EnsureCorvaneLayer(kind), kSuccess) << kind;
    }
    EXPECT_EQ(facade_.EnsureCorvaneLayer("Print"), kFailure);

    std::vector<PMString> names;
    for (const UIDRef& layer : document_.Layers()) names.push_back(layer.Get<Layer>().Options().name);
    EXPECT_THAT(names, ElementsAre(_, "Print only", "Variable data", "Web only", "Print and web"));
}

TEST_F(LabelOperations, ThePassesReachTheFrontDocument) {
    EXPECT_FALSE(facade_.HasDocumentItems());
    const Frame& text = build_.Text({10, 10, 60, 28}, "Far too many words for this frame");
    const Frame& shape = build_.GraphicFrame({120, 10, 190, 80});
    EXPECT_TRUE(facade_.HasDocumentItems());

    // The text does not fit from the start, but the search sees only labelled frames, so it finds
    // nothing until the frame has its label.
    EXPECT_FALSE(facade_.SelectOversetLabelledFrame());
    EXPECT_EQ(facade_.AutoLabelTextFrames(), kSuccess);
    EXPECT_TRUE(facade_.SelectOversetLabelledFrame());

    EXPECT_EQ(facade_.ApplyItemFlags(false, true), kSuccess);
    EXPECT_THAT((std::array{text.IsLocked(), shape.IsLocked()}), ElementsAre(false, true));
    EXPECT_EQ(facade_.SetLabelledItemsLock(true), kSuccess);
    EXPECT_TRUE(text.IsLocked());

    SetLabelDb(text.GetUIDRef(), "name");
    // The call appends to the list it is given: the entry already there stays, and an equal name
    // is not merged with it.
    K2Vector<PMString> names{"name"};
    EXPECT_EQ(facade_.GetDataSourceNames(names), kSuccess);
    EXPECT_THAT(names, ElementsAre("name", "name"));
}

TEST_F(LabelOperations, OnlyALabelGetsAQRCode) {
    Frame& frame = build_.GraphicFrame({120, 10, 190, 80});
    // Selecting the frame shows that neither a selection nor a valid frame replaces the label.
    GetSession().GetSelection().SelectItems({frame.GetUIDRef()});
    EXPECT_EQ(facade_.CreateQRCodeForItem(frame.GetUIDRef(), "url", "https://a.example"), kFailure);
    EXPECT_EQ(frame.GetGraphic(), nullptr);

    EXPECT_EQ(facade_.CreateQRCodeForItem(Label(frame, "Link"), "url", "https://a.example"), kSuccess);
    EXPECT_THAT(ExportedPdf().QRCodes(), ElementsAre("https://a.example"));
}

TEST_F(LabelOperations, WithoutAFrontDocumentNothingSucceeds) {
    build_.Text({10, 10, 60, 28}, "Sample");
    CloseDocumentFile(document_);
    EXPECT_EQ(facade_.AutoLabelTextFrames(), kFailure);
    EXPECT_EQ(facade_.EnsureCorvaneLayer("web"), kFailure);
    EXPECT_FALSE(facade_.HasDocumentItems());
}

}  // namespace
}  // namespace corvane
