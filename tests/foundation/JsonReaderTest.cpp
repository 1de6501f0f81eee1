/*
 * Checks the two ways of looking at JSON: queries, which take a value out of a text leniently, and
 * the syntax check, which names the first offending byte. A query is a path of steps such as
 * "{'key'" and "[index", and its result is an element with type, error, raw text and element
 * count. Further tests step through containers by hand, cut texts short and nest them deeply,
 * since the reader must stay within its text. The last test covers reading files and copying text
 * into a buffer.
 */
#include <array>

#include "foundation/JsonReader.h"
#include "foundation/JsonText.h"
#include "support/HostTest.h"

namespace corvane {
namespace {

using enum JsonType;
using enum JsonError;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::StrEq;

TEST(JsonReader, AnswersQueries) {
    // Text is returned raw, with escapes left in place. In the second row the "b" inside "a" is
    // not mistaken for the outer one, the brace within the string ends nothing, and the first of
    // two equal keys wins, so the answer is true. A step like "{1" gives the name of the member at
    // that index, counted from 0.
    const struct {
        const char* json;
        const char* query;
        JsonType type;
        JsonError error;
        std::string_view text = "";
        int32_t elements = 0;
    } cases[] = {
        {R"({"a": 1, "b": "x\"y"})", "{'b'", kString, kNone, R"(x\"y)", 1},
        {R"({"a": {"b": "}"}, "b": true, "b": 2})", " { 'b' ", kBool, kNone, "true", 1},
        {R"({"t": [{}, {"이름": null}]})", "{'t'[1{'이름'", kNull, kNone, "null", 1},
        {"\xEF\xBB\xBF[10, -2.5e3]", "[1", kNumber, kNone, "-2.5e3", 1},
        {R"([{"a": 7}])", "[{'a'", kNumber, kNone, "7", 1},
        {R"({"x": {}, "y": 1})", "{1", kKey, kNone, "y", 1},
        {R"( {"a": [1, 2], "b": 3} )", "", kObject, kNone, R"({"a": [1, 2], "b": 3})", 2},
        {"{}", "", kObject, kNone, "{}"},
        {"[ ]", "", kArray, kNone, "[ ]"},
        // A container that breaks off keeps what it had.
        {"[1,2;", "", kArray, kExpectedCommaInArray, "[1,2;", 2},
        {R"({"a":1,})", "", kObject, kExpectedKey, R"({"a":1,)", 1},
        // These two report what stood there.
        {R"({"a": 1})", "{'a'{'b'", kNumber, kQueryMismatch},
        {R"({"a": 1})", "{a", kObject, kBadQueryKey},
        {"?", "", kError, kBadValue},
        {"{'a': 1}", "{'a'", kError, kExpectedKey},
        {R"({"a" 1})", "{'a'", kError, kExpectedColon},
        {R"({"a": 1})", "{'A'", kError, kKeyNotFound},
        {"{}", "{'a'", kError, kKeyNotFound},
        {R"({"a": 1 "b": 2})", "{'b'", kError, kExpectedCommaInObject},
        {"1", "1", kError, kValueBeforeEndOfQuery},
        {"", "", kError, kUnexpectedCharacter},
        {"[1 2]", "[1", kError, kExpectedCommaInArray},
        {"[1, 2]", "[99999999999", kError, kElementNotFound},
        {"[]", "[0", kError, kElementNotFound},
        {R"({"x": 1})", "{1", kError, kKeyIndexNotFound},
        {R"("open\)", "", kError, kNone},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(std::string(expected.json) + " ? " + expected.query);
        JsonElement element;
        JsonRead(expected.json, expected.query, element);
        // Names are compared instead of numbers so that a failed row can be read.
        EXPECT_STREQ(JsonTypeName(element.dataType), JsonTypeName(expected.type));
        EXPECT_STREQ(JsonErrorText(element.error), JsonErrorText(expected.error));
        EXPECT_EQ(element.Text(), expected.text);
        EXPECT_EQ(element.elements, expected.elements);
    }
}

TEST(JsonReader, TakesIndicesFromParametersAndCopiesWholeCharacters) {
    const char* json = R"([[], ["a", "b", "가나다"]])";
    const std::array<int32_t, 2> parameters = {1, 2};
    // The text has 9 bytes in three characters. Eight bytes of room hold two of them and the
    // terminator, while the result still tells the full length of 9.
    char text[8] = "old";

    EXPECT_EQ(JsonReadString(json, "[*[*", text, sizeof text, parameters), 9);
    EXPECT_STREQ(text, "가나");
    // Without parameters each "*" counts as 0, which leads into the empty first array. Nothing is
    // found, and the old text in the buffer is cleared.
    EXPECT_EQ(JsonReadString(json, "[*[*", text, sizeof text), 0);
    EXPECT_STREQ(text, "");
}

TEST(JsonReader, NamesTheMemberOfTheFirstParameterAndReadsNoParameterBeyondTheLast) {
    const char* json = R"({"a": [{"u": 0, "v": 0}, {"v": 1, "w": 1}], "b": [[1, 2], [3, 4]]})";
    // "{*" takes the first parameter, not the next: with 1, 0, 7 the first query picks element 1
    // and then the member at index 1, "w", where the next parameter would give "v". An array step
    // behind the end of the parameters uses 0, so "{'b'[*[*" with just the 1 gives b[1][0], which
    // is 3.
    const std::array<int32_t, 3> parameters = {1, 0, 7};
    const struct {
        const char* query;
        std::span<const int32_t> parameters;
        std::string_view text;
    } cases[] = {
        {"{'a'[*{*", parameters, "w"},  {"{'a'[*{*", std::span(parameters).first(1), "w"},
        {"{'a'[*[*{*", parameters, ""}, {"{'b'[*[*", std::span(parameters).first(1), "3"},
        {"{'b'[*[*", {}, "1"},          {"{*", {}, "a"},
    };
    for (const auto& [query, given, text] : cases) {
        JsonElement element;
        JsonReadParam(json, query, element, given);
        EXPECT_EQ(element.Text(), text) << query << " with " << given.size();
    }
}

TEST(JsonReader, StepsThroughAnArray) {
    std::vector<std::string_view> texts;
    JsonElement element;
    // Each step returns the position to hand to the next one. The bracket inside the string must
    // not end the array.
    const char* position = R"([1, [2, 3], "]" ] )";
    while (position = JsonReadArrayStep(position, element), element.error == kNone) texts.push_back(element.Text());
    EXPECT_THAT(texts, ElementsAre("1", "[2, 3]", "]"));
    EXPECT_EQ(element.error, kEndOfArray);
    // At the end the position rests on the closing bracket and does not move past it.
    EXPECT_STREQ(position, "] ");

