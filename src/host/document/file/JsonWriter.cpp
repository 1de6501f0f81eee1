#include "host/document/file/JsonWriter.h"

#include <array>
#include <charconv>

#include "host/core/Limits.h"
#include "host/core/StoredDataJson.h"

namespace host::file {
namespace {

constexpr size_t kIndent = 2;

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    key_ = key;
    Word(key);
    line_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::AnyKey(const WideString& key) {
    String(key);
    line_ += ": ";
    afterKey_ = true;
    return *this;
}

void JsonWriter::String(const WideString& text) {
    Literal(QuoteJson(text));
}

void JsonWriter::Word(std::string_view word) {
    Literal("\"");
    line_.append(word).push_back('"');
}

void JsonWriter::Number(double number) {
    std::array<char, 32> digits;
    // "-0" would come back as the integer 0.
    Literal({digits.begin(), std::to_chars(digits.begin(), digits.end(), number == 0 ? 0.0 : number).ptr});
}

void JsonWriter::Literal(std::string_view json) {
    Separate();
    line_ += json;
}

void JsonWriter::Fail(const std::string& what) {
    if (!status_) return;
    status_ = Error{file_.SystemPath() + ": object " + std::to_string(ToNumber(object_)) + ": " + what};
}

Status JsonWriter::Close() {
    NewLine();
    if (bytesWritten_ > limits::kMaxFileBytes) return Error{file_.SystemPath() + ": the document is too large"};
    return status_ ? stream_.Close() : status_;
}

void JsonWriter::Begin(char bracket, Layout layout) {
    Literal({&bracket, 1});
    const bool withinOneLine = !levels_.empty() && levels_.back().layout == Layout::kOneLine;
    levels_.push_back({withinOneLine ? Layout::kOneLine : layout});
}

void JsonWriter::End(char bracket) {
    const Level level = levels_.back();
    levels_.pop_back();
    if (level.layout == Layout::kLines && !level.isEmpty) NewLine();
    line_ += bracket;
}

void JsonWriter::Separate() {
    if (std::exchange(afterKey_, false) || levels_.empty()) return;
    Level& level = levels_.back();
    if (!std::exchange(level.isEmpty, false)) line_ += level.layout == Layout::kLines ? "," : ", ";
    if (level.layout == Layout::kLines) NewLine();
}

void JsonWriter::NewLine() {
    line_ += '\n';
    stream_.Write(line_);
    bytesWritten_ += line_.size();
    line_.assign(levels_.size() * kIndent, ' ');
}

}  // namespace host::file
