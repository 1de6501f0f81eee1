/*
 * Implements UTF-16 text on a std::u16string: conversion to and from UTF-8, searching and editing
 * by code units, and numbers as text. ICU does the Unicode work, while leading ASCII is copied
 * without it. Doubles become text through AppendDecimal, which takes the digits from exact integer
 * arithmetic where they fit and from std::to_chars elsewhere. The last functions work on UTF-8
 * bytes, to escape them for JSON and to cut or measure characters. Translate needs a current
 * ObjectModel.
 */
#include "host/core/Strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <span>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "host/core/Errors.h"
#include "host/core/ObjectModel.h"

namespace host {
namespace {

constexpr UChar32 kReplacementCharacter = 0xFFFD;

/// Rounding to this many decimals absorbs the error of a few unit conversions and nothing that anybody meant.
constexpr int32_t kSignificantDecimals = 9;

/// Without the white space and the plus sign that std::from_chars would stop at.
std::string NumberText(const WideString& text) {
    std::string number = text.GetUTF8String();
    // In a text of nothing but white space the search gives npos, and erase then empties the
    // string, which the callers read as 0.
    number.erase(0, number.find_first_not_of(" \t\r\n"));
    if (number.starts_with('+')) number.erase(0, 1);
    return number;
}

__extension__ using Wide = unsigned __int128;

constexpr uint64_t kDecimalScale = 1'000'000'000;
static_assert(kSignificantDecimals == 9);

/// The number times 10^9, rounded half to even as std::to_chars rounds its decimals: the exact value is scaled in 128
/// bits. Nothing from 2^33 on, where that no longer fits in 64.
std::optional<uint64_t> ScaledToDecimals(double number) {
    static_assert(std::numeric_limits<double>::is_iec559);
    constexpr int32_t kFractionBits = 52;
    constexpr uint64_t kExponentMask = 0x7FF;
    constexpr int32_t kExponentBias = 1023;
    constexpr int32_t kMaxExponent = 33;
    constexpr int32_t kScaledBits = 83;  // 53 of the mantissa and 30 of the scale.

    // number = mantissa * 2^-shift exactly; below 2^33 the shift is at least 20.
    const auto bits = std::bit_cast<uint64_t>(number);
    const auto biasedExponent = static_cast<int32_t>((bits >> kFractionBits) & kExponentMask);
    if (biasedExponent >= kExponentBias + kMaxExponent) return std::nullopt;
    uint64_t mantissa = bits & ((uint64_t{1} << kFractionBits) - 1);
    if (biasedExponent > 0) mantissa |= uint64_t{1} << kFractionBits;  // Else subnormal, as 0 is.
    // For 0.5 the mantissa is 2^52 and the shift 53. A subnormal has the scale of the smallest
    // normal exponent, hence the max.
    const int32_t shift = kExponentBias + kFractionBits - std::max(biasedExponent, 1);
    // Shifted further, all of it is below half of the last place.
    if (shift > kScaledBits) return 0;

    const Wide scaled = Wide{mantissa} * kDecimalScale;
    auto rounded = static_cast<uint64_t>(scaled >> shift);
    const Wide rest = scaled - (static_cast<Wide>(rounded) << shift);
    const Wide half = Wide{1} << (shift - 1);
    // 2^-10 scales to 976562.5, a tie that stays at the even 976562; 3 * 2^-10 scales to 2929687.5
    // and goes up to 2929688.
    if (rest > half || (rest == half && rounded % 2 == 1)) ++rounded;
    return rounded;
}

/// What std::to_chars writes with `kSignificantDecimals` in fixed form, where ScaledToDecimals has the digits; null
/// where it has not.
char* WriteFixedDecimals(std::span<char> buffer, double number) {
    const auto scaled = ScaledToDecimals(number);
    if (!scaled) return nullptr;
    char* out = buffer.data();
    // signbit also sees the minus of -0.0, which std::to_chars would write too; AppendDecimal
    // drops the sign when all digits are zero.
    if (std::signbit(number)) *out++ = '-';
    out = std::to_chars(out, buffer.data() + buffer.size(), *scaled / kDecimalScale).ptr;
    *out++ = '.';
    char* const end = std::fill_n(out, kSignificantDecimals, '0');
    char* digit = end;
    // Digits go in from the right over the zeros, so leading zeros stay: for 0.05 the rest is
    // 50000000 and the decimals read 050000000.
    for (uint64_t rest = *scaled % kDecimalScale; rest > 0; rest /= 10) *--digit = static_cast<char>('0' + rest % 10);
    return end;
}

/// What JSON takes between its quotation marks as it stands.
bool StandsInJson(char byte) {
    // Without the cast, the bytes of multi-byte characters would pass for control characters where
    // char is signed.
    return static_cast<unsigned char>(byte) >= 0x20 && byte != '"' && byte != '\\';
}

}  // namespace

// No character takes more UTF-16 units than UTF-8 bytes, so one unit per byte is room enough, and
// the last step cuts off what was not used: "aé" has 3 bytes and ends as 2 units.
WideString::WideString(std::string_view utf8) : units_(utf8.size(), u'\0') {
    Assert(utf8.size() <= INT32_MAX);
    // ASCII, which most texts are all of, is widened as it stands; the conversion takes over at the first other byte.
    const auto ascii = std::ranges::find_if(utf8, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    const auto asciiLength = static_cast<int32_t>(ascii - utf8.begin());
    std::copy(utf8.begin(), ascii, units_.begin());
    if (ascii == utf8.end()) return;

    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    // units_ still has one unit per byte, so the same difference is both the room left and the
    // number of bytes left.
    u_strFromUTF8WithSub(units_.data() + asciiLength, Length() - asciiLength, &length, utf8.data() + asciiLength,
                         Length() - asciiLength, kReplacementCharacter, nullptr, &status);
    units_.resize(static_cast<size_t>(asciiLength) + static_cast<size_t>(length));
}

std::u32string WideString::CodePoints() const {
    std::u32string codePoints;
    codePoints.reserve(units_.size());
    for (size_t next = 0; next < units_.size();) {
        UTF32TextChar character = 0;
        // Steps over one unit or a surrogate pair; an unpaired surrogate comes out as itself.
        U16_NEXT(units_, next, units_.size(), character);
        codePoints += character;
    }
    return codePoints;
}

std::string WideString::GetUTF8String() const {
    std::string utf8;
    AppendUTF8(utf8);
    return utf8;
}

void WideString::AppendUTF8(std::string& utf8) const {
    // ASCII, which most texts are all of, stands as it is; the conversion takes over at the first other unit.
    const auto ascii = std::ranges::find_if(units_, [](char16_t unit) { return unit >= 0x80; });
    const size_t asciiStart = utf8.size();
    utf8.resize(asciiStart + static_cast<size_t>(ascii - units_.begin()));
    std::transform(units_.begin(), ascii, utf8.begin() + static_cast<ptrdiff_t>(asciiStart),
                   [](char16_t unit) { return static_cast<char>(unit); });
    if (ascii == units_.end()) return;

    const std::u16string_view rest(ascii, units_.end());
    const size_t start = utf8.size();
    const auto convert = [&](size_t room) {
        utf8.resize(start + room);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strToUTF8WithSub(utf8.data() + start, static_cast<int32_t>(room), &length, rest.data(),
                           static_cast<int32_t>(rest.size()), kReplacementCharacter, nullptr, &status);
        // On overflow, length is what the whole rest needs, and the second call takes its room
        // from this new size. For "é" the first try has room for 1 byte and measures 2.
        utf8.resize(start + static_cast<size_t>(length));
        return status != U_BUFFER_OVERFLOW_ERROR;
    };
    // The first try has room for ASCII; when that is too little, it has measured what the second needs.
    if (!convert(rest.size())) convert(utf8.size() - start);
}

int32_t WideString::IndexOf(const WideString& part, int32_t from) const {
    // A start beyond the end finds nothing, not even the empty text; nor does a negative one,
    // which turns into a huge size_t.
    const size_t found = units_.find(part.units_, static_cast<size_t>(from));
    return found == std::u16string::npos ? kNotFound : static_cast<int32_t>(found);
}

bool WideString::EqualsIgnoringCase(const WideString& other) const {
    UErrorCode status = U_ZERO_ERROR;
    // This is full case folding, under which "ß" equals "ss", so texts of different lengths can
    // match.
    return *this == other || u_strCaseCompare(units_.data(), Length(), other.units_.data(), other.Length(),
                                              U_FOLD_CASE_DEFAULT, &status) == 0;
}

WideString WideString::Substring(int32_t position, int32_t length) const {
    Assert(position >= 0 && length >= 0);
    if (position >= Length()) return {};
    return units_.substr(static_cast<size_t>(position), static_cast<size_t>(length));
}

void WideString::Append(UTF32TextChar character) {
    if (U_IS_BMP(character)) {
        units_ += static_cast<char16_t>(character);
    } else {
        // U+1F600 becomes the pair D83D DE00.
        units_ += {U16_LEAD(character), U16_TRAIL(character)};
    }
}

void WideString::Insert(int32_t position, const WideString& text) {
    units_.insert(static_cast<size_t>(position), text.units_);
}

void WideString::Remove(int32_t position, int32_t length) {
    units_.erase(static_cast<size_t>(position), static_cast<size_t>(length));
}

int32_t WideString::ReplaceAll(const WideString& part, const WideString& replacement) {
    // An empty part would be found at the same place forever.
    Assert(!part.empty());
    std::u16string replaced;
    int32_t count = 0;
    size_t copied = 0;
    // The search runs over units_, which changes only at the end, so replacements are not searched
    // again and either argument may be this very text. Replacing "aa" by "a" in "aaa" gives "aa"
    // and a count of 1.
    for (size_t found = 0; (found = units_.find(part.units_, copied)) != std::u16string::npos; ++count) {
        replaced.append(units_, copied, found - copied).append(replacement.units_);
        copied = found + part.units_.size();
    }
    if (count > 0) units_ = std::move(replaced.append(units_, copied));
    return count;
}

void WideString::ToLower() {
    icu::UnicodeString text(units_.data(), Length());
    // The root locale keeps the result independent of the user's language, such as Turkish with
    // its dotless i. The length can change.
    text.toLower(icu::Locale::getRoot());
    units_.assign(text.getBuffer(), static_cast<size_t>(text.length()));
}

void WideString::StripWhiteSpace() {
    // Testing single units is enough, as no white space character lies outside the BMP.
    const auto isSpace = [](char16_t unit) { return u_isUWhiteSpace(unit) != 0; };
    units_.erase(std::find_if_not(units_.rbegin(), units_.rend(), isSpace).base(), units_.end());
    units_.erase(units_.begin(), std::find_if_not(units_.begin(), units_.end(), isSpace));
}

void PMString::Translate() {
    if (const PMString* translation = ObjectModel::Current().FindTranslation(*this)) *this = *translation;
}

void PMString::AppendNumber(int64_t number) {
    Append(std::to_string(number));
}

void PMString::AppendNumber(double number, int32_t digits) {
    std::string text;
    AppendDecimal(text, number, digits);
    Append(text);
}

int32_t PMString::GetAsNumber() const {
    const std::string text = NumberText(*this);
    int32_t number = 0;
    // On overflow std::from_chars leaves the number alone, so the sign of the text picks the
    // limit. A text without a number keeps the 0.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? INT32_MIN : INT32_MAX;
    }
    return number;
}

double PMString::GetAsDouble() const {
    const std::string text = NumberText(*this);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars also reads "inf" and "nan", which become 0 here. A number too large for a
    // double gives 0 as well, where GetAsNumber would saturate.
    return std::isfinite(number) ? number : 0;
}

PMString operator+(WideString left, const WideString& right) {
    left.Append(right);
    return left;
}

std::ostream& operator<<(std::ostream& stream, const WideString& text) {
    return stream << text.GetUTF8String();
}

PMString Translated(PMString key) {
    key.Translate();
    return key;
}

PMString Decimal(int64_t number) {
    PMString text;
    text.AppendNumber(number);
    return text;
}

PMString Decimal(double number, int32_t digits) {
    PMString text;
    text.AppendNumber(number, digits);
    return text;
}

void AppendDecimal(std::string& utf8, double number, int32_t digits) {
    Assert(digits >= PMString::kAllDigits && digits <= kSignificantDecimals);
    std::array<char, 330> buffer;  // The largest double has 309 digits before the point.
    if (!std::isfinite(number)) number = 0;
    char* end = WriteFixedDecimals(buffer, number);
    if (!end)
        end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed, kSignificantDecimals).ptr;
    std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));

    // The text is already rounded to 9 decimals and is now cut: 1.999 with 2 digits gives 1.99,
    // but 89.99999999999 reads 90.000000000 by this point. With kAllDigits the search stops at the
    // decimal point at the latest, so 100 keeps its zeros.
    text = text.substr(0, (digits == PMString::kAllDigits ? text.find_last_not_of('0') : text.find('.') + digits) + 1);
    if (text.ends_with('.')) text.remove_suffix(1);
    // Otherwise -0.001 with 2 digits would read -0.00.
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string_view::npos) text.remove_prefix(1);
    utf8 += text;
}

