#include "foundation/TagPool.h"

#include "foundation/JsonText.h"

namespace corvane {

ErrorCode LoadTagPool(const IDFile& file, TagPool& out) {
    using CorvaneModelJsonParser::QueryString;

    const std::string json = CorvaneModelJsonParser::ReadJsonFile(file).GetUTF8String();
    JsonElement tags;
    JsonRead(json.c_str(), "{'tags'", tags);
    if (!tags.Is(JsonType::kArray)) return kFailure;

    ForEachJsonElement(tags.pValue, "", [&](const JsonElement& tag) {
        const char* members = tag.Is(JsonType::kObject) ? tag.pValue : "";
        out.emplace(QueryString(members, "{'db'"), QueryString(members, "{'label'"));
    });
    return kSuccess;
}

}  // namespace corvane
