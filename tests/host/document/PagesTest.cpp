/*
 * Builds small documents and checks where items lie, how pages grow and change size, how groups
 * and fitting work, and what copies of pages share. The first tests use a spread of two pages side
 * by side. The later ones start from the feature-rich document, copy its spreads and compare
 * descriptions before and after an edit. Those descriptions leave out UIDs, because a copy's
 * objects have their own.
 */
#include "RichDocument.h"
#include "host/core/Commands.h"
#include "host/core/Limits.h"
#include "host/document/Copying.h"
#include "support/Pictures.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

using testing::ElementsAre;

class Pages : public support::HostTest {
protected:
    // Returns a reference by UID, which can still be asked after the item is deleted.
    UIDRef Box(const PMRect& bounds) { return builder_.Shape(bounds, {}).GetUIDRef(); }

    support::DocumentBuilder builder_{support::kSmallPage, 2, 2};
    IDocument& document_ = builder_.Document();
    Spread& spread_ = document_.GetPage(0).GetSpread();
};

TEST_F(Pages, AnItemLiesOnThePageNearestItsCentreUnlessItTouchesNone) {
    // Each page is 200 wide and 100 high. This box has its centre at -24.5, off the page, but
    // overlaps it by 1. The next one is centred at 210 and so belongs to the second page. The
    // third begins at 101, below both pages, and lies on neither.
    const UIDRef bleeding = Box({-50, 0, 1, 10});
    const UIDRef straddling = Box({190, 0, 230, 10});
    Box({0, 101, 10, 110});
    EXPECT_THAT(document_.GetPage(0).Items(), ElementsAre(bleeding));
    EXPECT_THAT(document_.GetPage(1).Items(), ElementsAre(straddling));
}

