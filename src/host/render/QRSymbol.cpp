#include "host/render/QRSymbol.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include <qrencode.h>

namespace host {
namespace {

constexpr int32_t kQuietZone = 4;
/// Of the largest symbol, version 40.
constexpr int32_t kLargestWidth = 177;

/// Modules of one row, a bit each, the leftmost in the lowest bit of the first word.
class ModuleRow {
public:
    static constexpr int32_t kBitsPerWord = 64;
    static constexpr size_t kWords = (kLargestWidth + kBitsPerWord - 1) / kBitsPerWord;

    /// From a row of the encoder's modules, whose lowest bit tells dark from light. Returns how many are dark.
    int32_t Take(const unsigned char* modules, int32_t count) {
        int32_t dark = 0;
        for (size_t word = 0; count > 0; ++word, count -= kBitsPerWord) {
            const int32_t inWord = std::min(count, kBitsPerWord);
            uint64_t bits = 0;
            int32_t bit = 0;
            for (; bit + kBitsPerByte <= inWord; bit += kBitsPerByte, modules += kBitsPerByte) {
                bits |= LowestBitsOf(modules) << bit;
            }
            for (; bit < inWord; ++bit) bits |= uint64_t{*modules++ & 1U} << bit;
            words_[word] = bits;
            dark += std::popcount(bits);
        }
        return dark;
    }

    /// The modules `left` to `right` - 1, which mostly lie in one word.
    struct Span {
        size_t first;
        size_t last;
        std::array<uint64_t, kWords> masks;
    };
    static Span SpanOf(int32_t left, int32_t right) {
        Span span{Word(left), Word(right - 1), {}};
        // Each mask is made whole, since a loop that only fills words would become a call to fill memory.
        for (size_t word = span.first; word <= span.last; ++word) {
            uint64_t mask = ~uint64_t{0};
            if (word == span.first) mask <<= Bit(left);
            if (word == span.last && Bit(right) != 0) mask &= (uint64_t{1} << Bit(right)) - 1;
            span.masks[word] = mask;
        }
        return span;
    }

    /// The first module from `x` on that is set, or `kNone`.
    int32_t NextFrom(int32_t x) const {
        for (size_t word = Word(x); word < kWords; ++word) {
            const uint64_t bits = word == Word(x) ? words_[word] >> Bit(x) << Bit(x) : words_[word];
            if (bits != 0) return static_cast<int32_t>(word) * kBitsPerWord + std::countr_zero(bits);
        }
        return kNone;
    }
    /// Where the run of set modules that begins at `x` ends.
    int32_t RunEnd(int32_t x) const {
        while (x < static_cast<int32_t>(kWords) * kBitsPerWord) {
            const int32_t run = std::countr_one(words_[Word(x)] >> Bit(x));
            x += run;
            if (Bit(x) != 0 || run == 0) break;
        }
        return x;
    }
    bool Holds(const Span& span) const {
        for (size_t word = span.first; word <= span.last; ++word) {
            if ((words_[word] & span.masks[word]) != span.masks[word]) return false;
        }
        return true;
    }
    void Clear(const Span& span) {
        for (size_t word = span.first; word <= span.last; ++word) words_[word] &= ~span.masks[word];
    }

    static constexpr int32_t kNone = -1;

private:
    static constexpr int32_t kBitsPerByte = 8;

    /// Eight modules at once: the multiplication moves the lowest bit of each byte into the top byte, in their order,
    /// and no two of its partial products meet, so none carries into another.
    static uint64_t LowestBitsOf(const unsigned char* eight) {
        constexpr uint64_t kLowestBits = 0x0101010101010101;
        constexpr uint64_t kGather = 0x0102040810204080;
        uint64_t bytes = 0;
        std::memcpy(&bytes, eight, sizeof bytes);
        // The first module goes into the lowest byte.
        if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
        return (bytes & kLowestBits) * kGather >> (kBitsPerWord - kBitsPerByte);
    }

    static size_t Word(int32_t x) { return static_cast<uint32_t>(x) / kBitsPerWord; }
    static int32_t Bit(int32_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x) % kBitsPerWord); }

    std::array<uint64_t, kWords> words_{};
};

/// Covers the dark modules with rectangles: the first module left uncovered, in reading order, starts one as wide as
/// the run of uncovered dark modules from it, and as tall as the rows below repeat that run. Codes are mostly runs
/// of one or two modules, so this takes few rectangles, and their four small numbers each deflate better than any
/// outline does. A row is a few words of bits, so a run and its test on the rows below take a few operations.
std::vector<ModuleRectangle> Cover(const QRcode& code) {
    const int32_t width = code.width;
    Assert(width <= kLargestWidth);
    std::array<ModuleRow, kLargestWidth> free{};
    int32_t darkCount = 0;
    for (int32_t y = 0; y < width; ++y) {
        darkCount += free[static_cast<size_t>(y)].Take(code.data + static_cast<ptrdiff_t>(y) * width, width);
    }

    std::vector<ModuleRectangle> rectangles;
    // No rectangle covers less than one module, so this is the only allocation.
    rectangles.reserve(static_cast<size_t>(darkCount));
    for (int32_t top = 0; top < width; ++top) {
        ModuleRow& row = free[static_cast<size_t>(top)];
        for (int32_t left = row.NextFrom(0); left != ModuleRow::kNone;) {
            const int32_t right = row.RunEnd(left);
            const ModuleRow::Span span = ModuleRow::SpanOf(left, right);
            row.Clear(span);
            int32_t bottom = top + 1;
            for (; bottom < width && free[static_cast<size_t>(bottom)].Holds(span); ++bottom) {
                free[static_cast<size_t>(bottom)].Clear(span);
            }
            rectangles.push_back({left, top, right - left, bottom - top});
            left = row.NextFrom(right);
        }
    }
    return rectangles;
}

/// A code that does not name its character set leaves scanners to guess it, and they read Korean as something else.
/// ASCII needs no such notice, and stays readable for scanners that know none.
std::unique_ptr<QRcode, decltype(&QRcode_free)> Encode(const std::string& text) {
    constexpr int kSmallestVersion = 0;
    constexpr unsigned kUTF8Assignment = 26;
    const std::unique_ptr<QRinput, decltype(&QRinput_free)> input(QRinput_new2(kSmallestVersion, QR_ECLEVEL_M),
                                                                  QRinput_free);
    const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    Assert(input && (isAscii || QRinput_appendECIheader(input.get(), kUTF8Assignment) == 0));
    Assert(QRinput_append(input.get(), QR_MODE_8, Count(text), reinterpret_cast<const unsigned char*>(text.data())) ==
           0);

    std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(QRcode_encodeInput(input.get()), QRcode_free);
    Assert(encoded != nullptr);
    return encoded;
}

}  // namespace

QRSymbol QRSymbol::Of(const QRCode& code) {
    const auto encoded = Encode(code.text);
    const int32_t side = encoded->width + 2 * kQuietZone;
    return {{-kQuietZone, -kQuietZone, side, side}, Cover(*encoded)};
}

}  // namespace host
