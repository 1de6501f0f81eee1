#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/Errors.h"

namespace host {

/// Eight bits a channel. In CMYK, 255 is full ink; alpha is not premultiplied.
enum class PixelFormat { kGray, kRGB, kRGBA, kCMYK };

int32_t ChannelCount(PixelFormat format);

/// Rows from top to bottom, without padding.
struct Bitmap {
    PixelFormat format = PixelFormat::kRGB;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;

    /// All samples are 0.
    static Bitmap Blank(PixelFormat format, int32_t width, int32_t height);

    size_t RowBytes() const { return static_cast<size_t>(width) * static_cast<size_t>(ChannelCount(format)); }
    uint8_t* Row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * RowBytes(); }
    const uint8_t* Row(int32_t y) const { return pixels.data() + static_cast<size_t>(y) * RowBytes(); }

    /// A smaller version, each pixel the average of those that it covers.
    Bitmap Reduced(int32_t newWidth, int32_t newHeight) const;
};

/// JPEG has no alpha, and PNG no CMYK. `quality` runs from 1 to 100.
Result<std::string> EncodeJpeg(const Bitmap& bitmap, int32_t quality, double pixelsPerInch);
Result<std::string> EncodePng(const Bitmap& bitmap, double pixelsPerInch);

}  // namespace host
