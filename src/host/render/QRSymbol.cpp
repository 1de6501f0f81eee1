#include "host/render/QRSymbol.h"

#include <algorithm>
#include <memory>

#include <qrencode.h>

namespace host {
namespace {

constexpr int32_t kQuietZone = 4;

/// A module or, by the module to its lower right, a corner between modules.
struct Place {
    int32_t x;
    int32_t y;

    Place operator+(Place step) const { return {x + step.x, y + step.y}; }
    bool operator==(const Place&) const = default;
};

// The headings go clockwise from east, so the next one is a right turn.
constexpr size_t kEast = 0;
constexpr Place kSteps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
/// From a corner, the module that lies ahead on the right.
constexpr Place kAheadRight[] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};

/// Walks around every dark area, keeping it on the right. Holes thereby wind the other way and stay empty.
class OutlineTracer {
public:
    explicit OutlineTracer(const QRcode& code) : code_(code), walked_(static_cast<size_t>(code.width * code.width)) {}

    Path Trace() && {
        for (int32_t y = 0; y < code_.width; ++y) {
            for (int32_t x = 0; x < code_.width; ++x) {
                if (IsDark({x, y}) && !IsDark({x, y - 1}) && !walked_[IndexOf({x, y})]) WalkAround({x, y});
            }
        }
        return std::move(path_);
    }

private:
    static PMPoint ToPoint(Place corner) { return {PMReal(corner.x), PMReal(corner.y)}; }

    size_t IndexOf(Place module) const { return static_cast<size_t>(module.y) * code_.width + module.x; }

    bool IsDark(Place module) const {
        const bool inside = module.x >= 0 && module.x < code_.width && module.y >= 0 && module.y < code_.width;
        return inside && (code_.data[IndexOf(module)] & 1) != 0;
    }

    size_t HeadingFrom(Place corner, size_t heading) const {
        const size_t right = (heading + 1) % 4;
        const size_t left = (heading + 3) % 4;
        if (!IsDark(corner + kAheadRight[heading])) return right;
        return IsDark(corner + kAheadRight[left]) ? left : heading;
    }

    void WalkAround(Place start) {
        path_.MoveTo(ToPoint(start));
        Place corner = start;
        for (size_t heading = kEast;;) {
            if (heading == kEast) walked_[IndexOf(corner)] = true;
            corner = corner + kSteps[heading];
            const size_t next = HeadingFrom(corner, heading);
            if (corner == start && next == kEast) return path_.Close();
            if (next != heading) path_.LineTo(ToPoint(corner));
            heading = next;
        }
    }

    const QRcode& code_;
    /// The modules whose top edge is in the path.
    std::vector<bool> walked_;
    Path path_;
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
    return {{-kQuietZone, -kQuietZone, end, end}, OutlineTracer(*encoded).Trace()};
}

}  // namespace host
