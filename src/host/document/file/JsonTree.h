#pragma once

#include <span>

#include <nlohmann/json.hpp>

#include "host/core/Errors.h"
#include "host/core/Strings.h"

namespace host::file {

using Json = nlohmann::json;

/// Any value of a file can be wrong, and the first that is ends the reading. So this is thrown, though never further
/// than ReadJson.
struct Refusal {
    const Json* where;
    std::string what;
};

[[noreturn]] void Refuse(const Json& where, std::string what);
void Require(const Status& status, const Json& where);

template <class Value>
Value Require(Result<Value> result, const Json& where) {
    if (!result) Refuse(where, Describe(result.GetError()));
    return std::move(*result);
}

/// Parses the text and hands its tree to `read`. An error says where: by line and column, or as "spreads[0].items[2]".
/// Repeated keys are refused, as is more nesting than a document within the limits needs.
Status ReadJson(std::string text, const std::function<void(const Json& root)>& read);

// Each refuses a value of another type.
const std::string& AsString(const Json& value);
const Json::array_t& AsList(const Json& value);
const Json::object_t& AsObject(const Json& value);

/// An object with a fixed set of keys: those that have been asked for by the time of Finish.
class Record {
public:
    explicit Record(const Json& node) : node_(node), members_(AsObject(node)) {}

    const Json& Node() const { return node_; }

    const Json* Find(std::string_view key);
    /// Refuses a record without it.
    const Json& Get(std::string_view key);
    /// Each is empty when the key is absent.
    std::span<const Json> List(std::string_view key);
    const Json::object_t& Members(std::string_view key);

    /// Refuses any other key, since a misspelt one would silently leave a default in place.
    void Finish() const;

private:
    const Json& node_;
    const Json::object_t& members_;
    std::vector<const Json*> known_;
};

}  // namespace host::file
