/*
 * Reads values out of JSON text in place, without building a tree, and checks such text strictly
 * on request. A Reader moves one cursor through the JSON and another through a query: parts that
 * the query does not name are skipped, and the element it arrives at is returned as a view into
 * the caller's text, which must therefore outlive it. The step functions walk an array or object
 * one entry at a time, each call starting where the last one stopped. Reader is lenient about
 * spelling, while SyntaxChecker holds to the grammar and reports where it breaks and what was
 * expected there.
 */
#include "foundation/JsonReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "host/core/Strings.h"

namespace corvane {
namespace {

using Type = JsonType;

/// The reader descends once for each level, and its texts come from outside.
constexpr int32_t kMaxDepth = 256;

// Counts every value that a Reader enters, skipped and nested ones included. It is never set back,
// so a cost is measured as the difference between two readings on the same thread.
thread_local int64_t valuesPassed = 0;

// Indexed by the number of the JsonType, so the order here must follow that enumeration.
constexpr const char* kTypeNames[] = {"Error",      "Object", "Array", "String", "Number", "Bool", "null",
                                      "Object key", "colon",  "eol",   "comma",  "}",      "]",    "* parameter"};

// Indexed by the number of the JsonError, and so bound to its order in the same way.
constexpr const char* kErrorTexts[] = {
    "Ok",
    "JSON does not match Query",
    "Error reading JSON value",
    "Expected \"key\"",
    "Expected ':'",
    "Object key not found",
    "Expected ',' in object",
    "Terminal value found before end of query",
    "Unexpected character",
    "Expected ',' in array",
    "Array element not found (bad index)",
    "Object key not found (bad index)",
    "Bad object key",
    "End of array found",
    "End of object found",
};

/// Bytes beyond ASCII count as white space between tokens, which also passes over a byte-order mark.
bool IsSkippable(char byte) {
    // As a signed char, a byte from 0x80 up is negative and so passes the comparison. NUL is
    // excluded because it ends the text, and skipping it would run past the end.
    return byte != '\0' && static_cast<signed char>(byte) <= ' ';
}

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

// The first byte alone decides. Reader does not check how the rest of a word or number is spelled;
// SyntaxChecker does. Single quotes are there for the names in queries.
Type TokenStartingWith(char byte) {
    switch (byte) {
        case '\0': return Type::kEnd;
        case '"':
        case '\'': return Type::kString;
        case '{': return Type::kObject;
        case '[': return Type::kArray;
        case '}': return Type::kObjectEnd;
        case ']': return Type::kArrayEnd;
        case 't':
        case 'f': return Type::kBool;
        case 'n': return Type::kNull;
        case ':': return Type::kColon;
        case ',': return Type::kComma;
        case '*': return Type::kParameter;
        default: return IsDigit(byte) || byte == '-' ? Type::kNumber : Type::kError;
    }
}

/// A position in a JSON text or a query. It never moves past the NUL.
struct Cursor {
    const char* position;

    // Moves over white space but not over the token, so calling it again gives the same answer.
    Type Peek() {
        while (IsSkippable(*position)) ++position;
        return TokenStartingWith(*position);
    }

    // Even when it refuses, the white space before the token has been passed.
    bool Accept(char punctuation) {
        Peek();
        if (*position != punctuation) return false;
        ++position;
        return true;
    }

    /// The text between the quotes; none when either is missing.
    std::optional<std::string_view> TakeQuoted(char quote) {
        if (!Accept(quote)) return std::nullopt;
        for (const char* start = position; *position != '\0'; ++position) {
            // The view ends before the closing quote, while the cursor moves behind it. Escapes
            // stay in the text as they were written.
            if (*position == quote) return std::string_view(start, position++);
            // Passes the escaped byte too, so that \" does not end the text. A backslash right
            // before the NUL is not allowed to carry the cursor over it.
            if (*position == '\\' && position[1] != '\0') ++position;
        }
        return std::nullopt;
    }

    // Takes a number or literal up to white space, a comma or a closing bracket, so "12]" gives
    // "12" and leaves the bracket for the container.
    std::string_view TakeWord() {
        const char* start = position;
        while (*position != '\0' && !IsSkippable(*position) && *position != ',' && *position != '}' &&
               *position != ']') {
            ++position;
        }
        return {start, position};
    }

