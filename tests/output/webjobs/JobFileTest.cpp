/*
 * Checks how job text in JSON becomes records of labelled items, in the single form from a string
 * and in the array form from a file. Small helpers splice fragments into JSON, and the tests
 * compare items, counts and collected warnings with what each fragment must give. For the array
 * form the records are located in the text first and Fill reads them from the file later, so some
 * tests compare the two passes or change the file in between.
 */
#include <filesystem>
#include <fstream>

#include "output/webjobs/JobFile.h"
#include "support/HostTest.h"

namespace corvane {
namespace {

using namespace testing;

class JobReader : public support::HostTest {
protected:
    /// Of a job file that holds the text, as the loader has read it.
    JobRecords RecordsOf(const std::string& json) {
        auto file = FileReader::Open(support::WriteFile(home_ / "job.txt", json));
        EXPECT_THAT(file, Succeeds());
        // A text that is cut short keeps the records before the cut.
        std::vector<JsonSpan> records;
        // The call is made for the spans it puts into records. Its result is ignored, so a text
        // with a syntax error still yields a JobRecords.
        FindJsonSyntaxError(json, &records);
        return JobRecords(JobText(json), records, std::move(*file));
    }
};

// Both arguments go into the JSON as written, so a caller can pass several items, none, or escapes
// that are left for the reader to decode.
std::string Record(const std::string& items, const std::string& document = "a.indd") {
    return R"({"Document": ")" + document + R"(", "Pages": [{"Page_Self": "7", "Items": [)" + items + "]}]}";
}

LabelObjectMap ReadItems(const std::string& items) {
    return ReadSingleFormatJson(Record(items)).records.at(0).LabelObjects;
}

/// The items of each record that fills a copy, in turn.
std::vector<LabelObjectMap> Filled(const JobRecords& records) {
    std::vector<LabelObjectMap> filled;
    EXPECT_THAT(records.Fill([&](const LabelObjectMap& items) { filled.push_back(items); }), Succeeds());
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
    // Each escape takes six characters in the JSON but three bytes in UTF-8, so 33 of them make 99
    // bytes and just fit.
    for (int32_t i = 0; i < 33; ++i) escaped += R"(\uD55C)";
    EXPECT_EQ(ValueOf("Rectangle_Self", escaped).Length(), 33) << "limits count decoded bytes";
    EXPECT_THAT(warnings_, IsEmpty());

    // These are 100 bytes. The last character would end beyond byte 99 and is dropped whole, which
    // leaves 1 + 32 = 33 characters.
    EXPECT_EQ(ValueOf("Rectangle_Self", "a" + escaped).Length(), 33);
    EXPECT_EQ(ValueOf("TextFrame_Self", std::string(12'000, 'a')).Length(), 10'239);
    // A text's damage is told where it is filled in, with its label.
    for (const char* kind : {"TextFrame_Self", "Rectangle_Self"}) {
        // C8 AB is a valid sequence for U+022B, while B1 and E6 cannot be decoded and give one
        // replacement character each. The loop reads four damaged values but only the picture's
        // two bring a warning.
        EXPECT_EQ(ValueOf(kind, "\xC8\xAB\xB1\xE6"), PMString(u"\x022B\xFFFD\xFFFD")) << kind;
        ValueOf(kind, R"(\ud83d)");
    }
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("cut at 99"), HasSubstr("cut at 10239"), HasSubstr("damaged"),
                                       HasSubstr("damaged")));
}

TEST_F(JobReader, TakesTheFirstItemOfAnIdAndFallsBackOnEmptyKeys) {
    // The string "12" and the number 12 are the same id, so the second item is dropped whole. The
    // empty Value gives way to Label_Value, while Font_Size has a value of its own and beats
    // Label_Font_Size.
    const LabelObjectMap items = ReadItems(R"(
        {"TextFrame_Self": "12", "Value": "", "Label_Value": "first", "Font_Size": 9.5, "Label_Font_Size": "1",
         "Label": "one", "Label": "two", "": "nameless"},
        {"TextFrame_Self": 12, "Value": "second"})");

    ASSERT_THAT(items, ElementsAre(Key(12)));
    EXPECT_EQ(items.at(12).PageId, 7);
    EXPECT_EQ(items.at(12).Value, "first");
    EXPECT_EQ(items.at(12).Font_Size, "9.5");
    EXPECT_EQ(items.at(12).Label, "one") << "the first member of a name counts";
    EXPECT_EQ(items.at(12).Geometry, "") << "a key without a fallback falls back on nothing";
}

TEST_F(JobReader, TakesAWholeNumberOfAnIdAtItsValueHoweverJsonWritesIt) {
    // 21e1 is 210 and 3.0e1 is 30, where a reader that stopped at the first character other than a
    // digit would find 21 and 3. The string "12.0" counts as 12.
    const LabelObjectMap items = ReadSingleFormatJson(R"({"Document": "a.indd", "Pages": [{"Page_Self": 7e0, "Items": [
            {"TextFrame_Self": 21e1, "Value": "not item 21"}, {"Rectangle_Self": 3.0e1}, {"TextFrame_Self": "12.0"}]}]})")
                                     .records.at(0)
                                     .LabelObjects;
    EXPECT_THAT(items, ElementsAre(Key(12), Key(30), Key(210)));
    EXPECT_EQ(items.at(210).PageId, 7);
}

