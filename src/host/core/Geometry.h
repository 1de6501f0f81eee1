#pragma once

#include <cmath>

namespace host {

/// Lengths are points; x grows to the right and y downwards.
using PMReal = double;

/// Differences below this are noise.
constexpr PMReal kEpsilon = 1e-8;

constexpr PMReal kPointsPerInch = 72;
constexpr PMReal kMillimetresPerPoint = 25.4 / kPointsPerInch;

constexpr PMReal ToMillimetres(PMReal points) {
    return points * kMillimetresPerPoint;
}

constexpr PMReal FromMillimetres(PMReal millimetres) {
    return millimetres / kMillimetresPerPoint;
}

struct PMPoint {
    PMReal x = 0;
    PMReal y = 0;

    bool operator==(const PMPoint&) const = default;
};

/// Distances from the four sides of a rectangle: margins, bleeds, insets.
struct Insets {
    PMReal left = 0;
    PMReal top = 0;
    PMReal right = 0;
    PMReal bottom = 0;

    bool operator==(const Insets&) const = default;
};

struct PMRect {
    PMReal left = 0;
    PMReal top = 0;
    PMReal right = 0;
    PMReal bottom = 0;

    static constexpr PMRect At(PMPoint leftTop, PMReal width, PMReal height) {
        return {leftTop.x, leftTop.y, leftTop.x + width, leftTop.y + height};
    }

    constexpr PMReal Width() const { return right - left; }
    constexpr PMReal Height() const { return bottom - top; }
    constexpr PMPoint LeftTop() const { return {left, top}; }
    constexpr PMPoint Center() const { return {(left + right) / 2, (top + bottom) / 2}; }

    constexpr PMRect Grown(const Insets& by) const {
        return {left - by.left, top - by.top, right + by.right, bottom + by.bottom};
    }
    constexpr PMRect Shrunk(const Insets& by) const { return Grown({-by.left, -by.top, -by.right, -by.bottom}); }
    PMRect Union(const PMRect& other) const;
    /// Touching counts, so that a line, which has no area, still meets the page that it lies on.
    bool Meets(const PMRect& other) const;

    bool operator==(const PMRect&) const = default;
};

struct PMPageSize {
    PMReal width = 0;
    PMReal height = 0;

    bool operator==(const PMPageSize&) const = default;
};

/// An affine map in PDF's order: x' = a x + c y + e, y' = b x + d y + f.
struct PMMatrix {
    PMReal a = 1;
    PMReal b = 0;
    PMReal c = 0;
    PMReal d = 1;
    PMReal e = 0;
    PMReal f = 0;

    static constexpr PMMatrix Translation(PMReal x, PMReal y) { return {1, 0, 0, 1, x, y}; }
    static constexpr PMMatrix Scaling(PMReal x, PMReal y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise as seen on the page.
    static PMMatrix Rotation(PMReal degrees);
    /// Scales while `fixed` stays where it is.
    static PMMatrix ScalingAbout(PMPoint fixed, PMReal x, PMReal y);
    /// Stretches `from`, which must have an area, onto `to`.
    static PMMatrix Mapping(const PMRect& from, const PMRect& to);

    /// First this map, then `next`.
    PMMatrix Then(const PMMatrix& next) const;
    bool IsInvertible() const { return std::isnormal(a * d - b * c); }
    PMMatrix Inverse() const;

    PMPoint Apply(PMPoint point) const { return {a * point.x + c * point.y + e, b * point.x + d * point.y + f}; }
    /// The bounding box of the mapped rectangle.
    PMRect ApplyToBox(const PMRect& box) const;

    bool operator==(const PMMatrix&) const = default;
};

}  // namespace host
