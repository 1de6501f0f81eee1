/*
 * Computes unions, overlaps and bounding boxes of rectangles, and builds, chains and inverts the
 * affine maps that move them. A map takes a point as a row vector, so Then() multiplies this map's
 * coefficients by those of the next one.
 */
#include "host/core/Geometry.h"

#include <algorithm>
#include <numbers>

#include "host/core/Errors.h"

namespace host {

PMRect PMRect::Union(const PMRect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

bool PMRect::Meets(const PMRect& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
}

PMMatrix PMMatrix::Rotation(PMReal degrees) {
    const PMReal radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
}

PMMatrix PMMatrix::ScalingAbout(PMPoint fixed, PMReal x, PMReal y) {
    // The offset cancels what scaling does to the fixed point: with fixed.x 10 and x 3 it is -20,
    // and 10 * 3 - 20 is 10 again.
    return {x, 0, 0, y, fixed.x * (1 - x), fixed.y * (1 - y)};
}

PMMatrix PMMatrix::Mapping(const PMRect& from, const PMRect& to) {
    const PMReal x = to.Width() / from.Width();
    const PMReal y = to.Height() / from.Height();
    return {x, 0, 0, y, to.left - from.left * x, to.top - from.top * y};
}

PMMatrix PMMatrix::Then(const PMMatrix& next) const {
    const PMPoint origin = next.Apply({e, f});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

PMMatrix PMMatrix::Inverse() const {
    Assert(IsInvertible());
    const PMReal det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

PMRect PMMatrix::ApplyToBox(const PMRect& box) const {
    const auto corner = [this](PMReal x, PMReal y) { return PMRect::At(Apply({x, y}), 0, 0); };
    // All four corners are needed, since a rotation can turn any of them into an extreme: a
    // quarter turn maps 0, 0, 2, 1 to -1, 0, 0, 2.
    return corner(box.left, box.top)
        .Union(corner(box.right, box.top))
        .Union(corner(box.left, box.bottom))
        .Union(corner(box.right, box.bottom));
}

}  // namespace host
