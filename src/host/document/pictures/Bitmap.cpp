#include "host/document/pictures/Bitmap.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

constexpr size_t kAlpha = 3;

/// Calls `add(old, share)` for each of `oldCount` places that lies under one of `newCount`. The shares add up to 1.
void ForEachCovered(int64_t place, int64_t newCount, int64_t oldCount, const auto& add) {
    // In these units an old place is `newCount` long, and a new one `oldCount`.
    const int64_t start = place * oldCount;
    const int64_t end = start + oldCount;
    for (int64_t old = start / newCount; old * newCount < end; ++old) {
        const int64_t overlap = std::min(end, (old + 1) * newCount) - std::max(start, old * newCount);
        add(static_cast<int32_t>(old), static_cast<float>(overlap) / static_cast<float>(oldCount));
    }
}

/// A colour counts as much as it shows, or what hides under transparent pixels would bleed into the edges.
void AddRow(const Bitmap& bitmap, int32_t y, float share, std::vector<float>& sums) {
    const uint8_t* row = bitmap.Row(y);
    if (bitmap.format != PixelFormat::kRGBA) {
        for (size_t index = 0; index < sums.size(); ++index) sums[index] += share * row[index];
        return;
    }
    for (size_t pixel = 0; pixel < sums.size(); pixel += 4) {
        const float shown = share * row[pixel + kAlpha];
        for (size_t index = pixel; index < pixel + kAlpha; ++index) sums[index] += shown * row[index];
        sums[pixel + kAlpha] += shown;
    }
}

}  // namespace

int32_t ChannelCount(PixelFormat format) {
    if (format == PixelFormat::kGray) return 1;
    return format == PixelFormat::kRGB ? 3 : 4;
}

Bitmap Bitmap::Blank(PixelFormat format, int32_t width, int32_t height) {
    Bitmap bitmap{format, width, height};
    bitmap.pixels.resize(bitmap.RowBytes() * static_cast<size_t>(height));
    return bitmap;
}

Bitmap Bitmap::Reduced(int32_t newWidth, int32_t newHeight) const {
    Assert(newWidth > 0 && newHeight > 0);
    const auto channels = static_cast<size_t>(ChannelCount(format));
    Bitmap reduced = Blank(format, newWidth, newHeight);
    uint8_t* target = reduced.pixels.data();

    std::vector<float> sums;
    for (int32_t y = 0; y < newHeight; ++y) {
        sums.assign(RowBytes(), 0);
        ForEachCovered(y, newHeight, height, [&](int32_t old, float share) { AddRow(*this, old, share, sums); });

        for (int32_t x = 0; x < newWidth; ++x) {
            std::array<float, 4> pixel{};
            ForEachCovered(x, newWidth, width, [&](int32_t old, float share) {
                const float* column = &sums[static_cast<size_t>(old) * channels];
                for (size_t index = 0; index < channels; ++index) pixel[index] += share * column[index];
            });
            if (format == PixelFormat::kRGBA && pixel[kAlpha] > 0) {
                for (size_t index = 0; index < kAlpha; ++index) pixel[index] /= pixel[kAlpha];
            }
            for (size_t index = 0; index < channels; ++index) {
                *target++ = static_cast<uint8_t>(std::min(pixel[index] + 0.5F, 255.0F));
            }
        }
    }
    return reduced;
}

}  // namespace host
