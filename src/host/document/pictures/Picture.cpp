/*
 * Checks the bytes of a JPEG or PNG, keeps them with what the header says, and decodes them anew
 * at each call. FromBytes is the way in: Check picks the codec by the first bytes, and an unusable
 * resolution is replaced before the picture is built. Decoding gives pixels as stored, so callers
 * turn them by Orientation. MakePreview runs the whole path: decode, reduce, turn, encode, and
 * FromBytes again.
 */
#include "host/document/pictures/Picture.h"

#include <algorithm>
#include <array>

#include "host/core/Limits.h"
#include "host/document/pictures/Codecs.h"

namespace host {
namespace {

constexpr double kMaxPixelsPerInch = 65'535;

constexpr int32_t kPreviewSide = 512;
constexpr int32_t kPreviewQuality = 75;

// Indexed by orientation less one. With {a, b, c, d, e, f}, x becomes ax + cy + e and y becomes bx
// + dy + f; e and f shift the result back into the unit square.
constexpr std::array<PMMatrix, 8> kOrientations{{
    {1, 0, 0, 1, 0, 0},
    {-1, 0, 0, 1, 1, 0},
    {-1, 0, 0, -1, 1, 1},
    {1, 0, 0, -1, 0, 1},
    {0, 1, 1, 0, 0, 0},
    {0, 1, -1, 0, 1, 0},
    {0, -1, -1, 0, 1, 1},
    {0, -1, 1, 0, 0, 1},
}};

Result<PictureInfo> Check(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return CheckJpeg(bytes);
    if (bytes.starts_with("\x89PNG")) return CheckPng(bytes);
    return Error{"not a JPEG or PNG picture"};
}

bool HasUsableResolution(const PictureInfo& info) {
    // Multiplied out rather than divided, so a resolution of 0 fails here and does not reach the
    // divisions in NaturalBounds.
    return info.pixelsPerInch <= kMaxPixelsPerInch &&
           std::max(info.width, info.height) * kPointsPerInch <= limits::kMaxLength * info.pixelsPerInch;
}

bool SwapsSides(const PMMatrix& orientation) {
    return orientation.a == 0;
}

Bitmap Turned(const Bitmap& stored, const PMMatrix& orientation) {
    Bitmap upright = stored;
    if (SwapsSides(orientation)) std::swap(upright.width, upright.height);
    const ptrdiff_t channels = ChannelCount(stored.format);
    for (int32_t y = 0; y < stored.height; ++y) {
        for (int32_t x = 0; x < stored.width; ++x) {
            // Pixel centres are mapped, since a corner at 0 would be mirrored to 1, one past the
            // end. With 4 x 2 pixels and orientation 6, the first centre (0.125, 0.25) goes to
            // (0.75, 0.125): column 1 of row 0 in the upright 2 x 4.
            const PMPoint place = orientation.Apply({(x + 0.5) / stored.width, (y + 0.5) / stored.height});
            uint8_t* row = upright.Row(static_cast<int32_t>(place.y * upright.height));
            std::copy_n(stored.Row(y) + x * channels, channels,
                        row + static_cast<int32_t>(place.x * upright.width) * channels);
        }
    }
    return upright;
}

}  // namespace

Status CheckPixelCount(int64_t width, int64_t height) {
    if (width * height <= limits::kMaxPixels) return {};
    return Error{"a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels is too large: " + AgainstTheMost(width * height, limits::kMaxPixels, "pixels")};
}

Result<std::shared_ptr<const Picture>> Picture::FromBytes(std::string bytes) {
    auto info = Check(bytes);
    if (!info) return info.GetError();
    // An unusable resolution is no reason to refuse the picture: one pixel then counts as one
    // point.
    if (!HasUsableResolution(*info)) info->pixelsPerInch = kPointsPerInch;
    return std::make_shared<const Picture>(std::move(bytes), *info);
}

PMRect Picture::NaturalBounds() const {
    const PMReal width = info_.width * kPointsPerInch / info_.pixelsPerInch;
    const PMReal height = info_.height * kPointsPerInch / info_.pixelsPerInch;
    return SwapsSides(Orientation()) ? PMRect{0, 0, height, width} : PMRect{0, 0, width, height};
}

PMMatrix Picture::Orientation() const {
    return kOrientations.at(static_cast<size_t>(info_.orientation - 1));
}

Result<Bitmap> Picture::Decode() const {
    return DecodeAtLeast(INT32_MAX);
}

Result<Bitmap> Picture::DecodeAtLeast(int32_t longerSide) const {
    return info_.encoding == PictureEncoding::kJpeg ? DecodeJpeg(bytes_, longerSide) : DecodePng(bytes_);
}

Result<std::shared_ptr<const Picture>> Picture::MakePreview() const {
    const double scale = static_cast<double>(kPreviewSide) / std::max(info_.width, info_.height);
    if (scale >= 1) return std::make_shared<const Picture>(*this);

    const auto bitmap = DecodeAtLeast(kPreviewSide);
    if (!bitmap) return bitmap.GetError();
    // A very long picture keeps at least one pixel across: 10000 x 5 is scaled by 0.0512, and the
    // 5 would round to 0.
    const auto scaled = [&](int32_t side) { return std::max(static_cast<int32_t>(std::lround(side * scale)), 1); };
    const Bitmap small = Turned(bitmap->Reduced(scaled(info_.width), scaled(info_.height)), Orientation());

    // Scaled like the sides, so the size in points stays about the same: 4000 pixels at 300 per
    // inch become 512 at 38.4.
    const double pixelsPerInch = info_.pixelsPerInch * scale;
    auto bytes = small.format == PixelFormat::kRGBA ? EncodePng(small, pixelsPerInch)
                                                    : EncodeJpeg(small, kPreviewQuality, pixelsPerInch);
    if (!bytes) return bytes.GetError();
    return FromBytes(std::move(*bytes));
}

}  // namespace host
