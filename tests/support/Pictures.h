#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/document/pictures/Picture.h"

namespace support {

/// One sample for each channel.
using Pixel = std::vector<uint8_t>;

host::Bitmap SolidBitmap(const Pixel& color, int32_t width = 16, int32_t height = 16,
                         host::PixelFormat format = host::PixelFormat::kRGB);

/// Tells every turn and mirror image apart: red at the top left, then clockwise green, blue and a corner that is
/// black, or transparent where the format has alpha. In grey these are 200, 150, 100 and 0.
host::Bitmap QuarteredBitmap(int32_t width = 64, int32_t height = 32,
                             host::PixelFormat format = host::PixelFormat::kRGB);

Pixel PixelAt(const host::Bitmap& bitmap, int32_t x, int32_t y);

/// The bytes of a file: `WriteFile(home_ / "logo.png", Png(QuarteredBitmap()))`.
std::string Jpeg(const host::Bitmap& bitmap, double pixelsPerInch = 72);
std::string Png(const host::Bitmap& bitmap, double pixelsPerInch = 72);

/// The JPEG with an EXIF segment that gives it that orientation, from 1 to 8.
std::string WithOrientation(std::string jpeg, int32_t orientation);
/// The colours at the top left and the top right of an RGB QuarteredBitmap as it is seen under each orientation.
std::pair<Pixel, Pixel> TopCornersOf(int32_t orientation);

}  // namespace support

/// For a Pixel: every sample within `tolerance` of the expected one.
MATCHER_P2(IsColor, expected, tolerance, "") {
    return std::ranges::equal(arg, expected, [&](int left, int right) { return std::abs(left - right) <= tolerance; });
}