    int32_t TakeDigits() {
        int64_t number = 0;
        for (Peek(); IsDigit(*position); ++position) {
            // Capping at each digit keeps the 64-bit product from overflowing, however many digits
            // follow. Without any digit the result is 0.
            number = std::min<int64_t>(number * 10 + (*position - '0'), INT32_MAX);
        }
        return static_cast<int32_t>(number);
    }
};

JsonElement Found(Type type, std::string_view text, int32_t elements = 1, JsonError error = JsonError::kNone) {
    return {type, elements, static_cast<int32_t>(text.size()), text.data(), error};
}

/// Walks a JSON text and a query together.
class Reader {
public:
    Reader(const char* json, std::span<const int32_t> parameters) : json_{json}, parameters_(parameters) {}

    const char* Read(const char* query, JsonElement& out) {
        out = Select(Cursor{query});
        // Skipped values drop their errors, so a walk could otherwise end with a misleading one,
        // such as a missing comma.
        if (tooDeep_) out = Failure(JsonError::kBadValue);
        return json_.position;
    }

private:
    // An empty element that points to where reading stopped, which lets the caller locate the
    // problem.
    JsonElement Failure(JsonError error, Type type = Type::kError) const { return {type, 0, 0, json_.position, error}; }

    // The query is passed by value, so each level goes on from its own copy, while the JSON cursor
    // is shared by all levels. Once the depth limit is hit, every further call fails without
    // moving, and the walks above it end at their next punctuation.
    JsonElement Select(Cursor query) {
        tooDeep_ = tooDeep_ || depth_ == kMaxDepth;
        if (tooDeep_) return Failure(JsonError::kBadValue);
        ++valuesPassed;
        ++depth_;
        const JsonElement element = SelectHere(query);
        --depth_;
        return element;
    }

    // An empty query reads the value whole, which leaves the cursor behind it. The result is
    // dropped, and a broken value shows up when the container then misses its comma or closing
    // bracket.
    void SkipValue() { Select(Cursor{""}); }

    // Each step of a query opens a container of the same kind as the JSON at that point, and the
    // query has no closing brackets. In {"a":[5,7]}, the query {'a'[1 enters the object, goes to
    // the value of "a", skips 5 and returns 7.
    JsonElement SelectHere(Cursor query) {
        const Type token = json_.Peek();
        const bool whole = query.Peek() == Type::kEnd;
        // The failure carries the type that was found, so the caller can tell what stood there
        // instead.
        if (!whole && query.Peek() != token) return Failure(JsonError::kQueryMismatch, token);

        switch (token) {
            case Type::kObject: return whole ? ReadObject() : SelectInObject(query);
            case Type::kArray: return whole ? ReadArray() : SelectInArray(query);
            case Type::kString:
            case Type::kNumber:
            case Type::kBool:
            case Type::kNull: {
                const JsonElement scalar = ReadScalar(token);
                // A scalar has nothing inside it, so a query that still goes on cannot be met.
                return whole ? scalar : Failure(JsonError::kValueBeforeEndOfQuery);
            }
            case Type::kError: return Failure(JsonError::kBadValue);
            // Reached at the end of the text and at punctuation where a value should start, so an
            // empty text ends here too.
            default: return Failure(JsonError::kUnexpectedCharacter);
        }
    }

    JsonElement ReadScalar(Type type) {
        if (type != Type::kString) return Found(type, json_.TakeWord());
        const auto text = json_.TakeQuoted('"');
        return text ? Found(type, *text) : Failure(JsonError::kNone);
    }

    /// Calls `isWanted(name, index)` for each member, and stops behind the first name that is. Then the result is that
    /// key, and otherwise the whole object.
    template <class Predicate>
    JsonElement WalkObject(Predicate isWanted) {
        // The cursor must be on the opening brace, where the Peek in SelectHere has left it.
        const char* start = json_.position++;
        int32_t count = 0;
        // Takes the cursor as it is at the moment of the call, so that a broken object is returned
        // up to the point where reading stopped.
        const auto object = [&](JsonError error) {
            return Found(Type::kObject, {start, json_.position}, count, error);
        };

        if (json_.Accept('}')) return object(JsonError::kNone);
        do {
            const auto name = json_.TakeQuoted('"');
            if (!name) return object(JsonError::kExpectedKey);
            // The cursor is left before the colon. A caller that wants the value has to accept the
            // colon first.
            if (isWanted(*name, count)) return Found(Type::kKey, *name);
            if (!json_.Accept(':')) return object(JsonError::kExpectedColon);
            SkipValue();
            ++count;
        } while (json_.Accept(','));
        // A comma must be followed by another name, so {"a":1,} ends with kExpectedKey rather than
        // here.
        return object(json_.Accept('}') ? JsonError::kNone : JsonError::kExpectedCommaInObject);
    }

