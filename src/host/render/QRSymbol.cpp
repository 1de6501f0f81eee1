#include "host/render/QRSymbol.h"

#include <algorithm>
#include <memory>

#include <qrencode.h>

namespace host {
namespace {

constexpr int32_t kQuietZone = 4;

/// Covers the dark modules with rectangles: the first module left uncovered, in reading order, starts one as wide as
/// the run of uncovered dark modules from it, and as tall as the rows below repeat that run. Codes are mostly runs
/// of one or two modules, so this takes few rectangles, and their four small numbers each deflate better than any
/// outline does.
class RectangleCover {
public:
    explicit RectangleCover(const QRcode& code)
        : width_(code.width), free_(code.data, code.data + static_cast<size_t>(width_) * width_) {
        // The lowest bit of a module tells dark from light.
        for (uint8_t& module : free_) module &= 1;
    }

    std::vector<PMRect> Cover() && {
        for (int32_t y = 0; y < width_; ++y) {
            for (int32_t x = 0; x < width_; ++x) {
                if (IsFree(x, y)) rectangles_.push_back(Take(x, y));
            }
        }
        return std::move(rectangles_);
    }

private:
    size_t IndexOf(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width_ + x; }
    bool IsFree(int32_t x, int32_t y) const { return free_[IndexOf(x, y)] != 0; }

    bool IsFreeRun(int32_t left, int32_t right, int32_t y) const {
        for (int32_t x = left; x < right; ++x) {
            if (!IsFree(x, y)) return false;
        }
        return true;
    }

    PMRect Take(int32_t left, int32_t top) {
        int32_t right = left + 1;
        while (right < width_ && IsFree(right, top)) ++right;
        int32_t bottom = top + 1;
        while (bottom < width_ && IsFreeRun(left, right, bottom)) ++bottom;
        for (int32_t y = top; y < bottom; ++y) {
            std::fill(free_.begin() + IndexOf(left, y), free_.begin() + IndexOf(right, y), 0);
        }
        return {PMReal(left), PMReal(top), PMReal(right), PMReal(bottom)};
    }

    int32_t width_;
    /// The dark modules that no rectangle covers yet.
    std::vector<uint8_t> free_;
    std::vector<PMRect> rectangles_;
};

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
    const PMReal end = encoded->width + kQuietZone;
    return {{-kQuietZone, -kQuietZone, end, end}, RectangleCover(*encoded).Cover()};
}

}  // namespace host