TEST_F(JobReader, OnlyTheSingleFormNeedsTheIdFirst) {
    const std::string item = R"({"Label": "Name", "TextFrame_Self": 12})";
    const std::string json = '[' + Record(item) + ']';
    EXPECT_THAT(Filled(RecordsOf(json)), ElementsAre(ElementsAre(Key(12))));
    EXPECT_THAT(warnings_, IsEmpty());
    EXPECT_THAT(ReadItems(item), ElementsAre(Key(0)));
    EXPECT_THAT(warnings_, SizeIs(1));
}

TEST_F(JobReader, AnArrayTakesItsLastTemplateAndOnlyRecordsWithItems) {
    const std::string item = R"({"Rectangle_Self": 3, "Value": "a.jpg"})";
    const std::string json =
        '[' + Record(item) + ", 5," + Record("") + R"(, {"Pages": 1},)" + Record(item, "b.indd") + ']';
    ASSERT_TRUE(IsCsvFormatJson(json));
    // An empty template in the first record is enough for a no, even though the second record
    // names one.
    EXPECT_FALSE(IsCsvFormatJson('[' + Record(item, "") + ',' + Record(item) + ']'));

    const JobRecords records = RecordsOf(json);
    EXPECT_EQ(records.Document(), "b.indd");
    EXPECT_EQ(records.Count(), 2);
    EXPECT_THAT(warnings_, IsEmpty()) << "a record warns as it is read";
    EXPECT_THAT(Filled(records), SizeIs(2));
    // The bare 5 is not numbered as a record: the first is 1, the one without items is 2, and this
    // one is 3.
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
        const JobRecords records = RecordsOf(json);
        EXPECT_EQ(records.Count(), withItems) << record;
        EXPECT_THAT(Filled(records), SizeIs(withItems)) << record;
    }
}

TEST_F(JobReader, WarnsOfEachRecordOnceWhetherItFillsOrNot) {
    const std::string json = '[' + Record("{}", R"(\ud83d)") + ',' + Record("") + R"(, {"Pages": 1}])";
    const JobRecords records = RecordsOf(json);
    // The second record names a.indd but has no items, so its template does not stand in for the
    // damaged one.
    EXPECT_EQ(records.Document(), "");
    EXPECT_THAT(records.WarnUnlessFilled(), Succeeds());
    EXPECT_THAT(records.WarnUnlessFilled(), Succeeds());
    EXPECT_THAT(warnings_,
                ElementsAre(HasSubstr("record 1: \"Document\" has a damaged"), R"(record 3: "Pages" is no array)"));

    // A new JobRecords has not warned yet, so filling it repeats both warnings, 2 + 2 = 4, and
    // WarnUnlessFilled then adds none.
    const JobRecords filled = RecordsOf(json);
    EXPECT_THAT(Filled(filled), SizeIs(1));
    EXPECT_THAT(filled.WarnUnlessFilled(), Succeeds());
    EXPECT_THAT(warnings_, SizeIs(4));
}

TEST_F(JobReader, ReadsNoMoreOfAJobCutAnywhereThanItsWholeHas) {
    // The brackets inside the string, the nested arrays in Font and the array between the records
    // would mislead a search that merely counts brackets.
    const std::string item = R"({"TextFrame_Self": 12, "Value": "]}]}]", "Font": {"a": [{"b": [1]}]}})";
    const std::string json = '[' + Record(item) + ", [{}], " + Record(item, "b.indd") + ']';
    ASSERT_THAT(Filled(RecordsOf(json)), SizeIs(2));
    for (size_t length = 1; length < json.size(); ++length) {
        const std::string cut = json.substr(0, length);
        const JobRecords records = RecordsOf(cut);
        const std::vector<LabelObjectMap> filled = Filled(records);
        EXPECT_LE(records.Count(), 2) << length;
        EXPECT_LE(Count(filled), records.Count()) << length;
        EXPECT_THAT(filled, Each(SizeIs(1))) << length;
    }
}

