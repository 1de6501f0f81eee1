/*
 * Turns the strings of a job file into the text they stand for, in two separate steps.
 * DecodeEscapes copies the stretches between backslashes and hands each backslash to TakeEscape,
 * which consumes at least that one character, so the loop always ends. ApplyTextMarkup then
 * replaces the markers for line ends and quotation marks in a text.
 */
#include "output/webjobs/JobStrings.h"

#include <charconv>
#include <optional>

namespace corvane {
namespace {

// The three tables run parallel: "n" is at index 5 here, and index 5 gives a line feed in the
// plain table and a carriage return in the text one. A new letter needs its entry at the same
// index in all three.
constexpr std::string_view kEscapeLetters = "\"\\/bfnrt";
constexpr std::string_view kPlainMeanings = "\"\\/\b\f\n\r\t";
constexpr std::string_view kTextMeanings = "\"\\/\b\f\r\r\t";

/// Takes one "\uXXXX" off the start.
std::optional<char16_t> TakeCodeUnit(std::string_view& text) {
    constexpr size_t kLength = 6;
    if (text.size() < kLength || !text.starts_with("\\u")) return std::nullopt;
    uint16_t unit = 0;
    const char* end = text.data() + kLength;
    // Parsing stops at the first character that is no hexadecimal digit, so anything short of four
    // digits leaves the pointer before the end and takes nothing off the text.
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
    text.remove_prefix(kLength);
    return unit;
}

// Drops the lead byte and its continuation bytes (10xxxxxx), so that a character of several bytes
// never leaves a broken tail behind.
void DropCharacter(std::string_view& utf8) {
    do {
        utf8.remove_prefix(1);
    } while (!utf8.empty() && (utf8.front() & 0xC0) == 0x80);
}

/// Takes the escape at the start off the text. Code units are taken as a run, so that surrogates find their partners.
std::string TakeEscape(std::string_view& text, JobString kind) {
    std::u16string units;
    while (const auto unit = TakeCodeUnit(text)) units += *unit;
    if (!units.empty()) return WideString(std::move(units)).GetUTF8String();

    text.remove_prefix(1);
    const size_t letter = text.empty() ? std::string_view::npos : kEscapeLetters.find(text.front());
    if (letter == std::string_view::npos && (kind == JobString::kPlain || text.empty())) return "\\";
    DropCharacter(text);
    if (letter == std::string_view::npos) return "\r";
    // A browser's text box ends its lines with the pair, which is one line end.
    if (kind == JobString::kText && text.starts_with("\\n") && kEscapeLetters[letter] == 'r') text.remove_prefix(2);
    return {(kind == JobString::kText ? kTextMeanings : kPlainMeanings)[letter]};
}

// Swapping the two marks after each hit makes "<SD>a<SD>" open and then close. An odd last marker
// stays an opening mark.
void ReplaceInTurn(PMString& text, const WideString& marker, const char16_t* opening, const char16_t* closing) {
    for (int32_t at = text.IndexOf(marker); at != PMString::kNotFound; at = text.IndexOf(marker, at)) {
        text.Remove(at, marker.Length());
        text.Insert(at, opening);
        std::swap(opening, closing);
    }
}

}  // namespace

std::string DecodeEscapes(std::string_view written, JobString kind) {
    std::string decoded;
    for (size_t escape = written.find('\\'); escape != std::string_view::npos; escape = written.find('\\')) {
        decoded += written.substr(0, escape);
        written.remove_prefix(escape);
        decoded += TakeEscape(written, kind);
    }
    return std::move(decoded += written);
}

PMString ApplyTextMarkup(PMString text) {
    text.ReplaceAll(u"<br>", u"\r");
    ReplaceInTurn(text, u"<SD>", u"‘", u"’");
    ReplaceInTurn(text, u"<DD>", u"“", u"”");
    return text;
}

}  // namespace corvane
