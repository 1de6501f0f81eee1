/*
 * Stores key-value maps and XMP properties in a test document and checks what comes back of them,
 * or that a damaged map is refused. The first test writes each map through a setter and reads it
 * from the saved and reopened document, so a value merely held in memory can't pass. The damage
 * tests pair an entry count with values that don't match it, once in a direct store and otherwise
 * in the text of a saved file. The last one clears XMP by namespace.
 */
#include "labels/metadata/DocDataSource.h"
#include "labels/metadata/XMPCommand.h"
#include "support/LabelTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Key;

using DocumentData = LabelTest;

struct MapAccess {
    ErrorCode (*set)(IDocument&, const MetaDataMap&);
    const MetaDataMap& (*get)(const IDocument&);
};

// One entry per type of the pack, in the order given. The array's size is deduced from the pack,
// so a further source only has to be named in the list below.
template <class... Sources>
constexpr std::array kAccessTo{MapAccess{SetMetaDataMap<Sources>, GetMetaDataMap<Sources>}...};

constexpr auto kMaps =
    kAccessTo<ICorvaneMetaDataSourceData, ICorvaneMetaDataOrderSourceData, ICorvaneMetaDataPostPressSourceData,
              ICorvaneMetaDataShortURLSourceData, ICorvaneMetaDataSpotColorSourceData>;

TEST_F(DocumentData, KeepsItsMapsApartReplacesThemWholeAndSurvivesSaving) {
    // The pair with the empty key has to survive too. The index makes each map differ, so two
    // sources sharing one store would show when read back.
    const auto mapFor = [](int32_t index) { return MetaDataMap{{"", ""}, {"지질", Decimal(index)}}; };
    for (int32_t index = 0; index < Count(kMaps); ++index) {
        // The next map lacks this key, so a setter that merged instead of replacing would leave
        // "gone" behind.
        EXPECT_EQ(kMaps[index].set(document_, {{"gone", "soon"}}), kSuccess);
        EXPECT_EQ(kMaps[index].set(document_, mapFor(index)), kSuccess);
    }
    EXPECT_EQ(SetDocDataSource(document_, R"(C:\a.indd)", {{"b", "2"}, {"a", "1"}}), kSuccess);
    // After the source comes the number of pairs, then key and value in turn. "b" was given first,
    // yet "a" is written first.
    EXPECT_THAT(Bytes(), HasSubstr(R"(["C:\\a.indd", 2, "a", "1", "b", "2"])"));

    const IDocument& opened = SavedAndOpened();
    for (int32_t index = 0; index < Count(kMaps); ++index) EXPECT_EQ(kMaps[index].get(opened), mapFor(index));
    EXPECT_THAT(GetMetaDataMap<ICorvaneDocDataSourceData>(opened), ElementsAre(Key("a"), Key("b")));
}

TEST_F(DocumentData, RefusesAMapThatClaimsMoreEntriesThanItHas) {
    // The count promises INT32_MAX pairs, but a single string follows.
    EXPECT_THAT(document_.SetStoredData({{kCorvaneMetaDataSourceDataImpl, {int64_t{INT32_MAX}, WideString("key")}}}),
                FailsWith("damaged"));
}

TEST_F(DocumentData, AFileWhoseMapDoesNotEndWithItsLastEntryDoesNotOpen) {
    ASSERT_EQ(SetMetaDataMap<ICorvaneMetaDataSourceData>(document_, {{"a", "1"}}), kSuccess);
    const std::string sound = Bytes();
    // The leading 1 counts the pairs. The assertion below guards the loop: if the text were
    // absent, find would give npos and replace would throw.
    const std::string stream = R"("0x1bf419": [1, "a", "1"])";
    ASSERT_THAT(sound, HasSubstr(stream));

    // With a count of 1, the pair "b", "2" is left over after reading; with a count of 2, the
    // values run out after "a", "1".
    const std::pair<const char*, const char*> cases[] = {
        {R"("0x1bf419": [1, "a", "1", "b", "2"])", "it holds more values than its class reads"},
        {R"("0x1bf419": [2, "a", "1"])", "it lacks a value"},
    };
    for (const auto& [damaged, words] : cases) {
        std::string text = sound;
        text.replace(text.find(stream), stream.size(), damaged);
        const auto opened = GetSession().GetDocuments().Open(WriteFile(home_ / "damaged.indd", text));
        EXPECT_THAT(opened,
                    FailsWith(std::string(R"(damaged.indd: data: plug-in data "0x1bf419" is damaged: )") + words));
    }
}

TEST_F(DocumentData, LosesTheXMPOfOneKnownNamespaceOnly) {
    using namespace CorvaneXMPCommand;
    const PMString order = "http://corvane.example/order/";
    const PMString product = "http://corvane.example/product/";
    ASSERT_EQ(RegisterNamespace(document_, order, "order"), kSuccess);
    ASSERT_EQ(RegisterNamespace(document_, product, "product"), kSuccess);
    EXPECT_EQ(SetProperty(document_, order, "order:Price", "10"), kSuccess);
    EXPECT_EQ(SetStructField(document_, order, "URL1", order, "Title", "Card"), kSuccess);
    EXPECT_EQ(SetProperty(document_, product, "Name", "Card"), kSuccess);
    EXPECT_EQ(SetProperty(document_, product, "<no name>", "Card"), kFailure);

    RemoveNamespaceProperties(document_, order, "unknown");
    // Price, URL1 and Name are left; the refused name added nothing, and the unknown prefix
    // removed nothing although its URI is in use.
    EXPECT_EQ(document_.Metadata().Properties().size(), 3);
    // The URI matches in spite of its different case, and the struct goes along with the plain
    // property.
    RemoveNamespaceProperties(document_, "HTTP://corvane.example/ORDER/", "order");
    EXPECT_THAT(document_.Metadata().Properties(), ElementsAre(Key(Field(&XmpPacket::Name::localName, "Name"))));
}

}  // namespace
}  // namespace corvane