void AppendJsonEscaped(std::string& json, std::string_view utf8) {
    static constexpr std::string_view kHexDigits = "0123456789abcdef";
    json.reserve(json.size() + utf8.size());
    // What stands as it is goes in by runs, which are mostly the whole text.
    for (auto at = utf8.begin(); at != utf8.end(); ++at) {
        const auto run = std::find_if_not(at, utf8.end(), [](char byte) { return StandsInJson(byte); });
        json.append(at, run);
        if ((at = run) == utf8.end()) return;
        const auto byte = static_cast<unsigned char>(*at);
        json += '\\';
        switch (*at) {
            case '"':
            case '\\': json += *at; break;
            case '\n': json += 'n'; break;
            case '\r': json += 'r'; break;
            case '\t': json += 't'; break;
            default: json.append("u00").append(1, kHexDigits[byte >> 4]).append(1, kHexDigits[byte & 0xF]);
        }
    }
}

void AppendJsonEscaped(std::string& json, const WideString& text) {
    // Converted in place; only a text with something to escape is copied.
    const size_t start = json.size();
    text.AppendUTF8(json);
    const auto standsAsItIs = [](char byte) { return StandsInJson(byte); };
    if (std::all_of(json.begin() + static_cast<ptrdiff_t>(start), json.end(), standsAsItIs)) return;
    // The other overload appends to json while it reads, so its input must not be a view into
    // json.
    const std::string utf8 = json.substr(start);
    json.resize(start);
    AppendJsonEscaped(json, std::string_view(utf8));
}

// Moves the cut back until the byte after it no longer continues a character; that byte exists,
// because the text is longer than maxBytes here. "aé" cut to 2 bytes gives "a".
std::string_view CutUTF8(std::string_view utf8, size_t maxBytes) {
    if (utf8.size() <= maxBytes) return utf8;
    while (maxBytes > 0 && U8_IS_TRAIL(utf8[maxBytes])) --maxBytes;
    return utf8.substr(0, maxBytes);
}

size_t UTF8CharacterLength(std::string_view utf8) {
    // Four bytes hold any character, and the limit keeps the size of a long text from overflowing
    // int32_t.
    const int32_t length = static_cast<int32_t>(std::min<size_t>(utf8.size(), U8_MAX_LENGTH));
    int32_t next = 0;
    UChar32 character = 0;
    U8_NEXT(utf8.data(), next, length, character);
    // U8_NEXT reports ill-formed bytes, a character cut short among them, by a negative value.
    return character < 0 ? 0 : static_cast<size_t>(next);
}

}  // namespace host
