#include "foundation/documents/Documents.h"
#include "foundation/documents/PageItems.h"
#include "host/document/Table.h"
#include "labels/data/LabelTags.h"
#include "labels/items/ItemGeometry.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/Passes.h"
#include "labels/items/PlacingValues.h"
#include "labels/items/QRCodes.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Field;

constexpr PMRect kBox{10, 10, 190, 90};

class Labels : public LabelTest {
protected:
    std::vector<PMString> NamesFound() const {
        std::vector<PMString> names;
        ForEachLabelledItem(document_, [&](const UIDRef& item) { names.push_back(GetLabelName(item)); });
        return names;
    }

    UIDRef Picture(const PMString& name, const PMRect& bounds = kBox) {
        return Label(build_.GraphicFrame(bounds), name);
    }
    UIDRef Inline(Story& story, const PMString& name) { return Label(build_.InlineText(story, "x"), name); }
    Story& NewStory() { return *build_.Text(kBox, "Dear ").GetStory(); }
    static bool IsLocked(const UIDRef& item) { return item.Get<PageItem>().IsLocked(); }
};

TEST_F(Labels, AreFoundInOrderAcrossGroupsTextTablesAndPaths) {
    Picture("picture");

    const UIDRef first = Picture("in group");
    Group& inner = Group::Of({Picture("in inner group")});
    Label(Group::Of({first, inner.GetUIDRef(), Picture("last in group")}), "a group is no label itself");

    Story& letter = NewStory();
    Inline(letter, "inline 1");
    letter.InsertInline(letter.Length(), Picture("inline picture").Get<PageItem>());
    build_.InlineText(letter, "unlabelled");
    Inline(letter, "inline 2");

    Story& labelled = NewStory();
    Inline(labelled, "hidden by its frame's label");
    Label(labelled.FirstFrame(), "text");

    Story& withTables = NewStory();
    Inline(withTables, "beside the tables");
    const Table& table = InsertTable(withTables, withTables.Length(), {{50, 50}, {20}});
    Inline(table.Cells()[1].Get<Story>(), "cell 2");
    Inline(table.Cells()[0].Get<Story>(), "cell 1");
    Inline(InsertTable(withTables, withTables.Length(), {{50}, {20}}).Cells()[0].Get<Story>(), "second table");

    Inline(build_.PathText(Picture("carries a path").Get<Frame>(), "on "), "on the path");
    Label(build_.PathText(build_.Shape(kBox, {}, FrameShape::kOval), "round").FirstFrame(), "path text");
    Label(build_.Shape(kBox, {}), "an empty frame");
    Picture("on the pasteboard", {-90, 0, -10, 50});

    EXPECT_THAT(NamesFound(),
                ElementsAre("picture", "in group", "in inner group", "last in group", "inline 1", "inline picture",
                            "inline 2", "text", "cell 1", "cell 2", "second table", "beside the tables",
                            "carries a path", "on the path", "path text", "an empty frame"));
}

TEST_F(Labels, ListTheirDataSourcesOnce) {
    for (const char* source : {"menu", "", "shop", "menu", "known"}) SetLabelDb(Picture("label"), source);
    K2Vector<PMString> names{"known"};
    CollectDataSourceNames(document_, names);
    EXPECT_THAT(names, ElementsAre("known", "menu", "shop"));
}

TEST_F(Labels, AreOrderedFromTheTopAndThenByUID) {
    const UIDRef low = Picture("low", {0, 50, 10, 60});
    const UIDRef older = Picture("older", {50, 20 + 1e-9, 60, 30});
    const UIDRef newer = Picture("newer", {0, 20, 10, 30});
    const auto ordered = OrderItemsByTop({low, newer, older});
    EXPECT_THAT(ordered, ElementsAre(Field(&BoundedItem::item, older), Field(&BoundedItem::item, newer),
                                     Field(&BoundedItem::item, low)));
    EXPECT_EQ(ordered.back().bounds, GetItemBounds(low));
}

TEST_F(Labels, OnPageCopiesFindTheValuesOfTheirTemplateItem) {
    const UIDRef picture = Picture("picture");
    const UIDRef word = Inline(NewStory(), "word");
    SetLabelOrgSelfUID(picture, Decimal(ToNumber(word.GetUID())));  // As if copied from there by the designer.
    LabelObjectMap values{{0, {.Value = "nobody's"}}};
    EXPECT_FALSE(FindValues(values, word));
    values[ToNumber(picture.GetUID())].Value = "photo.jpg";
    values[ToNumber(word.GetUID())].Value = "Kim";

    StampOrgSelfUIDs(document_);
    ASSERT_EQ(DuplicateSpreads(document_, document_.Pages()), kSuccess);
    std::vector<PMString> found;
    ForEachLabelledItem(document_, [&](const UIDRef& item) { found.push_back(FindValues(values, item)->Value); });
    EXPECT_THAT(found, ElementsAre("photo.jpg", "Kim", "photo.jpg", "Kim"));
}

