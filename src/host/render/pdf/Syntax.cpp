#include "host/render/pdf/Syntax.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include <libdeflate.h>

namespace host {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int32_t kDecimals = 5;
/// An error in a factor grows with every length that it scales.
constexpr int32_t kFactorDecimals = 9;
/// Readers hold whole numbers in 32 bits, and PDF has no word for infinity.
constexpr double kLargestNumber = INT32_MAX;
constexpr std::array<uint64_t, kFactorDecimals + 1> kPowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

/// Content, pictures and fonts are most of the work: the next level takes a third more time for a fiftieth off a page.
constexpr int kFastLevel = 4;
/// The file's structure is a small part of the work, so it deflates at a slow level; the slowest takes twenty times as
/// long for a twentieth off.
constexpr int kSmallestLevel = 8;

/// Setting up a compressor costs a tenth of deflating a page, so a thread keeps one for each level.
class Deflater {
public:
    explicit Deflater(int level) : compressor_(libdeflate_alloc_compressor(level)) { Assert(compressor_ != nullptr); }

    std::string Deflate(std::string_view bytes) const {
        std::string deflated(libdeflate_zlib_compress_bound(compressor_.get(), bytes.size()), '\0');
        const size_t size =
            libdeflate_zlib_compress(compressor_.get(), bytes.data(), bytes.size(), deflated.data(), deflated.size());
        Assert(size != 0);
        // Not shrunk: the bytes go into the file soon, and a copy would cost more than the room that it frees.
        deflated.resize(size);
        return deflated;
    }

private:
    struct Free {
        void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
    };
    std::unique_ptr<libdeflate_compressor, Free> compressor_;
};

/// With its sign, without a space.
constexpr size_t kLongestWholeNumber = 12;

/// The digits of 0 to 99, two by two.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (size_t number = 0; number < 100; ++number) {
        pairs[2 * number] = static_cast<char>('0' + number / 10);
        pairs[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return pairs;
}();

/// Pages are full of small numbers, which skip the general way and its divisions.
char* WriteWholeNumber(int32_t number, char* first) {
    constexpr int32_t kSmall = 100;
    if (number < 0 || number >= kSmall) return std::to_chars(first, first + kLongestWholeNumber, number).ptr;
    const char* pair = &kDigitPairs[static_cast<size_t>(number) * 2];
    if (number >= 10) *first++ = pair[0];
    *first++ = pair[1];
    return first;
}

/// Counted in units of the last decimal, which 64 bits hold even for the largest number, the digits are written as
/// those of whole numbers: several times faster than formatting the double itself.
char* WriteFraction(double number, int32_t decimals, char* first, char* last) {
    const uint64_t unit = kPowersOfTen.at(static_cast<size_t>(decimals));
    const int64_t units = std::llround(number * static_cast<double>(unit));
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    char* end = first;
    if (units < 0) *end++ = '-';
    end = std::to_chars(end, last, magnitude / unit).ptr;
    if (uint64_t fraction = magnitude % unit; fraction != 0) {
        auto places = static_cast<size_t>(decimals);
        for (; fraction % 10 == 0; fraction /= 10) --places;
        *end++ = '.';
        end += places;
        for (char* digit = end; places > 0; --places, fraction /= 10) *--digit = static_cast<char>('0' + fraction % 10);
    }
    return end;
}

}  // namespace

PdfText& PdfText::operator<<(double number) {
    return AppendNumber(number, kDecimals);
}

PdfText& PdfText::operator<<(const PMMatrix& map) {
    for (const PMReal factor : {map.a, map.b, map.c, map.d}) AppendNumber(factor, kFactorDecimals);
    return *this << map.e << map.f;
}

PdfText& PdfText::operator<<(const Color& color) {
    *this << color.components[0] << color.components[1] << color.components[2];
    return color.space == ColorSpace::kCMYK ? *this << color.components[3] : *this;
}

PdfText& PdfText::operator<<(const Path& path) {
    for (const auto& [verb, points] : path.Segments()) {
        switch (verb) {
            case Path::Verb::kMove: *this << points[0] << "m"; break;
            case Path::Verb::kLine: *this << points[0] << "l"; break;
            case Path::Verb::kCurve: *this << points[0] << points[1] << points[2] << "c"; break;
            case Path::Verb::kClose: *this << "h\n"; break;
        }
    }
    return *this;
}

PdfText& PdfText::operator<<(PdfReference reference) {
    Assert(reference.number != 0);
    return *this << std::to_string(reference.number) << "0 R";
}

PdfText& PdfText::operator<<(PdfName name) {
    bytes_ += '/';
    for (const char byte : name.text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code > ' ' && code < 0x7F && std::string_view("#%()/<>[]{}").find(byte) == std::string_view::npos) {
            bytes_ += byte;
        } else {
            bytes_ += '#';
            for (const int32_t shift : {4, 0}) bytes_ += kHexDigits[code >> shift & 15];
        }
    }
    bytes_ += ' ';
    return *this;
}

PdfText& PdfText::operator<<(std::u16string_view codes) {
    constexpr size_t kDigitsPerCode = 4;
    // The room is made at once, since a page's glyphs and their text are the most of its bytes.
    const size_t start = bytes_.size();
    bytes_.resize(start + codes.size() * kDigitsPerCode + std::string_view("<> ").size());
    char* digit = bytes_.data() + start;
    *digit++ = '<';
    for (const char16_t code : codes) {
        for (const int32_t shift : {12, 8, 4, 0}) *digit++ = kHexDigits[code >> shift & 15];
    }
    *digit++ = '>';
    *digit = ' ';
    return *this;
}

PdfText& PdfText::Append(std::initializer_list<int32_t> numbers, std::string_view tokens) {
    constexpr size_t kMostNumbers = 8;
    constexpr size_t kMostTokens = 16;
    Assert(numbers.size() <= kMostNumbers && tokens.size() <= kMostTokens);
    char text[kLongestWholeNumber * kMostNumbers + kMostTokens + 1];
    char* end = std::begin(text);
    for (const int32_t number : numbers) {
        end = WriteWholeNumber(number, end);
        *end++ = ' ';
    }
    end = std::copy(tokens.begin(), tokens.end(), end);
    if (!tokens.empty() && !tokens.ends_with('\n')) *end++ = ' ';
    bytes_.append(text, static_cast<size_t>(end - text));
    return *this;
}

PdfText& PdfText::AppendNumber(double number, int32_t decimals) {
    if (!(std::abs(number) <= kLargestNumber)) number = std::copysign(kLargestNumber, number);
    if (const auto whole = static_cast<int32_t>(number); whole == number) return *this << whole;
    // The number and its space go in with one append.
    char digits[32];
    char* end = WriteFraction(number, decimals, std::begin(digits), std::end(digits));
    *end++ = ' ';
    bytes_.append(digits, static_cast<size_t>(end - digits));
    return *this;
}

std::string Deflate(std::string_view bytes, Effort effort) {
    if (effort == Effort::kSmallest) {
        thread_local const Deflater smallest(kSmallestLevel);
        return smallest.Deflate(bytes);
    }
    thread_local const Deflater fast(kFastLevel);
    return fast.Deflate(bytes);
}

}  // namespace host
