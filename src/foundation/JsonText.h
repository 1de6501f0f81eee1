#pragma once

// Between files, host strings and the 8-bit texts of the JSON reader.

#include <memory>

#include "api/Host.h"
#include "foundation/JsonReader.h"

namespace corvane {

/// What is kept of a value in the configuration, the tag pool and the catalogue.
constexpr size_t kMaxJsonValueBytes = 99;

/// A NUL-terminated copy of a JSON text.
struct JsonTextBuffer {
    uint32_t length = 0;
    std::unique_ptr<char[]> data;
};

/// Appends the file's text to `out`. False when the file cannot be read.
bool ReadUtf8FileToString(const IDFile& file, PMString& out);

namespace CorvaneModelJsonParser {

inline constexpr auto& ReadUtf8File = ReadUtf8FileToString;

/// The file's text up to its first NUL; empty when it cannot be read.
PMString ReadJsonFile(const IDFile& file);

/// The value that the query selects, as it is written and cut between two characters; empty when there is none.
PMString QueryString(const char* json, const char* query, size_t maxBytes = kMaxJsonValueBytes);

/// Returns the length.
uint32_t CopyToBuffer(const char* text, JsonTextBuffer& out);
void FreeBuffer(JsonTextBuffer& buffer);

}  // namespace CorvaneModelJsonParser
}  // namespace corvane