    JsonElement ReadObject() {
        return WalkObject([](std::string_view, int32_t) { return false; });
    }

    JsonElement SelectInObject(Cursor query) {
        query.Accept('{');
        // With "*" or a number, the result is the name of the member at that index, counted from
        // 0, and not its value. Whatever follows in the query is not looked at.
        if (query.Accept('*')) return SelectKey(Parameter(0));
        if (query.Peek() == Type::kNumber) return SelectKey(query.TakeDigits());

        const auto wanted = query.TakeQuoted('\'');
        if (!wanted) return Failure(JsonError::kBadQueryKey, Type::kObject);

        // Names are compared byte by byte as written, without decoding escapes. Of duplicate names
        // the first wins.
        const JsonElement key = WalkObject([&](std::string_view name, int32_t) { return name == *wanted; });
        // An error met on the way says more than "not found", because the name might stand behind
        // the broken part.
        if (!key.Is(Type::kKey)) return Failure(key.error == JsonError::kNone ? JsonError::kKeyNotFound : key.error);
        return json_.Accept(':') ? Select(query) : Failure(JsonError::kExpectedColon);
    }

    JsonElement SelectKey(int32_t wanted) {
        const JsonElement key = WalkObject([&](std::string_view, int32_t index) { return index == wanted; });
        return key.Is(Type::kKey) ? key : Failure(JsonError::kKeyIndexNotFound);
    }

    JsonElement ReadArray() {
        const char* start = json_.position++;
        int32_t count = 0;
        // Tested before the loop, which would count an empty array as having one element.
        if (json_.Peek() != Type::kArrayEnd) {
            do {
                SkipValue();
                ++count;
            } while (json_.Accept(','));
        }
        const JsonError error = json_.Accept(']') ? JsonError::kNone : JsonError::kExpectedCommaInArray;
        return Found(Type::kArray, {start, json_.position}, count, error);
    }

    JsonElement SelectInArray(Cursor query) {
        query.Accept('[');
        json_.Accept('[');
        const int32_t index = TakeIndex(query);
        // A parameter can be negative, unlike digits in the query, and then names no element. An
        // empty array has none for any index.
        if (index < 0 || json_.Accept(']')) return Failure(JsonError::kElementNotFound);

        // For index 2 in [5,7,9], this passes 5 and 7 with their commas and stops before 9. In
        // [5,7] the bracket behind 7 ends the search with kElementNotFound.
        for (int32_t skipped = 0; skipped < index; ++skipped) {
            SkipValue();
            if (json_.Accept(']')) return Failure(JsonError::kElementNotFound);
            if (!json_.Accept(',')) return Failure(JsonError::kExpectedCommaInArray);
        }
        return Select(query);
    }

    /// Each "[*" takes the next parameter, while "{*" always takes the first.
    int32_t TakeIndex(Cursor& query) { return query.Accept('*') ? Parameter(nextParameter_++) : query.TakeDigits(); }

    /// Nothing is read beyond the caller's parameters.
    int32_t Parameter(size_t index) const { return index < parameters_.size() ? parameters_[index] : 0; }

    Cursor json_;
    std::span<const int32_t> parameters_;
    size_t nextParameter_ = 0;
    int32_t depth_ = 0;
    /// Errors within a skipped value are passed over, but this one must reach the caller.
    bool tooDeep_ = false;
};

/// Follows the grammar of JSON, one byte at a time, and stops at the first that breaks it, knowing what would have been
/// allowed there.
class SyntaxChecker {
public:
    SyntaxChecker(std::string_view text, std::vector<JsonSpan>* rootElements)
        : text_(text), rootElements_(rootElements) {}

