#include "foundation/documents/Documents.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Layers.h"
#include "foundation/documents/PageItems.h"
#include "foundation/documents/Stories.h"
#include "host/document/Link.h"
#include "host/text/ItemGeometry.h"
#include "support/LabelTest.h"
#include "support/Pictures.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::FieldsAre;

class Layers : public LabelTest {
protected:
    Layers() {
        build_.GraphicFrame({0, 0, 10, 10});
        for (const char* name : {"Print front", "Print back", "Web"}) CreateLayerIfMissing(document_, name);
    }

    std::vector<PMString> NamesOf(bool LayerOptions::*flag) const {
        std::vector<PMString> names;
        for (const UIDRef& layer : document_.Layers()) {
            if (const LayerOptions& options = layer.Get<Layer>().Options(); options.*flag)
                names.push_back(options.name);
        }
        return names;
    }
};

TEST_F(Layers, AreSwitchedByAPartOfTheirName) {
    EXPECT_EQ(CreateLayerIfMissing(document_, "Web").GetUIDRef(), document_.Layers().at(3));
    SetLayersVisibleByName(document_, "Print", false);
    SetLayersLockedByName(document_, "back", true);
    SetLayersPrintableExclusive(document_, "Print", false);
    EXPECT_THAT(NamesOf(&LayerOptions::visible), ElementsAre("Layer 1", "Web"));
    EXPECT_THAT(NamesOf(&LayerOptions::locked), ElementsAre("Print back"));
    EXPECT_THAT(NamesOf(&LayerOptions::printable), ElementsAre("Print front", "Print back"));
}

TEST_F(Layers, AreDeletedOnlyWhenUnusedAndNeverAll) {
    SetAllLayersVisible(document_, false);
    DeleteUnusedLayersByName(document_, "front");
    DeleteUnusedLayersExcept(document_, "Web");
    EXPECT_THAT(NamesOf(&LayerOptions::printable), ElementsAre("Layer 1", "Web"));
    EXPECT_THAT(NamesOf(&LayerOptions::visible), ElementsAre("Web"));

    ASSERT_EQ(DeleteItems(document_.GetPage(0).Items().at(0)), kSuccess);
    DeleteUnusedLayersByName(document_, "");
    EXPECT_THAT(NamesOf(&LayerOptions::printable), ElementsAre("Web"));
}

using DocumentUtilities = LabelTest;

TEST_F(DocumentUtilities, MakeSaveAndOpenADocumentAndReportWhatFails) {
    EXPECT_EQ(CreateNewDocument({0, 100}, {}, 1, 1), kFailure);
    EXPECT_EQ(CreateNewDocument({200, 100}, {}, 0, 1), kFailure);
    EXPECT_EQ(OpenDocumentInWindow(home_ / "missing.indd"), kFailure);
    EXPECT_EQ(GetFrontDocument(), &document_);

    ASSERT_EQ(CreateNewDocument({200, 100}, {1, 2, 3, 4}, 3, 2), kSuccess);
    IDocument& made = *GetFrontDocument();
    const UIDRef reference = made.GetUIDRef();
    EXPECT_EQ(SaveDocumentAs(made, home_ / "no folder/new.indd"), kFailure);
    ASSERT_EQ(SaveDocumentAs(made, home_ / "new.indd"), kSuccess);
    CloseDocumentFile(made);
    EXPECT_FALSE(FindDocument(reference));

    ASSERT_EQ(OpenDocumentInWindow(home_ / "new.indd"), kSuccess);
    EXPECT_THAT(GetFrontDocument()->Setup(), FieldsAre(PMPageSize{200, 100}, Insets{10, 5, 10, 5}, Insets{1, 2, 3, 4}));
    EXPECT_EQ(GetFrontDocument()->Spreads().size(), 2);
}

