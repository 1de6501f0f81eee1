#include "foundation/JsonText.h"

#include <cstring>

namespace corvane {

bool ReadUtf8FileToString(const IDFile& file, PMString& out) {
    const auto bytes = FileUtils::ReadFile(file);
    if (bytes) out.Append(*bytes);
    return static_cast<bool>(bytes);
}

namespace CorvaneModelJsonParser {

PMString ReadJsonFile(const IDFile& file) {
    PMString text;
    ReadUtf8File(file, text);
    return text.Units().c_str();
}

PMString QueryString(const char* json, const char* query, size_t maxBytes) {
    JsonElement element;
    JsonRead(json, query, element);
    return CutUTF8(element.Text(), maxBytes);
}

uint32_t CopyToBuffer(const char* text, JsonTextBuffer& out) {
    const size_t length = std::strlen(text);
    out = {static_cast<uint32_t>(length), std::make_unique<char[]>(length + 1)};
    std::memcpy(out.data.get(), text, length);
    return out.length;
}

void FreeBuffer(JsonTextBuffer& buffer) {
    buffer = {};
}

}  // namespace CorvaneModelJsonParser
}  // namespace corvane
