/*
 * Drives labels, their defaults, the print preference and the metadata maps through script
 * properties, and compares what a get returns with what was put or with the stored data. A script
 * object pairs a kind with a reference to an item, the workspace or the document; defaults,
 * preferences and maps are reached as child objects of the latter two. The Get helper expects
 * success by itself, so a get that has to fail calls GetScriptProperty directly.
 */
#include "api/DocumentData.h"
#include "api/ICorvaneLabelData.h"
#include "api/ICorvaneModelFacade.h"
#include "api/ScriptIDs.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Pair;

class Scripts : public LabelTest {
protected:
    // A failed get is recorded but doesn't stop the test; the data is returned even then.
    static ScriptData Get(const IScript& object, ScriptID property) {
        ScriptData data;
        EXPECT_EQ(GetScriptProperty(object, property, data), kSuccess);
        return data;
    }

    // std::get throws if the property holds something other than an object, so a wrong type fails
    // the test here instead of passing on an empty handle.
    static IScript Child(const IScript& object, ScriptID property) {
        return std::get<IScript>(Get(object, property).value);
    }
    static ScriptData Text(const char* text) { return {WideString(text)}; }
    static ScriptData List(ScriptData::List elements) { return {std::move(elements)}; }
    static CorvaneLabelRecord RecordOf(const IScript& object) {
        return Query<ICorvaneLabelData>(object.object)->GetLabelRecord();
    }
    /// Puts back what a get gives.
    static ErrorCode GetAndPutBack(const IScript& object, ScriptID property) {
        return PutScriptProperty(object, property, Get(object, property));
    }
    // The reference names document_ as well as the UID, so the same UID in another document makes
    // a different value.
    ScriptData SwatchObject(UID swatch) const { return {IScript{kSwatchObject, document_.Ref(swatch)}}; }

    // Has to stay above item_, which takes its reference: members are initialised in the order of
    // their declaration.
    Frame& frame_ = build_.GraphicFrame({10, 10, 50, 50});
    const IScript item_{kPageItemObject, frame_.GetUIDRef()};
    const IScript application_{kApplicationObject, GetSession().GetWorkspace().GetUIDRef()};
    const IScript documentObject_{kDocumentObject, document_.GetUIDRef()};
};

TEST_F(Scripts, GetAndPutEveryFieldOfALabelAndOfTheDefaults) {
    const UID gold = build_.Spot("Gold", {}).swatch;
    // The "before" values are those of a fresh label, where a colour is empty data rather than a
    // swatch. Each "after" differs from its "before", so a put without effect is noticed.
    const struct {
        ScriptID property;
        ScriptData before, after;
    } fields[] = {
        {kLabelNameProperty, Text(""), Text("이름")},
        {kLabelSizeProperty, {5}, {9}},
        {kLabelVisibleProperty, {false}, {true}},
        {kLabelColorProperty, {}, SwatchObject(gold)},
        {kLabelSecondColorProperty, {}, SwatchObject(kPaperSwatch)},
        {kLabelPositionProperty, {kLabelTopEnumerator}, {kLabelRightEnumerator}},
        {kLabelValueProperty, {1}, {7}},
    };
    for (const IScript& object : {item_, Child(documentObject_, kLabelDefaultsProperty)}) {
        for (const auto& field : fields) {
            EXPECT_EQ(Get(object, field.property), field.before);
            EXPECT_EQ(PutScriptProperty(object, field.property, field.after), kSuccess);
            EXPECT_EQ(Get(object, field.property), field.after);
        }
        // Reads the record without going through the script properties, so a get and a put that
        // are wrong in the same way can't hide each other. The second colour comes last, behind
        // the value.
        EXPECT_EQ(RecordOf(object),
                  (CorvaneLabelRecord{"이름", 9, true, gold, CorvaneLabelPosition::kRight, 7, kPaperSwatch}));
    }
    EXPECT_TRUE(frame_.HasAdornment(kCorvaneLabelAdornmentBoss));
    // The document's default size went from 5 to 9 in the loop. The application keeps defaults of
    // its own, which still say 5.
    EXPECT_EQ(Get(Child(application_, kLabelDefaultsProperty), kLabelSizeProperty), ScriptData{5});
}

