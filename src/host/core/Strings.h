#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace host {

template <class T>
using K2Vector = std::vector<T>;

/// A container's size, in the type that counts and positions have everywhere.
constexpr int32_t Count(const auto& container) {
    return static_cast<int32_t>(std::size(container));
}

using UTF32TextChar = char32_t;

/// UTF-16 text. Positions and lengths count code units. Every 8-bit text is UTF-8; bad bytes become U+FFFD.
class WideString {
public:
    static constexpr int32_t kNotFound = -1;

    WideString() = default;
    WideString(const char* utf8) : WideString(std::string_view(utf8)) {}
    WideString(const std::string& utf8) : WideString(std::string_view(utf8)) {}
    WideString(std::string_view utf8);
    WideString(const char16_t* units) : units_(units) {}
    WideString(std::u16string units) : units_(std::move(units)) {}

    bool empty() const { return units_.empty(); }
    int32_t Length() const { return static_cast<int32_t>(units_.size()); }
    char16_t operator[](int32_t position) const { return units_[static_cast<size_t>(position)]; }
    const std::u16string& Units() const { return units_; }
    std::u32string CodePoints() const;
    std::string GetUTF8String() const;
    /// Appends the text in UTF-8 to `utf8`, with no text of its own in between.
    void AppendUTF8(std::string& utf8) const;

    /// Searches are case-sensitive, and the empty text is found everywhere.
    int32_t IndexOf(const WideString& part, int32_t from = 0) const;
    bool Contains(const WideString& part) const { return IndexOf(part) != kNotFound; }
    bool EqualsIgnoringCase(const WideString& other) const;

    /// At most `length` units from `position`; empty when that lies beyond the end.
    WideString Substring(int32_t position, int32_t length = INT32_MAX) const;

    void Append(const WideString& text) { units_ += text.units_; }
    void Append(UTF32TextChar character);
    void Insert(int32_t position, const WideString& text);
    void Remove(int32_t position, int32_t length);
    /// One pass from left to right; returns the number of replacements.
    int32_t ReplaceAll(const WideString& part, const WideString& replacement);
    void ToLower();
    /// Removes white space at both ends.
    void StripWhiteSpace();

    WideString& operator+=(const WideString& text) {
        Append(text);
        return *this;
    }

    friend bool operator==(const WideString&, const WideString&) = default;
    friend std::strong_ordering operator<=>(const WideString&, const WideString&) = default;

private:
    std::u16string units_;
};

/// Text that can be a key of the string tables, and that converts to and from numbers, whatever the locale.
class PMString : public WideString {
public:
    /// For AppendNumber: as many digits as the number needs, and no trailing zeros.
    static constexpr int32_t kAllDigits = -1;

    using WideString::WideString;
    PMString() = default;
    PMString(WideString text) : WideString(std::move(text)) {}

    /// Replaces a key by its translation; any other text stays. Only alerts and progress bars do so unasked.
    void Translate();

    void AppendNumber(int64_t number);
    /// Writes exactly `digits` decimals. Further ones are cut off, but binary noise is not: 89.99999999999 is "90.000".
    void AppendNumber(double number, int32_t digits);

    /// The number that the text starts with ("9.000pt", " 2 holes"), or 0. An integer too large saturates.
    int32_t GetAsNumber() const;
    double GetAsDouble() const;
};

PMString operator+(WideString left, const WideString& right);
std::ostream& operator<<(std::ostream& stream, const WideString& text);

PMString Translated(PMString key);
PMString Decimal(int64_t number);
PMString Decimal(double number, int32_t digits);
/// Appends the number in UTF-8 as PMString::AppendNumber writes it, for text that is built as bytes.
void AppendDecimal(std::string& utf8, double number, int32_t digits);

/// The longest start of `utf8` within `maxBytes`; a character that the limit would cut is dropped whole.
std::string_view CutUTF8(std::string_view utf8, size_t maxBytes);
/// The bytes of the well-formed UTF-8 character that the text starts with; 0 where it starts with none, as with a stray
/// byte, an overlong form or a surrogate.
size_t UTF8CharacterLength(std::string_view utf8);
/// Appends the text so that it can stand between JSON's quotation marks: only they, backslashes and C0 controls change.
void AppendJsonEscaped(std::string& json, std::string_view utf8);
void AppendJsonEscaped(std::string& json, const WideString& text);
/// Appends the text as a JSON string: escaped, between quotation marks.
template <class Text>
void AppendJsonString(std::string& json, const Text& text) {
    json += '"';
    AppendJsonEscaped(json, text);
    json += '"';
}
/// C0 controls and DEL, line ends and TAB among them: what would break a line or a name.
constexpr bool IsControlByte(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

}  // namespace host
