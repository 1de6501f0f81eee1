/*
 * Brings colours into the limits of their space and thins them towards paper white, both from the
 * bounds that RangeOf gives.
 */
#include "host/document/Swatch.h"

#include <cmath>

namespace host {
namespace {

struct SpaceRange {
    Color lowest;
    Color highest;
    Color white;
};

// White is not always the highest: in CMYK it is the lowest, no ink at all.
constexpr SpaceRange RangeOf(ColorSpace space) {
    if (space == ColorSpace::kRGB) return {Color::RGB(0, 0, 0), Color::RGB(1, 1, 1), Color::RGB(1, 1, 1)};
    if (space == ColorSpace::kLab) return {Color::Lab(0, -128, -128), Color::Lab(100, 127, 127), Color::Lab(100, 0, 0)};
    return {Color::CMYK(0, 0, 0, 0), Color::CMYK(1, 1, 1, 1), Color::CMYK(0, 0, 0, 0)};
}

}  // namespace

Color Color::Clamped() const {
    const SpaceRange range = RangeOf(space);
    Color clamped = *this;
    // Runs over all four components; the fourth of RGB and Lab has 0 for both bounds and so ends
    // as 0.
    for (size_t index = 0; index < components.size(); ++index) {
        // Unlike std::clamp, these two also replace a NaN.
        clamped.components[index] =
            std::fmin(std::fmax(components[index], range.lowest.components[index]), range.highest.components[index]);
    }
    return clamped;
}

Color Color::Tinted(double percent) const {
    Color tinted = RangeOf(space).white;
    for (size_t index = 0; index < components.size(); ++index) {
        // At 25 percent, a CMYK component of 1 becomes 0.25, and an RGB component of 0 becomes
        // 0.75.
        tinted.components[index] = std::lerp(tinted.components[index], components[index], percent / 100);
    }
    return tinted;
}

}  // namespace host