TEST_F(Pages, ItemsKeepTheirPlaceOnTheirPageWhenItsSizeChanges) {
    const UIDRef left = Box({10, 10, 20, 20});
    const UIDRef right = Box({210, 10, 220, 20});
    ASSERT_THAT(document_.ChangeSetup({.size = {50, 50}}), Succeeds());
    // The errors name the side and its value. All four setups must be turned down without changing
    // the document, which the positions checked at the end confirm.
    const std::pair<PageSetup, const char*> refused[] = {
        {{.size = {NAN, 50}}, "the page size is out of range: it is not a number of points by 50 pt"},
        {{.size = {20'000, 0.5}},
         "the page size is out of range: it is 20000 pt by 0.5 pt, and each side must lie between 1 pt and 14400 pt"},
        {{.size = {9, 9}, .margins = {0, 0, 0, 14'400.5}},
         "a margin is out of range: the bottom one is 14400.5 pt, and it must lie between 0 and 14400 pt"},
        {{.size = {9, 9}, .bleed = {-1}}, "a bleed is out of range: the left one is -1 pt"},
    };
    for (const auto& [setup, words] : refused) EXPECT_THAT(document_.ChangeSetup(setup), FailsWith(words));
    EXPECT_EQ(left.Get<Frame>().BoundsInParent().left, 10);
    // The box lay 10 from the left edge of the second page. That edge moved from 200 to 50, so the
    // box is now at 60 on the spread.
    EXPECT_EQ(right.Get<Frame>().BoundsInParent().left, 60);
}

TEST_F(Pages, AreAppendedInSpreadsWithinTheLimits) {
    // Five pages in spreads of three make one spread of 3 and one of 2. With the two pages from
    // the start there are 7, and the refused calls below add none.
    ASSERT_THAT(document_.AppendPages(5, 3), Succeeds());
    EXPECT_THAT(document_.AppendPages(limits::kMaxPages, 1), FailsWith("at most"));
    // This many pages would use up the memory limit if each took one page and one object, before
    // the existing content is counted.
    const int32_t beyondMemory = limits::kMaxDocumentBytes / (limits::kBytesPerPage + limits::kBytesPerObject);
    EXPECT_THAT(document_.AppendPages(beyondMemory, 10), FailsWith("would take about"));
    EXPECT_EQ(document_.Pages().size(), 7U);
    EXPECT_EQ(document_.Spreads().back().Get<Spread>().Pages().size(), 2U);
}

TEST_F(Pages, AGroupTakesThePlaceOfItsFrontmostMemberAndIsDeletedWhole) {
    const UIDList boxes{Box({0, 0, 1, 1}), Box({}), Box({5, 5, 9, 9}), Box({})};
    // The members are given front to back, but the group keeps the stacking order of the spread.
    // It stands where the third box stood, between the second and the fourth.
    Group& group = Group::Of({boxes[2], boxes[0]});
    EXPECT_THAT(spread_.Items(), ElementsAre(boxes[1], group.GetUIDRef(), boxes[3]));
    EXPECT_THAT(group.Children(), ElementsAre(boxes[0], boxes[2]));
    EXPECT_EQ(group.Bounds(), (PMRect{0, 0, 9, 9}));

    group.Delete();
    EXPECT_THAT(spread_.Items(), ElementsAre(boxes[1], boxes[3]));
    // Deleting the group deletes its members too and does not put them back on the spread.
    EXPECT_EQ(boxes[0].Find(), nullptr);
}

TEST_F(Pages, AGraphicIsFittedToItsFrame) {
    const IDFile file = support::WriteFile(home_ / "wide.png", support::Png(support::QuarteredBitmap(20, 10)));
    // The picture is 20 by 10 points and the frame 40 by 40. Centred, it leaves 10 at the sides
    // and 15 above and below. Fitted in proportion, it is scaled by 2 to 40 by 20. Filling takes a
    // scale of 4, giving 80 by 40, so 20 points stick out on each side.
    const std::pair<Fitting, PMRect> cases[] = {{Fitting::kContentToFrame, {0, 0, 40, 40}},
                                                {Fitting::kCenter, {10, 15, 30, 25}},
                                                {Fitting::kProportionally, {0, 10, 40, 30}},
                                                {Fitting::kFillProportionally, {-20, 0, 60, 40}},
                                                {Fitting::kFrameToContent, {0, 0, 20, 10}}};
    for (const auto& [fitting, bounds] : cases) {
        Frame& frame = builder_.GraphicFrame({0, 0, 40, 40});
        const Graphic* graphic = *PlacePicture(frame, file);
        Fit(frame, fitting);
        EXPECT_EQ(graphic->BoundsInParent(), bounds);
        // The frame and the picture end up equal when either is stretched to the other. In the
        // other three cases the frame keeps its size and differs from the picture.
        EXPECT_EQ(frame.Bounds() == bounds, fitting == Fitting::kFrameToContent || fitting == Fitting::kContentToFrame);
    }
}

using Copies = support::RichDocument;

TEST_F(Copies, CarryEverythingHoweverOftenAPageIsListedAndAreIndependent) {
    const UIDList originals = document_.Spreads();
    // Each spread is listed twice, and the copies come back in the order of the list, so copy 2
    // belongs to original 0.
    const UIDList copies = *CopyPages(document_, {originals[0], originals[1], originals[0], originals[1]});
    ASSERT_EQ(copies.size(), 4U);
    const auto describe = [](const UIDRef& spread) { return DescribeWithoutUIDs(spread.Get<Spread>()); };
    for (size_t index = 0; index < copies.size(); ++index)
        EXPECT_EQ(describe(copies[index]), describe(originals[index % 2]));

    const std::string copied = describe(copies[0]);
    // Changes the original's text, a page tag and a plug-in note after copying. The description of
    // the copy must stay as it was.
    thread_->Delete(0, thread_->Length());
    document_.GetPage(0).SetTag("side", "back");
    Query<support::Note>(document_.Pages()[0])->Set("changed");
    EXPECT_EQ(describe(copies[0]), copied);
}

/// The first frame on the spread that shows a story.
Frame& TextFrameOn(const UIDRef& spread) {
    const UIDList& items = spread.Get<Spread>().Items();
    // The found item is used at once, so the spread must hold at least one frame with a story.
    return std::ranges::find_if(items,
                                [](const UIDRef& item) {
                                    const auto* frame = item.Find<Frame>();
                                    return frame && frame->GetStory();
                                })
        ->Get<Frame>();
}

// Copies share what they have not changed with their original, so each edit must stay with the object that made it,
// and a rollback must give that object back what it had.
TEST_F(Copies, ShareNoEditWithTheOriginalOrEachOtherAndARollbackRestoresTheEditedOne) {
    const UIDRef original = document_.Spreads()[0];
    // The note is set before copying, so that the copies begin with the same one and an edit to it
    // can be told apart.
    Query<support::Note>(TextFrameOn(original).GetUIDRef())->Set("original");
    const UIDList copies = *CopyPages(document_, {original, original});
    const UIDList spreads{original, copies[0], copies[1]};
    const auto describeAll = [&] {
        std::vector<std::string> all;
        for (const UIDRef& spread : spreads) all.push_back(DescribeWithoutUIDs(spread.Get<Spread>()));
        return all;
    };
    // Each edit changes a different kind of data that copies may share: style, bounds, text
    // options, transform, lock, adornments, tags, plug-in notes and the story's text and styling.
    const std::vector<std::function<void(Frame&)>> edits{
        [](Frame& frame) {
            frame.EditStyle().fill = {kBlackSwatch, 40};
        },
        [](Frame& frame) {
            frame.SetBounds({1, 2, 3, 4});
        },
        [](Frame& frame) { frame.EditTextOptions().autoSize = AutoSize::kWidth; },
        [](Frame& frame) { frame.SetTransform(frame.Transform().Then(PMMatrix::Translation(3, 4))); },
        [](Frame& frame) { frame.SetLocked(!frame.IsLocked()); },
        [](Frame& frame) { frame.AddAdornment(ClassID{0x901}); },
        [](Frame& frame) { frame.SetTag("side", "inside"); },
        [](Frame& frame) { Query<support::Note>(frame.GetUIDRef())->Set("edited"); },
        [](Frame& frame) { frame.GetStory()->Insert(0, u"새 "); },
        [](Frame& frame) { frame.GetStory()->Delete(0, frame.GetStory()->Length()); },
        [](Frame& frame) { frame.GetStory()->Restyle(0, 1, [](CharacterStyle& style) { style.pointSize = 30; }); },
    };
    // One index runs over each pair of edit and spread: index 7 is edit 2 on spread 1, since 7 / 3
    // is 2 and 7 % 3 is 1.
    for (size_t index = 0; index < edits.size() * spreads.size(); ++index) {
        const size_t edited = index % spreads.size();
        SCOPED_TRACE(testing::Message() << "edit " << index / spreads.size() << " of spread " << edited);
        const std::vector<std::string> before = describeAll();
        AbortableCmdSeq sequence;
        // The frame is looked up anew in each turn, so no reference is carried across a rollback.
        edits[index / spreads.size()](TextFrameOn(spreads[edited]));
        const std::vector<std::string> after = describeAll();
        std::vector<bool> changed;
        for (size_t each = 0; each < spreads.size(); ++each) changed.push_back(after[each] != before[each]);
        // Exactly the edited spread may differ. A change in another one would mean that the edit
        // reached shared data, and no change at all that the edit did nothing.
        EXPECT_EQ(changed, (std::vector<bool>{edited == 0, edited == 1, edited == 2}));
        sequence.RollBack();
        // The rollback must restore all three spreads, and the next turn relies on it, because it
        // starts from this state.
        EXPECT_EQ(describeAll(), before);
    }
}

TEST_F(Copies, OfOnePageOfASpreadTakeItsItemsAlongWithTheirWholeText) {
    // This box lies on another page than the one copied, so it must not come along.
    builder_.OnPage(1).Shape({0, 0, 9, 9}, {});
    const UIDList copies = *CopyPages(document_, {document_.Pages()[2]});
    const UIDList& items = copies.at(0).Get<Spread>().Items();
    ASSERT_EQ(items.size(), 1U);
    const auto& frame = items[0].Get<Frame>();
    // The copied page stands at the start of its new spread, so the frame's bounds are counted
    // from there.
    EXPECT_EQ(frame.BoundsInParent(), (PMRect{10, 10, 90, 90}));
    EXPECT_EQ(frame.GetStory()->Text(), thread_->Text());
    // The copied story has the full text but flows through the copied frame alone, since the other
    // frames of the thread were not copied.
    EXPECT_EQ(frame.GetStory()->Frames(), items);
}

}  // namespace
}  // namespace host
