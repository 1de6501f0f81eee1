/*
 * Writes JSON as a stream of text, without building a tree. Text gathers in line_, and levels_
 * holds the open objects and lists, from which commas, line breaks, indents and the path for an
 * error are worked out. A value or key first passes through Separate, which counts it in its
 * container; a value that follows a key is not counted again. A failure does not stop the writing:
 * the first one is kept and returned by Close.
 */
#include "host/document/file/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "host/core/Limits.h"
#include "host/core/Strings.h"

namespace host::file {
namespace {

constexpr size_t kIndent = 2;
/// Lines are handed to the file in pieces of about this size, not one by one.
constexpr size_t kFlushBytes = size_t{64} * 1024;

}  // namespace

JsonWriter::JsonWriter(const IDFile& file) : file_(file), stream_(file) {}

JsonWriter& JsonWriter::Key(std::string_view key) {
    key_ = key;
    // Has to run before afterKey_ is set, or it would skip the comma and line break that the key
    // needs. The key is written as it is, so it must contain nothing that JSON wants escaped.
    Separate();
    line_ += '"';
    line_.append(key).append("\": ");
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::AnyKey(const WideString& key) {
    // An empty key_ tells NextStep to use anyKey_ for the path.
    key_ = {};
    anyKey_ = key.GetUTF8String();
    Quote(key);
    return EndKey();
}

JsonWriter& JsonWriter::AnyKey(const std::string& utf8Key) {
    // Broken UTF-8 is mended on its way through a WideString; ASCII, which keys mostly are, has nothing to mend.
    const bool isAscii =
        std::ranges::all_of(utf8Key, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (!isAscii) return AnyKey(WideString(utf8Key));
    key_ = {};
    anyKey_ = utf8Key;
    Quote(std::string_view(utf8Key));
    return EndKey();
}

JsonWriter& JsonWriter::EndKey() {
    line_ += ": ";
    afterKey_ = true;
    return *this;
}

void JsonWriter::String(const WideString& text) {
    Quote(text);
}

// For words that need no escaping, such as the names of choices and formatted IDs; nothing is
// checked here.
void JsonWriter::Word(std::string_view word) {
    Separate();
    line_ += '"';
    line_.append(word) += '"';
}

void JsonWriter::Number(double number) {
    Separate();
    // The shortest digits that read back as the number. "-0" would come back as the integer 0.
    numberTexts_.Append(line_, number == 0 ? 0.0 : number, 0, [](double value, std::string& text) {
        // Room enough: the shortest form of a double has at most 24 characters, as in
        // "-2.2250738585072014e-308".
        std::array<char, 32> digits;
        text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
    });
}

void JsonWriter::Integer(int64_t number) {
    // Exactly the length of the lowest value, "-9223372036854775808". No terminator is written.
    std::array<char, 20> digits;
    Literal({digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr});
}

void JsonWriter::Literal(std::string_view json) {
    Separate();
    line_ += json;
}

// Captures what the text of a member depends on besides its content: the depth gives the indent,
// the layout the line breaks, and an earlier member the comma. Right after a key there would be no
// separator, so that state is ruled out.
JsonWriter::Fragment JsonWriter::Standing() const {
    Assert(!levels_.empty() && !afterKey_);
    return {.depth = levels_.size(), .layout = levels_.back().layout, .followsMember = levels_.back().count > 0};
}

// Pastes recorded text if it would come out the same here. On false nothing has been written, and
// the caller has to write the members itself.
bool JsonWriter::Repeat(const Fragment& fragment) {
    const Fragment standing = Standing();
    if (fragment.depth != standing.depth || fragment.layout != standing.layout ||
        fragment.followsMember != standing.followsMember) {
        return false;
    }
    line_ += fragment.text;
    // Keeps commas and list indexes right for what follows: 3 members repeated after 2 make the
    // next index 5.
    levels_.back().count += fragment.members;
    return true;
}

void JsonWriter::Fail(const Error& error) {
    // Just the first failure is kept. The path is that of the value about to be written, so a call
    // after the value would name the next one.
    if (status_) status_ = error.At(PathToNext()).In(file_.SystemPath());
}

Status JsonWriter::Close() {
    NewLine();
    // Has to precede the size check, since bytesWritten_ counts flushed text alone.
    Flush();
    if (bytesWritten_ > limits::kMaxFileBytes) {
        return Error{.cause = "the document is too large: " +
                              AgainstTheMost(static_cast<int64_t>(bytesWritten_), limits::kMaxFileBytes, "bytes"),
                     .file = file_.SystemPath()};
    }
    // The stream is closed here only if nothing has failed; otherwise the first failure is
    // returned.
    return status_ ? stream_.Close() : status_;
}

void JsonWriter::Begin(char bracket, Layout layout) {
    // Taken before Literal, which clears afterKey_ and raises the count, so that the step would be
    // lost or one too far.
    Step step = NextStep();
    Literal({&bracket, 1});
    // Whatever stands inside a one-line container stays on that line, even if it asks for lines.
    const bool withinOneLine = !levels_.empty() && levels_.back().layout == Layout::kOneLine;
    levels_.push_back({withinOneLine ? Layout::kOneLine : layout, bracket == '[', 0, std::move(step)});
}

void JsonWriter::End(char bracket) {
    const bool endsOwnLine = levels_.back().layout == Layout::kLines && levels_.back().count > 0;
    // Popped before NewLine, so that the bracket gets the indent of the parent. An empty container
    // closes on the line it was opened on, as "{}" or "[]".
    levels_.pop_back();
    if (endsOwnLine) NewLine();
    line_ += bracket;
}

void JsonWriter::Separate() {
    if (std::exchange(afterKey_, false) || levels_.empty()) return;
    Level& level = levels_.back();
    const bool isLines = level.layout == Layout::kLines;
    // Takes one or two characters of ", ": the bare comma before a line break, or the comma and
    // space within a line.
    if (level.count++ > 0) line_.append(", ", isLines ? 1 : 2);
    if (isLines) NewLine();
}

void JsonWriter::NewLine() {
    line_ += '\n';
    // While something is being recorded the buffer is kept whole, however large it grows.
    if (line_.size() >= kFlushBytes && recordings_ == 0) Flush();
    // Copied from a row of spaces, which is cheaper than filling them in one by one.
    static constexpr std::string_view kSpaces = "                                                                ";
    const size_t indent = levels_.size() * kIndent;
    indent <= kSpaces.size() ? line_.append(kSpaces.data(), indent) : line_.append(indent, ' ');
}

void JsonWriter::Flush() {
    stream_.Write(line_);
    bytesWritten_ += line_.size();
    line_.clear();
}

JsonWriter::Step JsonWriter::NextStep() const {
    // After a key the next step is that key. In a list it is the count, which equals the index of
    // the coming member. In an object without a pending key, or outside of everything, the step is
    // empty and adds nothing to the path.
    if (afterKey_) return key_.empty() ? Step{.anyKey = anyKey_} : Step{.key = key_};
    if (levels_.empty() || !levels_.back().isList) return {};
    return {.index = levels_.back().count};
}

// Joins the steps that led to the open containers with the one to the next value. With "spreads",
// 0, "items" and 2 this gives "spreads[0].items[2]", the same notation as for errors in reading.
std::string JsonWriter::PathToNext() const {
    std::string path;
    const auto add = [&](const Step& step) {
        if (step.index >= 0) {
            path += '[' + std::to_string(step.index) + ']';
        } else if (const std::string_view key = step.key.empty() ? step.anyKey : step.key; !key.empty()) {
            path.append(path.empty() ? "" : ".").append(key);
        }
    };
    for (const Level& level : levels_) add(level.step);
    add(NextStep());
    return path;
}

}  // namespace host::file
