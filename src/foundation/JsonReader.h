#pragma once

// Reads single values out of a NUL-terminated JSON text, in place and without allocating. A query is a row of steps:
//
//   {'name'   the member of that name          [2   the element of that index, counted from 0
//   {2        the name of that member          [*   the index is the next of the query's parameters
//                                              {*   the member's index is the first parameter
//
// so `{'tags'[3{'db'` is the member db of the fourth element of tags, and the empty query is the whole value. Texts
// come as they are written, escapes included, and numbers are not checked.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvane {

/// A read gives one of kError to kKey. The others are tokens, and show only as what a query failed to match.
enum class JsonType : int32_t {
    kError,
    kObject,
    kArray,
    kString,
    kNumber,
    kBool,
    kNull,
    kKey,
    kColon,
    kEnd,
    kComma,
    kObjectEnd,
    kArrayEnd,
    kParameter,
};

enum class JsonError : int32_t {
    kNone,
    kQueryMismatch,
    kBadValue,
    kExpectedKey,
    kExpectedColon,
    kKeyNotFound,
    kExpectedCommaInObject,
    kValueBeforeEndOfQuery,
    kUnexpectedCharacter,
    kExpectedCommaInArray,
    kElementNotFound,
    kKeyIndexNotFound,
    kBadQueryKey,
    kEndOfArray,
    kEndOfObject,
};

/// How many values the reader has read or passed over on this thread: the measure of its work, which a caller's tests
/// compare between inputs of two sizes.
int64_t JsonValuesPassed();

const char* JsonTypeName(JsonType type);
const char* JsonErrorText(JsonError error);

/// What a query found. It points into the JSON text.
struct JsonElement {
    /// After kQueryMismatch and kBadQueryKey this is what stood there instead; Is() tells the difference.
    JsonType dataType = JsonType::kError;
    /// The members of an object, the elements of an array, or 1.
    int32_t elements = 0;
    /// A string's text is without its quotes, an object's or array's with its brackets.
    int32_t bytelen = 0;
    const char* pValue = nullptr;
    /// An object or array that breaks off keeps its type and what was counted up to there.
    JsonError error = JsonError::kNone;

    /// Whether the query selected a value of that type.
    bool Is(JsonType type) const {
        return dataType == type && error != JsonError::kQueryMismatch && error != JsonError::kBadQueryKey;
    }
    std::string_view Text() const { return {pValue, static_cast<size_t>(bytelen)}; }
};

/// Both return the position behind the value, or where reading stopped. A "*" beyond the parameters stands for 0.
const char* JsonRead(const char* json, const char* query, JsonElement& out);
const char* JsonReadParam(const char* json, const char* query, JsonElement& out, std::span<const int32_t> queryParams);

/// Copies as many whole characters of the value as fit, and a NUL. Returns the value's full length, or 0 without one.
int32_t JsonReadString(const char* json, const char* query, char* dest, int32_t destLen,
                       std::span<const int32_t> queryParams = {});

/// Where a text breaks the grammar of JSON.
struct JsonSyntaxError {
    /// Of the first byte that does not fit.
    size_t offset;
    /// What the grammar allows there: "a value", "',' or '}'" and the like.
    const char* expected;
};

/// Where a value lies within its text.
struct JsonSpan {
    size_t offset;
    size_t length;
};

/// Where a text stops being one JSON value as the standard writes it, with white space around it and perhaps a
/// byte-order mark before; none for a text that is such a value. Unlike the reader it takes no number, word or
/// separator that JSON does not know; bytes beyond ASCII within a string are left to whoever decodes it. For a text
/// that is an array, the elements that it has passed are appended to `rootElements`: a caller that reads them one by
/// one later finds them without a second pass.
std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text,
                                                   std::vector<JsonSpan>* rootElements = nullptr);

/// Reads an array's next element. `position` is the array's "[" at first, and then what the last step returned.
const char* JsonReadArrayStep(const char* position, JsonElement& out);

/// Reads an object's next member in the same way. Behind the last, and where the object breaks off, `key` is no string.
const char* JsonReadObjectStep(const char* position, JsonElement& key, JsonElement& value);

/// Where a step into an array or object arrived, with the entry's value unread.
struct JsonEntry {
    /// Whether there is an entry: none behind the last, and none where the array or object breaks off.
    bool found = false;
    /// The value's first byte. Without an entry, where the step stopped: on the closing bracket, if there is one.
    const char* position = nullptr;
    /// A member's name, as it is written.
    std::string_view key;
};

// The steps again, for a caller that reads each value itself and so learns where it ends: `position` is the bracket
// at first, and then the end of the value before. Reading an array of objects in this way reads each byte once.

JsonEntry JsonEnterArrayElement(const char* position);
JsonEntry JsonEnterObjectMember(const char* position);

/// Calls `visit(element)` for each element of the array that the query selects, in linear time.
template <class Visitor>
void ForEachJsonElement(const char* json, const char* query, Visitor&& visit) {
    JsonElement array;
    JsonRead(json, query, array);
    if (!array.Is(JsonType::kArray)) return;

    const char* position = array.pValue;
    for (int32_t i = 0; i < array.elements; ++i) {
        JsonElement element;
        position = JsonReadArrayStep(position, element);
        visit(element);
    }
}

/// Calls `visit(text)` with the start of each element that is an object, ready for queries of its own.
template <class Visitor>
void ForEachJsonObject(const char* json, const char* query, Visitor&& visit) {
    ForEachJsonElement(json, query, [&](const JsonElement& element) {
        if (element.Is(JsonType::kObject)) visit(element.pValue);
    });
}

}  // namespace corvane
