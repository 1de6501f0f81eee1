#include "output/webjobs/JobFile.h"
#include "support/HostTest.h"

namespace corvane {
namespace {

using namespace testing;

using JobReader = support::HostTest;

std::string Record(const std::string& items, const std::string& document = "a.indd") {
    return R"({"Document": ")" + document + R"(", "Pages": [{"Page_Self": "7", "Items": [)" + items + "]}]}";
}

LabelObjectMap ReadItems(const std::string& items) {
    return ReadSingleFormatJson(Record(items)).records.at(0).LabelObjects;
}

/// The items of each record that fills a copy, in turn.
std::vector<LabelObjectMap> Filled(const JobRecords& records) {
    std::vector<LabelObjectMap> filled;
    records.Fill([&](const LabelObjectMap& items) { filled.push_back(items); });
    return filled;
}

PMString ValueOf(const std::string& idKey, const std::string& written) {
    return ReadItems("{\"" + idKey + R"(": 1, "Value": ")" + written + "\"}").at(1).Value;
}

TEST_F(JobReader, DecodesEscapesEverywhereAndMarkupInTexts) {
    const struct {
        const char* written;
        PMString asText;
        PMString asPicture;
    } cases[] = {
        {R"(\"a\"\\n\/\t)", "\"a\"\\n/\t", "\"a\"\\n/\t"},
        {R"(\uD55C\ud83d\ude00\u0041)", "한😀A", "한😀A"},
        {R"(A<br>B\nC\rD)", "A\rB\rC\rD", "A<br>B\nC\rD"},
        {R"(a\한b\u12 c)", "a\rb\r12 c", R"(a\한b\u12 c)"},
        {"<SD>a<SD> <DD>b<DD> <SD>c<SD>", "‘a’ “b” ‘c’", "<SD>a<SD> <DD>b<DD> <SD>c<SD>"},
    };
    for (const auto& [written, asText, asPicture] : cases) {
        EXPECT_EQ(ValueOf("TextFrame_Self", written), asText);
        EXPECT_EQ(ValueOf("Rectangle_Self", written), asPicture);
    }
    EXPECT_THAT(warnings_, IsEmpty());
}

TEST_F(JobReader, WarnsOfWhatItCutsOrCannotDecode) {
    std::string escaped;
    for (int32_t i = 0; i < 33; ++i) escaped += R"(\uD55C)";
    EXPECT_EQ(ValueOf("Rectangle_Self", escaped).Length(), 33) << "limits count decoded bytes";
    EXPECT_THAT(warnings_, IsEmpty());

    EXPECT_EQ(ValueOf("Rectangle_Self", "a" + escaped).Length(), 33);
    EXPECT_EQ(ValueOf("TextFrame_Self", std::string(12'000, 'a')).Length(), 10'239);
    ValueOf("TextFrame_Self", "\xC8\xAB\xB1\xE6");
    ValueOf("TextFrame_Self", R"(\ud83d)");
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("cut at 99"), HasSubstr("cut at 10239"), HasSubstr("damaged"),
                                       HasSubstr("damaged")));
}

TEST_F(JobReader, TakesTheFirstItemOfAnIdAndFallsBackOnEmptyKeys) {
    const LabelObjectMap items = ReadItems(R"(
        {"TextFrame_Self": "12", "Value": "", "Label_Value": "first", "Font_Size": 9.5, "Label_Font_Size": "1"},
        {"TextFrame_Self": 12, "Value": "second"})");

    ASSERT_THAT(items, ElementsAre(Key(12)));
    EXPECT_EQ(items.at(12).PageId, 7);
    EXPECT_EQ(items.at(12).Value, "first");
    EXPECT_EQ(items.at(12).Font_Size, "9.5");
}

TEST_F(JobReader, OnlyTheSingleFormNeedsTheIdFirst) {
    const std::string item = R"({"Label": "Name", "TextFrame_Self": 12})";
    const std::string json = '[' + Record(item) + ']';
    EXPECT_THAT(Filled(JobRecords(json)), ElementsAre(ElementsAre(Key(12))));
    EXPECT_THAT(warnings_, IsEmpty());
    EXPECT_THAT(ReadItems(item), ElementsAre(Key(0)));
    EXPECT_THAT(warnings_, SizeIs(1));
}

TEST_F(JobReader, AnArrayTakesItsLastTemplateAndOnlyRecordsWithItems) {
    const std::string item = R"({"Rectangle_Self": 3, "Value": "a.jpg"})";
    const std::string json =
        '[' + Record(item) + ", 5," + Record("") + R"(, {"Pages": 1},)" + Record(item, "b.indd") + ']';
    ASSERT_TRUE(IsCsvFormatJson(json));
    EXPECT_FALSE(IsCsvFormatJson('[' + Record(item, "") + ',' + Record(item) + ']'));

    const JobRecords records(json);
    EXPECT_EQ(records.Document(), "b.indd");
    EXPECT_EQ(records.Count(), 2);
    EXPECT_THAT(warnings_, IsEmpty()) << "a record warns as it is read";
    EXPECT_THAT(Filled(records), SizeIs(2));
    EXPECT_THAT(warnings_, ElementsAre(R"(record 3: "Pages" is no array)"));
}

TEST_F(JobReader, CountsTheRecordsWithItemsAsReadingThemFindsThem) {
    const std::string item = R"({"TextFrame_Self": 1})";
    const struct {
        std::string record;
        int32_t withItems;
    } cases[] = {
        {Record(item), 1},
        {Record(R"(1, "a", [{"TextFrame_Self": 1}])"), 0},
        {R"({"Pages": [{"Items": {"TextFrame_Self": 1}}]})", 0},
        {R"({"Pages": [[{"Items": [{}]}], {"Items": []}, {"Items": [2, {}]}]})", 1},
        {R"({"Pages": 1, "Pages": [{"Items": [{}]}]})", 0},
        {R"({"Pa\u0067es": [{"It\u0065ms": [{}]}], "Pages": []})", 1},
        {R"({"Pages": [{"Items": [], "Items": [{}]}]})", 0},
    };
    for (const auto& [record, withItems] : cases) {
        const std::string json = R"([{"Document": "a"}, )" + record + ']';
        const JobRecords records(json);
        EXPECT_EQ(records.Count(), withItems) << record;
        EXPECT_THAT(Filled(records), SizeIs(withItems)) << record;
    }
}

TEST_F(JobReader, WarnsOfEachRecordOnceWhetherItFillsOrNot) {
    const std::string json = '[' + Record("{}", R"(\ud83d)") + ',' + Record("") + R"(, {"Pages": 1}])";
    const JobRecords records(json);
    EXPECT_EQ(records.Document(), "");
    records.WarnUnlessFilled();
    records.WarnUnlessFilled();
    EXPECT_THAT(warnings_,
                ElementsAre(HasSubstr("record 1: \"Document\" has a damaged"), R"(record 3: "Pages" is no array)"));

    const JobRecords filled(json);
    EXPECT_THAT(Filled(filled), SizeIs(1));
    filled.WarnUnlessFilled();
    EXPECT_THAT(warnings_, SizeIs(4));
}

TEST_F(JobReader, ReadsNoMoreOfAJobCutAnywhereThanItsWholeHas) {
    const std::string item = R"({"TextFrame_Self": 12, "Value": "]}]}]", "Font": {"a": [{"b": [1]}]}})";
    const std::string json = '[' + Record(item) + ", [{}], " + Record(item, "b.indd") + ']';
    ASSERT_THAT(Filled(JobRecords(json)), SizeIs(2));
    for (size_t length = 1; length < json.size(); ++length) {
        const std::string cut = json.substr(0, length);
        const JobRecords records(cut);
        const std::vector<LabelObjectMap> filled = Filled(records);
        EXPECT_LE(records.Count(), 2) << length;
        EXPECT_LE(Count(filled), records.Count()) << length;
        EXPECT_THAT(filled, Each(SizeIs(1))) << length;
    }
}

TEST_F(JobReader, RefusesAFileThatIsCutAnywhereGoesOnOrIsNoJson) {
    const std::string json = '[' + Record(R"({"TextFrame_Self": 12, "Value": "]}]}]"})") + ']';
    EXPECT_THAT(CheckJobJson("\xEF\xBB\xBF" + json + "\r\n"), Succeeds());
    for (size_t length = 0; length < json.size(); ++length)
        EXPECT_FALSE(CheckJobJson(json.substr(0, length))) << length;
    EXPECT_FALSE(CheckJobJson(json + json));
    EXPECT_THAT(CheckJobJson(R"([{"Document": "a.indd", "Pages": [1,,2]}])"), FailsWith("at or before byte 36"));
    EXPECT_FALSE(CheckJobJson(Record(R"({"TextFrame_Self": 12, "Value": "a "quoted" name"})")));
}

}  // namespace
}  // namespace corvane