    std::optional<JsonSyntaxError> Check() {
        // A byte-order mark is passed but still counted, so reported positions are offsets into
        // the text as given.
        if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
        const bool valid = Value(0) && (SkipSpace(), at_ == text_.size() || Fail("nothing behind the value"));
        return valid ? std::nullopt : std::optional(JsonSyntaxError{at_, expected_});
    }

private:
    // Gives NUL at the end, so the text needs no terminator. Where a NUL byte within the text
    // matters, at_ has to be compared with the size.
    char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool Take(char wanted) { return Next() == wanted && (++at_, true); }
    // Only the four characters that JSON allows, unlike the wider rule that Reader uses.
    void SkipSpace() {
        while (Next() == ' ' || Next() == '\t' || Next() == '\n' || Next() == '\r') ++at_;
    }
    bool Digits() {
        const size_t start = at_;
        while (IsDigit(Next())) ++at_;
        return at_ > start || Fail("a digit");
    }
    // Returns false so that it can close a condition with ||. It leaves at_ alone, which is why
    // the error's position is the byte that did not fit.
    bool Fail(const char* expected) {
        expected_ = expected;
        return false;
    }

    bool Value(int32_t depth) {
        SkipSpace();
        // The same limit as in Reader: the outermost value has depth 0, and 256 levels are
        // accepted.
        if (depth == kMaxDepth) return Fail("no deeper nesting");
        switch (Next()) {
            case '{': return Container(depth, '}', true);
            case '[': return Container(depth, ']', false);
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            // Also takes any byte that starts no value, and Number then reports that a value was
            // expected.
            default: return Number();
        }
    }

    bool Container(int32_t depth, char end, bool isObject) {
        ++at_;
        SkipSpace();
        // The only place where a closing bracket may follow directly. After a comma a value or key
        // is required, so [1,] fails at the bracket.
        if (Take(end)) return true;
        do {
            SkipSpace();
            if (isObject && !Key()) return false;
            const size_t start = at_;
            if (!Value(depth + 1)) return false;
            // Records only the elements of an outermost array, without the white space around
            // them: [1, "a"] gives offset 1 with length 1 and offset 4 with length 3. Elements
            // recorded before a later error stay in the list.
            if (depth == 0 && !isObject && rootElements_) rootElements_->push_back({start, at_ - start});
            SkipSpace();
        } while (Take(','));
        return Take(end) || Fail(isObject ? "',' or '}'" : "',' or ']'");
    }

    bool Key() {
        if (Next() != '"') return Fail("a key in double quotes");
        if (!String()) return false;
        SkipSpace();
        return Take(':') || Fail("':'");
    }

    bool String() {
        if (!Take('"')) return Fail("a value");
        // Each round handles one run of plain characters and the escape behind it. The increment
        // passes the last byte of the escape, where Escape stops.
        for (;; ++at_) {
            PassPlainCharacters();
            const char byte = Next();
            if (byte == '"') return Take('"');
            // Must come before the test for control characters, since Next gives NUL at the end
            // and would be taken for one.
            if (at_ == text_.size()) return Fail("the string's closing '\"'");
            if (static_cast<unsigned char>(byte) < 0x20) return Fail("no control character within a string");
            if (!Escape()) return false;
        }
    }

    /// Strings are most of a text, and most of their bytes need no more than a look into a table.
    void PassPlainCharacters() {
        // Built at compile time. Bytes from 0x80 up are plain, so the encoding of other characters
        // is not examined.
        static constexpr auto kIsPlain = [] {
            std::array<bool, 256> plain{};
            for (size_t byte = 0x20; byte < plain.size(); ++byte) plain[byte] = byte != '"' && byte != '\\';
            return plain;
        }();
        const auto isPlain = [](char byte) { return kIsPlain[static_cast<unsigned char>(byte)]; };
        at_ = static_cast<size_t>(std::find_if_not(text_.begin() + static_cast<ptrdiff_t>(at_), text_.end(), isPlain) -
                                  text_.begin());
    }

    /// At the backslash; stays on the escape's last byte.
    bool Escape() {
        ++at_;
        // At the end of the text Next gives NUL, which is not in this list, so a lone backslash
        // fails below.
        if (std::string_view("\"\\/bfnrt").find(Next()) != std::string_view::npos) return true;
        constexpr const char* kEscapes = R"(an escape: \" \\ \/ \b \f \n \r \t or \u and four hexadecimal digits)";
        if (Next() != 'u') return Fail(kEscapes);
        for (int32_t i = 0; i < 4; ++i) {
            // Steps before it tests, so the loop ends on the fourth digit and a failure points to
            // the byte that is no hexadecimal digit.
            ++at_;
            if (!std::isxdigit(static_cast<unsigned char>(Next()))) return Fail(kEscapes);
        }
        return true;
    }

