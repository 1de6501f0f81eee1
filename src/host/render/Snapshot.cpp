/*
 * Paints a spread into a PixelPort and writes the pixels out as JPEG or PNG. RasterFor first
 * settles the pixel size and the resolution really used; Draw maps the spread's bounds onto that
 * canvas and keeps the resolution with the pixels, so the encoders are given the one that was
 * reached, not the one asked for.
 */
#include "host/render/Snapshot.h"

#include <cmath>

#include "host/core/Limits.h"
#include "host/document/Spread.h"
#include "host/render/Painter.h"
#include "host/render/PixelPort.h"

namespace host {
namespace {

constexpr int32_t kJpegQuality = 90;

struct Raster {
    PixelSize size;
    double pixelsPerInch;
};

/// At the resolution asked for, or at the highest one below it that stays within limits::kMaxPixels.
Result<Raster> RasterFor(const PMRect& area, const SnapshotOptions& options) {
    // Written as a negation so that NaN is refused as well.
    if (!(options.scale > 0 && options.pixelsPerInch > 0)) return Error{"a snapshot needs a scale and a resolution"};

    const double points = area.Width() * area.Height() * options.scale * options.scale;
    // Pixels grow with the square of the resolution, hence the root. An empty area divides by
    // zero, which gives infinity and so lowers nothing.
    const double highest = kPointsPerInch * std::sqrt(static_cast<double>(limits::kMaxPixels) / points);
    const bool lowered = highest < options.pixelsPerInch;
    const double pixelsPerInch = lowered ? highest : options.pixelsPerInch;
    const double pixelsPerPoint = options.scale * pixelsPerInch / kPointsPerInch;
    // Rounding up could pass the limit.
    const auto pixels = [&](PMReal length) {
        // At 72 points per inch, 100 points at scale 2 and 144 pixels per inch make 400 pixels; a
        // side never falls below one.
        const double exact = length * pixelsPerPoint;
        return static_cast<int32_t>(std::fmax(lowered ? std::floor(exact) : std::round(exact), 1));
    };
    return Raster{{pixels(area.Width()), pixels(area.Height())}, pixelsPerInch};
}

Status WriteEncoded(const IDFile& file, const Result<std::string>& bytes) {
    if (!bytes) return bytes.GetError().In(file.SystemPath());
    return FileUtils::WriteFile(file, *bytes);
}

}  // namespace

Result<Snapshot> Snapshot::Draw(Spread& spread, const SnapshotOptions& options) {
    const PMRect area = spread.Bounds();
    const Result<Raster> raster = RasterFor(area, options);
    if (!raster) return raster.GetError();

    PixelPort port(raster->size);
    const PMRect canvas = PMRect::At({}, raster->size.width, raster->size.height);
    const bool onPaper = options.background == Background::kPaper;
    // The canvas is in pixels, so it must be filled before the port's units become the spread's.
    if (onPaper) port.Fill(Path::Rectangle(canvas), {Color::RGB(1, 1, 1)});
    port.Transform(PMMatrix::Mapping(area, canvas));
    PaintPages(spread.Pages(), area, options.mode, port);

    Result<Bitmap> pixels = port.Pixels(onPaper ? PixelFormat::kRGB : PixelFormat::kRGBA);
    if (!pixels) return pixels.GetError();
    return Snapshot(std::move(*pixels), raster->pixelsPerInch);
}

Status Snapshot::ExportImageToJPEG(const IDFile& file) const {
    return WriteEncoded(file, EncodeJpeg(pixels_, kJpegQuality, pixelsPerInch_));
}

Status Snapshot::ExportImageToPNG(const IDFile& file) const {
    return WriteEncoded(file, EncodePng(pixels_, pixelsPerInch_));
}

}  // namespace host
