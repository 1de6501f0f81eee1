#include "api/ICorvaneModelFacade.h"
#include "foundation/documents/Documents.h"
#include "host/core/Commands.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/metadata/DocDataSource.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::HasSubstr;

using Position = CorvaneLabelPosition;

class LabelRecords : public LabelTest {
protected:
    UIDRef ItemWith(const CorvaneLabelRecord& record) {
        const UIDRef item = build_.GraphicFrame({10, 10, 50, 50}).GetUIDRef();
        EXPECT_EQ(facade_->SetLabelDataOfItem(item, record), kSuccess);
        return item;
    }

    CorvaneLabelRecord RecordOf(const UIDList& items) {
        CorvaneLabelRecord record;
        EXPECT_EQ(facade_->GetLabelDataOfItems(items, record), kSuccess);
        return record;
    }

    InterfacePtr<ICorvaneModelFacade> facade_ = UtilsBoss::QueryUtils<ICorvaneModelFacade>();
    const CorvaneLabelRecord name_{"이름", 9, true, kBlackSwatch, Position::kLeft, 3, kPaperSwatch};
};

TEST_F(LabelRecords, SurviveSavingAndPageCopiesWithTheirTags) {
    const UIDRef item = ItemWith(name_);
    SetLabelDb(item, "customer");
    ASSERT_EQ(DuplicateSpreads(document_, document_.Pages()), kSuccess);
    EXPECT_THAT(Bytes(), HasSubstr(R"(["이름", 9, true, 2, 2, 3, 3])"));

    const IDocument& opened = SavedAndOpened();
    EXPECT_EQ(opened.GetPage(0).Items().at(0).GetUID(), item.GetUID());
    for (const int32_t page : {0, 1}) {
        const UIDRef label = opened.GetPage(page).Items().at(0);
        EXPECT_EQ(RecordOf({label}), name_);
        EXPECT_EQ(GetLabelDb(label), "customer");
        EXPECT_TRUE(label.Get<PageItem>().HasAdornment(kCorvaneLabelAdornmentBoss));
    }
}

TEST_F(LabelRecords, RollBackWithTagsAndMaps) {
    const UIDRef label = ItemWith(name_);
    const UIDRef plain = build_.GraphicFrame({60, 10, 90, 50}).GetUIDRef();
    SetLabelTag(label, "before");
    const std::string before = Bytes();

    AbortableCmdSeq sequence;
    facade_->SetLabelDataOfItems({label, plain}, {.name = "other"});
    SetLabelTag(label, "after");
    SetMetaDataMap<ICorvaneMetaDataOrderSourceData>(document_, {{"key", "value"}});
    SetDocDataSource(document_, "path", {});
    ASSERT_NE(Bytes(), before);
    sequence.RollBack();
    EXPECT_EQ(Bytes(), before);
}

TEST_F(LabelRecords, OfSeveralItemsAreMixedAndCanBeGivenBackWithoutLoss) {
    const CorvaneLabelRecord title{"Title", 6, true, kPaperSwatch, Position::kTop, 3, kPaperSwatch};
    const UIDList items{ItemWith(name_), ItemWith(title), ItemWith(name_)};

    CorvaneLabelRecord mixed = RecordOf(items);
    EXPECT_EQ(mixed, (CorvaneLabelRecord{"", 9, true, kInvalidUID, Position::kMixed, 3, kPaperSwatch}));
    ASSERT_EQ(facade_->SetLabelDataOfItems(items, mixed), kSuccess);
    EXPECT_EQ(RecordOf({items[0]}), name_);
    EXPECT_EQ(RecordOf({items[1]}), title);

    mixed.position = Position::kRight;
    mixed.visible = false;
    facade_->SetLabelDataOfItems(items, mixed);
    EXPECT_EQ(RecordOf({items[1]}),
              (CorvaneLabelRecord{"Title", 6, false, kPaperSwatch, Position::kRight, 3, kPaperSwatch}));
    EXPECT_FALSE(items[1].Get<PageItem>().HasAdornment(kCorvaneLabelAdornmentBoss));
}

TEST_F(LabelRecords, TellObserversOfTheirChange) {
    struct Observer : CPMUnknown<IObserver> {
        using CPMUnknown::CPMUnknown;
        void Update(Change change, ISubject&) override { changes.push_back(change); }
        void AutoAttach() override {}
        void AutoDetach() override {}
        std::vector<Change> changes;
    } observer(document_);

    document_.GetDataBase().Subject().AttachObserver(observer);
    ItemWith(name_);
    document_.GetDataBase().Subject().DetachObserver(observer);
    EXPECT_EQ(observer.changes, std::vector{Change::kItemsChanged});
}

TEST_F(LabelRecords, ReportWhatIsNoLabelAndAFailedCommand) {
    CorvaneLabelRecord record = name_;
    EXPECT_EQ(facade_->GetLabelDataOfItems({}, record), kFailure);
    EXPECT_EQ(facade_->ReadLabelDataOfItem(document_.Pages()[0], record), kFailure);
    EXPECT_EQ(record, name_);

    EXPECT_EQ(facade_->SetLabelDataOfItems({}, record), kCorvaneLabelCmdError);
    EXPECT_EQ(ErrorUtils::PMGetErrorString(kCorvaneLabelCmdError), "The label could not be changed.");

    bool printLabels = false;
    EXPECT_EQ(facade_->GetLabelPrintFlag(nullptr, printLabels), kFailure);
    EXPECT_EQ(facade_->SetLabelPrintFlag(&document_.GetPage(0), true), kFailure);
}

TEST_F(LabelRecords, StoredAloneShowNothing) {
    const UIDRef item = ItemWith({});
    EXPECT_EQ(facade_->SetLabelDataOfItemOnly(item, name_), kSuccess);
    EXPECT_TRUE(IsLabelled(item));
    EXPECT_FALSE(item.Get<PageItem>().HasAdornment(kCorvaneLabelAdornmentBoss));
}

using LabelTags = LabelTest;

TEST_F(LabelTags, ReadAsFlagsByWhatTheyContain) {
    const UIDRef item = build_.GraphicFrame({0, 0, 10, 10}).GetUIDRef();
    const struct {
        const char* value;
        bool label, csvUsage, calendar;
    } cases[] = {
        {"", false, true, false},     {"true", true, true, true},     {"untrue", true, true, true},
        {"kTrue", true, true, false}, {"false", false, false, false}, {"TRUE", false, false, false},
    };
    for (const auto& row : cases) {
        for (const auto key : {tag::kLabel, tag::kCSVUsage, tag::kCalendarLabel}) SetItemLabelTag(key, item, row.value);
        EXPECT_EQ(IsCorvaneLabel(item), row.label) << row.value;
        EXPECT_EQ(IsLabelCSVUsage(item), row.csvUsage) << row.value;
        EXPECT_EQ(IsCalendarLabel(item), row.calendar) << row.value;
    }
    EXPECT_FALSE(IsLabelCSVUsage(UIDRef::gNull));
}

TEST_F(LabelTags, AreWrittenOnlyWhenTheyChangeBeItInLetterCase) {
    const UIDRef item = build_.GraphicFrame({0, 0, 10, 10}).GetUIDRef();
    SetLabelName(item, "Mcdonald");

    const AbortableCmdSeq sequence;
    SetLabelName(item, "Mcdonald");
    SetLabelCSVUsage(item, true);
    SetCorvaneLabel(item, false);
    EXPECT_EQ(Journal::Current().Size(), 0);

    SetLabelName(item, "McDonald");
    EXPECT_EQ(GetLabelName(item), "McDonald");
}

}  // namespace
}  // namespace corvane