TEST_F(Scripts, PutBackWhatTheyGotOfALabelWithoutChangingIt) {
    const UID gold = build_.Spot("Gold", {}).swatch;
    constexpr UID kNoSwatch{999};
    // Besides a default record and an ordinary one, these hold values such as a negative size, a
    // mixed position, the bare position 7 and INT32_MIN. A get must express each of them in a form
    // that the put turns back into the same value.
    const CorvaneLabelRecord records[] = {
        {},
        {"이름", 9, true, gold, CorvaneLabelPosition::kRight, 7, kPaperSwatch},
        {"", -3, false, kNoSwatch, CorvaneLabelPosition::kMixed, INT32_MIN, kBlackSwatch},
        {"x", 5, false, kBlackSwatch, CorvaneLabelPosition{7}, 1, kNoSwatch},
    };
    const ScriptID properties[] = {kLabelNameProperty,  kLabelSizeProperty,        kLabelVisibleProperty,
                                   kLabelColorProperty, kLabelSecondColorProperty, kLabelPositionProperty,
                                   kLabelValueProperty};
    const IScript owners[] = {item_, Child(documentObject_, kLabelDefaultsProperty),
                              Child(application_, kLabelDefaultsProperty)};
    for (const IScript& owner : owners) {
        for (const CorvaneLabelRecord& record : records) {
            // The facade stores the whole record at once, so the script properties under test have
            // no part in setting it up.
            ASSERT_EQ(UtilsBoss::QueryUtils<ICorvaneModelFacade>()->SetLabelDataOfItemOnly(owner.object, record),
                      kSuccess);
            for (const ScriptID property : properties) {
                EXPECT_EQ(GetAndPutBack(owner, property), kSuccess);
                // Compares the whole record after each single property, so a put that disturbs
                // another field is caught at that property.
                EXPECT_EQ(RecordOf(owner), record) << ToNumber(owner.object.GetUID()) << " " << record.name;
            }
        }
    }
}

TEST_F(Scripts, PutBackWhatTheyGotOfThePreferencesAndMapsWithoutChangingThem) {
    const IScript preferences = Child(application_, kLabelPrefsProperty);
    const IScript maps = Child(documentObject_, kMetaDataProperty);
    // A pair of empty texts counts as an entry and must not be dropped. The pairs stand in key
    // order, because that is how a get lists them.
    const ScriptData pairs = List({List({Text(""), Text("")}), List({Text("1_0_이름"), Text("오시 가로")})});
    // False is the initial value, so true goes first; that way the put of false has something to
    // change.
    for (const bool printLabels : {true, false}) {
        ASSERT_EQ(PutScriptProperty(preferences, kPrintLabelsProperty, {printLabels}), kSuccess);
        EXPECT_EQ(GetAndPutBack(preferences, kPrintLabelsProperty), kSuccess);
        EXPECT_EQ(Get(preferences, kPrintLabelsProperty), ScriptData{printLabels});
    }
    for (const ScriptID property :
         {kProductMapProperty, kOrderMapProperty, kPostPressMapProperty, kShortURLMapProperty}) {
        ASSERT_EQ(PutScriptProperty(maps, property, pairs), kSuccess);
        EXPECT_EQ(GetAndPutBack(maps, property), kSuccess);
        EXPECT_EQ(Get(maps, property), pairs);
    }
}

TEST_F(Scripts, ChangeNothingWithAValueThatDoesNotFit) {
    // Has the UID of this document's own paper swatch, so only the document in the reference tells
    // the two apart.
    const ScriptData foreignSwatch{IScript{kSwatchObject, NewFrontDocument().Ref(kPaperSwatch)}};
    // Nothing is converted to make it fit: the text "9" is no size, the integer 2 no position, and
    // a page item no colour.
    const std::pair<ScriptID, ScriptData> refused[] = {
        {kLabelSizeProperty, Text("9")},
        {kLabelPositionProperty, {2}},
        {kLabelColorProperty, {item_}},
        {kLabelColorProperty, foreignSwatch},
    };
    for (const auto& [property, data] : refused)
        EXPECT_EQ(PutScriptProperty(item_, property, data), kCorvaneScriptError);
    // This one is accepted, yet the record still equals a default one at the end.
    EXPECT_EQ(PutScriptProperty(item_, kLabelPositionProperty, {MakeScriptID("None")}), kSuccess);
    // A property that the object doesn't offer gives kFailure, while one that it offers but can't
    // set to this value gives kCorvaneScriptError.
    EXPECT_EQ(PutScriptProperty(item_, kPrintLabelsProperty, {true}), kFailure);
    EXPECT_EQ(PutScriptProperty(application_, kLabelPrefsProperty, {true}), kCorvaneScriptError);
    EXPECT_EQ(RecordOf(item_), CorvaneLabelRecord());
}