    bool Word(std::string_view word) {
        // On a mismatch the position stays on the word's first letter. What follows a matching
        // word is left to the caller, so "truex" fails at the x.
        if (text_.substr(at_, word.size()) != word) return Fail("a value");
        at_ += word.size();
        return true;
    }

    bool Number() {
        const bool isNegative = Take('-');
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller rejects
        // the 1. After a minus sign a digit is expected, otherwise a value as such.
        if (!Take('0') && !((IsDigit(Next()) || isNegative) ? Digits() : Fail("a value"))) return false;
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            // At most one sign is taken, so "1e+-5" fails at the minus.
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    std::string_view text_;
    std::vector<JsonSpan>* rootElements_;
    size_t at_ = 0;
    const char* expected_ = "";
};

}  // namespace

int64_t JsonValuesPassed() {
    return valuesPassed;
}

const char* JsonTypeName(JsonType type) {
    return kTypeNames[static_cast<size_t>(type)];
}

const char* JsonErrorText(JsonError error) {
    return kErrorTexts[static_cast<size_t>(error)];
}

const char* JsonRead(const char* json, const char* query, JsonElement& out) {
    // Without parameters, a "*" in the query counts as index 0.
    return JsonReadParam(json, query, out, {});
}

const char* JsonReadParam(const char* json, const char* query, JsonElement& out, std::span<const int32_t> queryParams) {
    return Reader(json, queryParams).Read(query, out);
}

int32_t JsonReadString(const char* json, const char* query, char* dest, int32_t destLen,
                       std::span<const int32_t> queryParams) {
    JsonElement element;
    JsonReadParam(json, query, element, queryParams);
    // destLen includes the terminating NUL, so 4 leaves room for 3 bytes of text. With 0 or less,
    // dest is not touched.
    if (destLen > 0) *std::ranges::copy(host::CutUTF8(element.Text(), static_cast<size_t>(destLen) - 1), dest).out = 0;
    // The length of the whole text and not of the copy, so a result of destLen or more tells the
    // caller that the text was cut.
    return element.bytelen;
}

std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text, std::vector<JsonSpan>* rootElements) {
    return SyntaxChecker(text, rootElements).Check();
}

/// Passes what stands before an array's next element, and stops on its first byte, if there is one.
JsonEntry JsonEnterArrayElement(const char* position) {
    Cursor json{position};
    // Accepts both starting points: the array's opening bracket before the first element, and the
    // comma behind an element already read.
    const bool atElement = json.Accept(',') || (json.Accept('[') && json.Peek() != Type::kArrayEnd);
    // Passes the white space, so that the caller finds the closing bracket directly at the
    // returned position.
    json.Peek();
    return {atElement, json.position};
}

/// The same for an object's next member, whose name it takes.
JsonEntry JsonEnterObjectMember(const char* position) {
    Cursor json{position};
    // In an empty object no quote follows the brace, so no name is taken and the position stays on
    // the closing brace.
    const auto name = json.Accept(',') || json.Accept('{') ? json.TakeQuoted('"') : std::nullopt;
    const bool atMember = name && json.Accept(':');
    json.Peek();
    return {atMember, json.position, atMember ? *name : std::string_view()};
}

// Start on the opening bracket and pass each returned position to the next call. For [5,7] the
// calls give 5, then 7, then kEndOfArray. The position stays on the closing bracket, so one more
// call gives the same answer.
const char* JsonReadArrayStep(const char* position, JsonElement& out) {
    const JsonEntry element = JsonEnterArrayElement(position);
    if (element.found) return JsonRead(element.position, "", out);

    const bool atEnd = *element.position == ']';
    out = {.pValue = element.position, .error = atEnd ? JsonError::kEndOfArray : JsonError::kExpectedCommaInArray};
    return element.position;
}

const char* JsonReadObjectStep(const char* position, JsonElement& key, JsonElement& value) {
    const JsonEntry member = JsonEnterObjectMember(position);
    if (member.found) {
        // The name is handed out as kString, while a key selected by a query has the type kKey.
        key = Found(Type::kString, member.key);
        return JsonRead(member.position, "", value);
    }
    // Both results are set, so the caller can test either one to end its loop.
    key = value = {.pValue = member.position, .error = JsonError::kEndOfObject};
    return member.position;
}

}  // namespace corvane
