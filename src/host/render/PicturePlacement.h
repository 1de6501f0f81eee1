#pragma once

// What both ports must work out to draw a picture.

#include <compare>

#include "host/document/pictures/Picture.h"

namespace host {

constexpr PMRect kUnitSquare{0, 0, 1, 1};

struct PixelSize {
    int32_t width = 0;
    int32_t height = 0;

    auto operator<=>(const PixelSize&) const = default;
};

/// Maps the unit square of the pixels as stored so that the picture stands upright and fills the box.
PMMatrix PlacementIn(const PMRect& box, const Picture& picture);

/// How many of its pixels a picture needs on a grid into which `toGrid` maps their unit square.
PixelSize PixelsNeeded(const Picture& picture, const PMMatrix& toGrid);

/// The pixels as stored, brought down to a size that PixelsNeeded gave.
Result<Bitmap> DecodeAt(const Picture& picture, PixelSize size);

}  // namespace host