TEST_F(Scripts, SwitchThePrintingOfLabels) {
    const IScript preferences = Child(application_, kLabelPrefsProperty);
    EXPECT_EQ(Get(preferences, kPrintLabelsProperty), ScriptData{false});
    EXPECT_EQ(PutScriptProperty(preferences, kPrintLabelsProperty, {true}), kSuccess);
    EXPECT_EQ(Get(preferences, kPrintLabelsProperty), ScriptData{true});
}

TEST_F(Scripts, ReplaceEachMapByItsWellFormedPairs) {
    const IScript maps = Child(documentObject_, kMetaDataProperty);
    // Worked through: "alone" lacks a value and "no list" is no pair, so both are skipped. The 3
    // is no text, so "a" gets an empty value. The second "b" overwrites the first, which leaves
    // "a" with "" and "b" with "2".
    const ScriptData given = List({List({Text("b"), Text("1")}), List({Text("alone")}), Text("no list"),
                                   List({Text("a"), {3}}), List({Text("b"), Text("2")})});
    for (const ScriptID property :
         {kProductMapProperty, kOrderMapProperty, kPostPressMapProperty, kShortURLMapProperty}) {
        EXPECT_EQ(Get(maps, property), List({}));
        EXPECT_EQ(PutScriptProperty(maps, property, given), kSuccess);
        // Data that is no list at all is refused as a whole and, as the next line shows, leaves
        // the map as it was.
        EXPECT_EQ(PutScriptProperty(maps, property, Text("no list")), kCorvaneScriptError);
        EXPECT_EQ(Get(maps, property), List({List({Text("a"), Text("")}), List({Text("b"), Text("2")})}));
    }
    // An empty list is valid and clears the map. Only the order map loses its entries; the product
    // map keeps both.
    EXPECT_EQ(PutScriptProperty(maps, kOrderMapProperty, List({})), kSuccess);
    EXPECT_TRUE(Query<ICorvaneMetaDataOrderSourceData>(&document_)->GetDataMap().empty());
    EXPECT_THAT(Query<ICorvaneMetaDataSourceData>(&document_)->GetDataMap(),
                ElementsAre(Pair("a", ""), Pair("b", "2")));
}

TEST_F(Scripts, OfAClosedDocumentFailAndLeaveTheNextOneAlone) {
    const UID gold = build_.Spot("Gold", {}).swatch;
    const ScriptData closedGold = SwatchObject(gold);
    const IScript defaults = Child(documentObject_, kLabelDefaultsProperty);
    const IScript maps = Child(documentObject_, kMetaDataProperty);
    // Taken before closing, and afterwards used only as an address for the next document, not to
    // reach the old database.
    const IDataBase* address = &document_.GetDataBase();
    GetSession().GetDocuments().Close(document_);

    // The next document's database takes the address of the closed one. With the equal UIDs
    // asserted below, a stale reference matches a live one in both address and UID, so comparing
    // these two can't tell them apart.
    IDocument& next = NewFrontDocumentAt(address);
    DocumentBuilder build(next);
    const IScript nextItem{kPageItemObject, build.GraphicFrame({10, 10, 50, 50}).GetUIDRef()};
    // Without equal UIDs the stale references would fail merely for naming nothing, and the test
    // would prove little.
    ASSERT_EQ(build.Spot("Gold", {}).swatch, gold);
    ASSERT_EQ(nextItem.object.GetUID(), item_.object.GetUID());
    const IScript nextDocument{kDocumentObject, next.GetUIDRef()};

    const struct {
        const IScript& object;
        ScriptID property;
        ScriptData data;
    } puts[] = {
        {item_, kLabelNameProperty, Text("Stale")},
        {defaults, kLabelNameProperty, Text("Stale")},
        {maps, kProductMapProperty, List({List({Text("Stale"), Text("1")})})},
        // A swatch of the closed document is none of the next one's.
        {nextItem, kLabelColorProperty, closedGold},
    };
    for (const auto& [object, property, data] : puts) EXPECT_NE(PutScriptProperty(object, property, data), kSuccess);
    // The fourth row is left out because its object belongs to the open document; only the value
    // put to it is stale.
    for (const auto& [object, property, data] : std::span(puts).first(3)) {
        ScriptData got;
        EXPECT_NE(GetScriptProperty(object, property, got), kSuccess);
    }
    // A stale put that got through would show here as the name "Stale", a gold colour or an entry
    // in the product map.
    EXPECT_EQ(RecordOf(nextItem), CorvaneLabelRecord());
    EXPECT_EQ(Get(Child(nextDocument, kLabelDefaultsProperty), kLabelNameProperty), Text(""));
    EXPECT_EQ(Get(Child(nextDocument, kMetaDataProperty), kProductMapProperty), List({}));
}

}  // namespace
}  // namespace corvane