TEST_F(DocumentUtilities, InsertMorePagesThanSixteenBitsCount) {
    ASSERT_EQ(InsertPages(document_, 40'000, 2), kSuccess);
    EXPECT_EQ(document_.Pages().size(), 40'001);

    ASSERT_EQ(CreateMasterSpread(document_, {document_.Spreads()[1]}), kSuccess);
    const auto& master = GetLastMasterSpread(document_).Get<Spread>();
    ApplyMasterSpreadToPages({document_.Pages()[2], document_.Pages()[3]}, master);
    EXPECT_EQ(document_.GetPage(2).Master(), &master.GetPage(0));
    EXPECT_EQ(document_.GetPage(3).Master(), &master.GetPage(1));
}

TEST_F(DocumentUtilities, PlaceAPictureAndFitItInFiveWays) {
    const IDFile file = WriteFile(home_ / "wide.png", Png(SolidBitmap({0, 0, 0}, 20, 10)));
    const std::tuple<Fitting, PMRect, PMRect> cases[] = {
        {Fitting::kContentToFrame, {10, 10, 50, 50}, {10, 10, 50, 50}},
        {Fitting::kFrameToContent, {10, 10, 30, 20}, {10, 10, 30, 20}},
        {Fitting::kCenter, {10, 10, 50, 50}, {20, 25, 40, 35}},
        {Fitting::kProportionally, {10, 10, 50, 50}, {10, 20, 50, 40}},
        {Fitting::kFillProportionally, {10, 10, 50, 50}, {-10, 10, 70, 50}},
    };
    for (const auto& [fitting, frameBounds, pictureBounds] : cases) {
        const UIDRef frame = build_.GraphicFrame({10, 10, 50, 50}).GetUIDRef();
        UIDRef placed;
        ASSERT_EQ(PlaceFileIntoFrame(frame, file, placed), kSuccess);
        EXPECT_EQ(FitFrameContent({frame}, fitting), kSuccess);
        EXPECT_THAT(BoundsOnSpread(frame), IsBox(frameBounds));
        EXPECT_THAT(BoundsOnSpread(placed), IsBox(pictureBounds));
    }
}

TEST_F(DocumentUtilities, LeaveNoOldPictureWhenTheNewFileIsNone) {
    Frame& frame = build_.GraphicFrame({10, 10, 50, 50});
    const IDFile picture = WriteFile(home_ / "old.png", Png(QuarteredBitmap()));
    ASSERT_EQ(PlaceAndFitFile(frame.GetUIDRef(), picture), kSuccess);
    EXPECT_EQ(PlaceAndFitFile(frame.GetUIDRef(), WriteFile(home_ / "new.png", "no picture")), kFailure);
    EXPECT_FALSE(frame.GetGraphic());
    EXPECT_EQ(FitFrameContent({frame.GetUIDRef()}, Fitting::kProportionally), kFailure);
    EXPECT_EQ(PlaceAndFitFile(build_.Text({0, 0, 9, 9}, "text").GetUIDRef(), picture), kFailure);
}

TEST_F(DocumentUtilities, FindFramesAndTheirStories) {
    Frame& text = build_.Text({0, 0, 50, 20}, "end");
    const UIDRef picture = build_.GraphicFrame({0, 0, 9, 9}).GetUIDRef();
    Frame& next = build_.Shape({0, 30, 50, 50}, {});
    text.GetStory()->AppendFrame(next);
    const UIDRef empty = build_.Shape({0, 0, 9, 9}, {}).GetUIDRef();
    Group::Of({picture, empty});

    UIDList frames;
    CollectFrameItemsRecursive(document_.GetPage(0), frames);
    EXPECT_THAT(frames, ElementsAre(text.GetUIDRef(), next.GetUIDRef(), picture, empty));
    EXPECT_FALSE(GetItemStory(picture));
    EXPECT_EQ(GetStoryTextFrame(*GetItemStory(next.GetUIDRef())), text.GetUIDRef());

    for (const int32_t position : {-1, 4, 3, 0}) InsertTextInFrameStory(next.GetUIDRef(), position, "|");
    EXPECT_EQ(text.GetStory()->Text(), "|end|");
}

}  // namespace
}  // namespace corvane
