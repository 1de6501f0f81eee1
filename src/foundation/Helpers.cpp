/*
 * Small building blocks for text, numbers and times that the rest of the plug-in calls. Formatted
 * text runs through FormatArguments, which measures first and then writes, and the PMString
 * results for sizes and time stamps are built on it. The cleaning functions change their argument
 * in place and rest on RemoveAllChar or ReplaceAll. Nothing here keeps state between calls.
 */
#include "foundation/Helpers.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace corvane {
namespace {

constexpr uint32_t kKilobyte = 1024;
constexpr uint32_t kMegabyte = 1024 * kKilobyte;
constexpr uint32_t kGigabyte = 1024 * kMegabyte;

/// `bytes` in that unit, rounded where Decimal would cut.
std::string InUnit(uint32_t bytes, uint32_t unit, int digits) {
    // Enough for both uses: the callers stay below a gigabyte, so the longest text is "1024.00".
    std::array<char, 16> text;
    const double amount = static_cast<double>(bytes) / unit;
    return {text.begin(), std::to_chars(text.begin(), text.end(), amount, std::chars_format::fixed, digits).ptr};
}

}  // namespace

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatArguments(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatArguments(const char* format, va_list arguments) {
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real output.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    Assert(length >= 0);

    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is for the terminating NUL, which lands on the one that the string already
    // keeps behind its text.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

PMString ConcatPMString(const PMString& first, const PMString& second) {
    return first + second;
}

PMString CharToPMString(UTF32TextChar character) {
    PMString text;
    text.Append(character);
    return text;
}

void AppendWideStringMapped(const WideString& text, PMString& out) {
    out.Append(text);
}

int32_t RemoveAllChar(WideString& text, UTF32TextChar character) {
    return text.ReplaceAll(CharToPMString(character), {});
}

void RemoveLineBreaks(WideString& text) {
    RemoveAllChar(text, U'\r');
    RemoveAllChar(text, U'\n');
}

void RemoveEndNestedStyleChars(WideString& text) {
    RemoveAllChar(text, U'\x03');
}

void RemoveTabChars(WideString& text) {
    RemoveAllChar(text, U'\t');
}

// UTF-16 literals, because these run for every text of a job and a UTF-8 one is converted at each call.

void LineBreaksToBr(WideString& text) {
    // A CR LF pair counts as two breaks: "a\r\nb" becomes "a<br><br>b".
    text.ReplaceAll(u"\r", u"<br>");
    text.ReplaceAll(u"\n", u"<br>");
}

PMString ReplaceWonSignEscape(PMString text) {
    text.ReplaceAll(u"<20A9>", u"\\");
    return text;
}

void SplitString(const PMString& text, K2Vector<PMString>& out, char16_t separator) {
    const std::u16string& units = text.Units();
    for (size_t start = 0; start < units.size();) {
        // Without another separator, find gives npos, and the minimum turns that into the end of
        // the text. For "a,,b," the pieces are "a", "" and "b", since the loop ends once start
        // reaches the size.
        const size_t end = std::min(units.find(separator, start), units.size());
        out.push_back(units.substr(start, end - start));
        start = end + 1;
    }
}

void ParseFourNumbers(const PMString& text, double& first, double& second, double& third, double& fourth) {
    K2Vector<PMString> pieces;
    SplitString(text, pieces, u',');
    // Dropping the empty pieces moves the later ones up: "1,,3" sets first to 1 and second to 3. A
    // fifth number is ignored.
    std::erase(pieces, PMString());

    const std::array targets = {&first, &second, &third, &fourth};
    for (size_t i = 0; i < std::min(pieces.size(), targets.size()); ++i) *targets[i] = pieces[i].GetAsDouble();
}

PMString FileNameFromPath(const PMString& path) {
    // Without any of these characters, npos + 1 wraps to 0 and the whole path is returned.
    return path.Units().substr(path.Units().find_last_of(u"/\\:") + 1);
}

PMString FormatFileSize(uint32_t bytes) {
    if (bytes < kKilobyte || bytes >= kGigabyte) return Format("%uByte (%uByte)", bytes, bytes);
    // The unit is chosen before rounding, so 1048575 bytes read "1024KB (1048575 Byte)".
    const std::string amount =
        bytes < kMegabyte ? InUnit(bytes, kKilobyte, 0) + "KB" : InUnit(bytes, kMegabyte, 2) + "MB";
    return Format("%s (%u Byte)", amount.c_str(), bytes);
}

IDTime MakeCurrentIDTime() {
    return IDTime::CurrentTime();
}

PMString GetDateTimeString() {
    // The clock is read once, so that all the fields belong to the same moment.
    const IDTime now = MakeCurrentIDTime();
    return Format("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

PMString GetCompactTimestamp() {
    const IDTime now = MakeCurrentIDTime();
    return Format("%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

void WriteLineToStream(FileStream& stream, std::string_view line) {
    stream.Write(line);
    stream.Write("\r\n");
}

}  // namespace corvane