TEST_F(JobReader, FailsAtTheFirstRecordThatTheFileNoLongerHoldsAsItWasChecked) {
    const std::string json = '[' + Record(R"({"TextFrame_Self": 1, "Value": "Ann"})") + ", " +
                             Record(R"({"TextFrame_Self": 1, "Value": "Bob"})") + ']';
    const auto offsetOf = [&](const char* bytes) { return static_cast<std::streamoff>(json.find(bytes)); };
    const auto overwrite = [](std::streamoff at, const std::string& bytes) {
        return [=](const IDFile& file) {
            // Opening for input as well as output keeps the rest of the file, where output alone
            // would empty it. The temporary stream closes at the end of the statement, so the
            // bytes are written before Fill reads.
            std::fstream(file.SystemPath(), std::ios::in | std::ios::out | std::ios::binary).seekp(at) << bytes;
        };
    };
    const auto cut = [](std::streamoff at) {
        return [=](const IDFile& file) { std::filesystem::resize_file(file.SystemPath(), at); };
    };
    // Eve is as long as Bob and leaves the JSON valid, so only a comparison with what was checked
    // reveals the change. The overwritten quote lies at byte 85, counted from 0, yet the expected
    // message names byte 1, where record 1 starts after the bracket. A new file under the old name
    // goes unnoticed, because the records keep reading the one they opened.
    const struct {
        const char* change;
        std::function<void(const IDFile&)> apply;
        std::vector<PMString> filled;
        const char* failure;
    } cases[] = {
        {"a value written over", overwrite(offsetOf("Bob"), "Eve"), {"Ann"}, "in record 2 at byte"},
        {"a key's quote written over", overwrite(offsetOf("Value") - 1, "'"), {}, "in record 1 at byte 1"},
        {"cut within the second record", cut(offsetOf("Bob")), {"Ann"}, "in record 2"},
        {"cut behind the records", cut(static_cast<std::streamoff>(json.size()) - 1), {"Ann", "Bob"}, nullptr},
        {"grown",
         [](const IDFile& file) { std::ofstream(file.SystemPath(), std::ios::app) << "[]"; },
         {"Ann", "Bob"},
         nullptr},
        {"replaced under its name",
         [](const IDFile& file) { support::WriteFile(file, "[]"); },
         {"Ann", "Bob"},
         nullptr},
    };
    for (const auto& [change, apply, filled, failure] : cases) {
        const JobRecords records = RecordsOf(json);
        apply(home_ / "job.txt");
        std::vector<PMString> values;
        const Status read = records.Fill([&](const LabelObjectMap& items) { values.push_back(items.at(1).Value); });
        EXPECT_EQ(values, filled) << change;
        if (failure) {
            EXPECT_THAT(read,
                        FailsWith(std::string("job.txt: the job file has changed since it was checked, ") + failure))
                << change;
        } else {
            EXPECT_THAT(read, Succeeds()) << change;
        }
    }
}

TEST_F(JobReader, RefusesAFileThatIsCutAnywhereGoesOnOrIsNoJson) {
    const std::string json = '[' + Record(R"({"TextFrame_Self": 12, "Value": "]}]}]"})") + ']';
    EXPECT_THAT(CheckJobJson("\xEF\xBB\xBF" + json + "\r\n"), Succeeds());
    for (size_t length = 0; length < json.size(); ++length)
        EXPECT_FALSE(CheckJobJson(json.substr(0, length))) << length;
    EXPECT_FALSE(CheckJobJson(json + json));
    EXPECT_FALSE(CheckJobJson(Record(R"({"TextFrame_Self": 12, "Value": "a "quoted" name"})")));
}

TEST_F(JobReader, NamesTheLineAndColumnWhereTheTextStopsBeingJsonAndWhatWasAllowed) {
    // The bracket that opens Pages is character 34, followed by 1 and a comma, so the second comma
    // is character 37.
    EXPECT_THAT(CheckJobJson(R"([{"Document": "a.indd", "Pages": [1,,2]}])"),
                FailsWith("line 1, column 37: the job file is no valid JSON: expected a value"));
    EXPECT_THAT(CheckJobJson("{\"Document\": \"명함.indd\",\n \"Pages\": [} "),
                FailsWith("line 2, column 12: the job file is no valid JSON: expected a value"))
        << "columns count characters";
    EXPECT_THAT(CheckJobJson("\xEF\xBB\xBF\r\n Please print on thick paper."),
                FailsWith("line 2, column 2: the job file is no valid JSON: it must start with '{' or '['"));
}

}  // namespace
}  // namespace corvane