    JsonReadArrayStep("[]", element);
    EXPECT_EQ(element.error, kEndOfArray);
    // An object is not taken for an empty array, so the error differs from the one at a regular
    // end.
    JsonReadArrayStep("{}", element);
    EXPECT_EQ(element.error, kExpectedCommaInArray);
}

TEST(JsonReader, EntersArraysAndObjectsAndLeavesEachValueToWhoReadsIt) {
    JsonElement element;
    const char* array = " [ {\"a\": 1} ,\n 2 3]";
    // Entering stops in front of the value without reading it. The caller must read the value with
    // JsonRead and go on from the position that returns.
    const JsonEntry first = JsonEnterArrayElement(array);
    ASSERT_TRUE(first.found);
    EXPECT_STREQ(first.position, "{\"a\": 1} ,\n 2 3]");
    const JsonEntry member = JsonEnterObjectMember(first.position);
    EXPECT_THAT(member, FieldsAre(true, StrEq("1} ,\n 2 3]"), "a"));
    // Behind the last member nothing is found, and the position stays on the closing brace.
    const JsonEntry behindMember = JsonEnterObjectMember(JsonRead(member.position, "", element));
    EXPECT_THAT(behindMember, FieldsAre(false, StrEq("} ,\n 2 3]"), ""));
    // The caller steps over the brace itself, hence the + 1.
    const JsonEntry second = JsonEnterArrayElement(behindMember.position + 1);
    EXPECT_THAT(second, FieldsAre(true, StrEq("2 3]"), ""));
    EXPECT_THAT(JsonEnterArrayElement(JsonRead(second.position, "", element)), FieldsAre(false, StrEq("3]"), ""))
        << "3 is not behind a comma";
    for (const char* empty : {"[]", "[ ] ", "{}", ""}) EXPECT_FALSE(JsonEnterArrayElement(empty).found) << empty;
    EXPECT_FALSE(JsonEnterObjectMember(R"({"a" 1})").found);
}

TEST(JsonReader, StopsAtTheEndOfATextThatIsCutAnywhere) {
    const std::string whole = R"({"a\\": [1, "x\"y", {"b": [true]}], "c": "\\"})";
    for (size_t length = 0; length < whole.size(); ++length) {
        // The text behind the terminator would complete the JSON, so a reader that runs past the
        // cut would find something there and return a position beyond the permitted length.
        const std::string cut = whole.substr(0, length) + '\0' + R"("]}]}, "c": 1})";
        for (const char* query : {"", "{'c'", R"({'a\\'[2{'b'[0)", "{5"}) {
            JsonElement element;
            EXPECT_LE(JsonRead(cut.c_str(), query, element) - cut.c_str(), length) << length << query;
        }
    }
}

TEST(JsonReader, RefusesEndlessNesting) {
    // The inner arrays are followed by a 5, which "[1" can reach only by skipping them. The text
    // is a temporary that ends with the statement, so type and error are returned but not the
    // element's text.
    const auto read = [](size_t depth, const char* query) {
        JsonElement element;
        JsonRead(("[" + std::string(depth, '[') + std::string(depth, ']') + ", 5]").c_str(), query, element);
        return std::pair(element.dataType, element.error);
    };
    EXPECT_EQ(read(100, "[1"), std::pair(kNumber, kNone));
    // Skipping a value and reading it whole must both give up with an error here instead of
    // exhausting the stack.
    EXPECT_EQ(read(1'000'000, "[1"), std::pair(kError, kBadValue));
    EXPECT_EQ(read(1'000'000, ""), std::pair(kError, kBadValue));
}