TEST_F(Labels, AreLockedApartFromEverythingElse) {
    const UIDRef label = Picture("label");
    const UIDRef plain = build_.GraphicFrame(kBox).GetUIDRef();
    Group::Of({label, plain});
    const UIDRef emptyFrame = Label(build_.Shape(kBox, {}), "empty");
    const UIDRef inCalendar = build_.GraphicFrame(kBox).GetUIDRef();
    SetItemLabelTag(tag::kCalendarLabel, Group::Of({inCalendar}).GetUIDRef(), "true");
    ASSERT_EQ(CreateMasterSpread(document_, document_.Spreads()), kSuccess);
    const UIDRef onMaster = GetLastMasterSpread(document_).Get<Spread>().Items().at(0).Get<Group>().Children().at(1);
    const auto locks = [&] {
        return std::array{IsLocked(label), IsLocked(plain), IsLocked(emptyFrame), IsLocked(inCalendar),
                          IsLocked(onMaster)};
    };

    ApplyToUnlabelledItems(document_, true);
    EXPECT_THAT(locks(), ElementsAre(false, true, false, false, true));
    ApplyToUnlabelledItems(document_, false);
    SetLockOfLabelledItems(document_, true);
    EXPECT_THAT(locks(), ElementsAre(true, false, true, false, false));
}

TEST_F(Labels, TheFirstThatIsOversetGetsSelected) {
    const PMString tooLong = "far too long for so small a frame";
    build_.Text({0, 0, 30, 15}, tooLong);
    Label(build_.Text(kBox, "fits"), "fits");
    EXPECT_FALSE(SelectFirstOversetLabelledTextFrame(document_));

    const UIDRef first = Label(build_.Text({0, 0, 30, 15}, tooLong), "first");
    Group::Of({first});
    Label(build_.Text({0, 0, 30, 15}, tooLong), "second");
    EXPECT_TRUE(SelectFirstOversetLabelledTextFrame(document_));
    EXPECT_THAT(GetSession().GetSelection().SelectedItems(), ElementsAre(first));
}

TEST_F(Labels, AreEmptiedForATemplateExceptThoseOfCalendars) {
    Frame& code = Picture("code").Get<Frame>();
    Frame& calendar = Picture("calendar").Get<Frame>();
    SetItemLabelTag(tag::kCalendarLabel, calendar.GetUIDRef(), "true");
    for (const Frame* frame : {&code, &calendar}) CreateQRCodeInFrame(frame->GetUIDRef(), "text", "sample");
    Story& letter = NewStory();
    Frame& word = Inline(letter, "word").Get<Frame>();
    word.EditStyle() = {.fill = {kBlackSwatch}, .stroke = {kBlackSwatch}};
    auto& logo = Picture("anchored picture").Get<Frame>();
    letter.InsertInline(letter.Length(), logo);
    logo.EditStyle() = {.fill = {kBlackSwatch}};

    ClearTextLabelFill(document_);
    EXPECT_EQ(word.Style(), FrameStyle{.stroke = {kBlackSwatch}});
    EXPECT_EQ(logo.Style(), FrameStyle{.fill = {kBlackSwatch}});

    const PMRect wordBounds = GetItemBounds(word.GetUIDRef());
    ClearLabelledTextFrames(document_);
    EXPECT_EQ(word.GetStory()->Text(), "");
    EXPECT_EQ(GetItemBounds(word.GetUIDRef()).Width(), wordBounds.Width());
    EXPECT_EQ(letter.Text(), u"Dear \xFFFC\xFFFC");
    EXPECT_TRUE(code.GetGraphic());

    ClearLabelledGraphicFrames(document_);
    EXPECT_FALSE(code.GetGraphic());
    EXPECT_TRUE(calendar.GetGraphic());
}

TEST_F(Labels, APageIsSmallBelowAHundredMillimetres) {
    for (const auto& [height, small] : {std::pair{99.9, true}, {100.0, false}}) {
        ASSERT_EQ(SetDocumentPageSize(document_, {FromMillimetres(210), FromMillimetres(height)}), kSuccess);
        EXPECT_EQ(IsSmallPage(document_), small) << height;
    }
}

}  // namespace
}  // namespace corvane