TEST(JsonReader, TheSyntaxCheckRefusesWhatJsonRefusesWhereQueriesAreLenient) {
    constexpr auto kValid = std::nullopt;
    const struct {
        std::string text;
        // The offset in bytes of the first character that cannot stand there, or the length of the
        // text if it ends too soon: "1.2.3" fails at 3, the second point, and "1." at 2. Nesting
        // is refused at offset 256, the 257th bracket.
        std::optional<size_t> error;
        /// What the check says is allowed there, where the row tells.
        std::string_view expected = {};
    } cases[] = {
        {"\xEF\xBB\xBF [-0.5e+3, 0, 1E2, true, false, null] \r\n", kValid},
        {R"({"a": {"b": [{}, []]}, "":"\"\\\/\b\f\n\r\t\u00E9 한 )"
         "\xC8\"}",
         kValid},
        {"", 0, "a value"},
        {" ", 1},
        {"nonsense", 0},
        {"-", 1},
        {"1.2.3", 3},
        {"01", 1},
        {"1.", 2},
        {".5", 0},
        {"+1", 0},
        {"1e", 2, "a digit"},
        {"[1,,2]", 3},
        {"[1,]", 3, "a value"},
        {"[1 2]", 3, "',' or ']'"},
        {R"({"a": tru})", 6},
        {R"({"a": 1,})", 8, "a key in double quotes"},
        {R"({'a': 1})", 1},
        {R"({"a" 1})", 5, "':'"},
        {R"(["a\x"])", 4},
        {R"(["\u12G4"])", 6, R"(an escape: \" \\ \/ \b \f \n \r \t or \u and four hexadecimal digits)"},
        {"[\"a\tb\"]", 3, "no control character within a string"},
        {R"(["open)", 6, "the string's closing '\"'"},
        {"[1] [2]", 4, "nothing behind the value"},
        {"[1]\xC2\xA0", 3},
        {std::string(1'000'000, '['), 256, "no deeper nesting"},
    };
    for (const auto& [text, error, expected] : cases) {
        const auto found = FindJsonSyntaxError(text);
        EXPECT_EQ(found ? std::optional(found->offset) : std::nullopt, error) << text.substr(0, 60);
        // Rows without a wording check the offset alone.
        if (!expected.empty() && found) {
            EXPECT_EQ(found->expected, expected) << text.substr(0, 60);
        }
    }

    JsonElement element;
    // The same malformed number that the check refuses does not stop a query from reaching the
    // element behind it.
    JsonRead("[1.2.3, tru]", "[1", element);
    EXPECT_EQ(element.Text(), "tru") << "a query takes numbers and words as they stand";
}

TEST(JsonReader, TheSyntaxCheckTellsWhereTheElementsOfARootArrayLie) {
    std::vector<JsonSpan> elements;
    // Offsets count from the start of the whole text, including the leading space: "1" lies at 2,
    // and the object at 5 with a length of 13. Spaces around an element belong to neither.
    const std::string_view array = R"( [1, {"a": [2, 3]} ,"x"] )";
    EXPECT_EQ(FindJsonSyntaxError(array, &elements), std::nullopt);
    std::vector<std::string_view> texts;
    texts.reserve(elements.size());
    for (const auto& [offset, length] : elements) texts.push_back(array.substr(offset, length));
    EXPECT_THAT(texts, ElementsAre("1", R"({"a": [2, 3]})", R"("x")")) << "only the root's elements";
}

TEST(JsonText, AppendsFilesAndCopiesTexts) {
    const support::TemporaryFolder folder;
    PMString text = "kept ";
    // A file that cannot be found gives false and leaves the text alone, whereas an empty file is
    // a success that adds nothing.
    EXPECT_FALSE(ReadUtf8FileToString(folder / "missing", text));
    EXPECT_TRUE(ReadUtf8FileToString(support::WriteFile(folder / "empty", ""), text));
    EXPECT_TRUE(ReadUtf8FileToString(support::WriteFile(folder / "korean", "명함"), text));
    EXPECT_EQ(text, "kept 명함");

    JsonTextBuffer buffer;
    // The returned length leaves out the terminator, which the copy nevertheless has.
    EXPECT_EQ(CorvaneModelJsonParser::CopyToBuffer("[1]", buffer), 3u);
    EXPECT_STREQ(buffer.data.get(), "[1]");
    CorvaneModelJsonParser::FreeBuffer(buffer);
    // Freeing resets both the length and the pointer, so the buffer reads as empty afterwards.
    EXPECT_TRUE(buffer.length == 0 && !buffer.data);
}

}  // namespace
}  // namespace corvane
