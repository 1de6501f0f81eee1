#include "host/render/Snapshot.h"

#include "host/core/Limits.h"
#include "host/document/Spread.h"
#include "host/render/Painter.h"
#include "host/render/PixelPort.h"

namespace host {
namespace {

constexpr int32_t kJpegQuality = 90;

Result<PixelSize> SizeFor(const PMRect& area, const SnapshotOptions& options) {
    if (!(options.scale > 0 && options.pixelsPerInch > 0)) return Error{"a snapshot needs a scale and a resolution"};

    const double pixelsPerPoint = options.scale * options.pixelsPerInch / kPointsPerInch;
    const double width = std::fmax(std::round(area.Width() * pixelsPerPoint), 1);
    const double height = std::fmax(std::round(area.Height() * pixelsPerPoint), 1);
    if (width * height > limits::kMaxPixels) return Error{"the snapshot would have too many pixels"};
    return PixelSize{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

Status WriteEncoded(const IDFile& file, const Result<std::string>& bytes) {
    if (!bytes) return Error{file.SystemPath() + ": " + bytes.GetError().message};
    return FileUtils::WriteFile(file, *bytes);
}

}  // namespace

Result<Snapshot> Snapshot::Draw(Spread& spread, const SnapshotOptions& options) {
    const PMRect area = spread.Bounds();
    const Result<PixelSize> size = SizeFor(area, options);
    if (!size) return size.GetError();

    PixelPort port(*size);
    const PMRect canvas = PMRect::At({}, size->width, size->height);
    const bool onPaper = options.background == Background::kPaper;
    if (onPaper) port.Fill(Path::Rectangle(canvas), {Color::RGB(1, 1, 1)});
    port.Transform(PMMatrix::Mapping(area, canvas));
    PaintPages(spread.Pages(), area, options.mode, port);

    Result<Bitmap> pixels = port.Pixels(onPaper ? PixelFormat::kRGB : PixelFormat::kRGBA);
    if (!pixels) return pixels.GetError();
    return Snapshot(std::move(*pixels), options.pixelsPerInch);
}

Status Snapshot::ExportImageToJPEG(const IDFile& file) const {
    return WriteEncoded(file, EncodeJpeg(pixels_, kJpegQuality, pixelsPerInch_));
}

Status Snapshot::ExportImageToPNG(const IDFile& file) const {
    return WriteEncoded(file, EncodePng(pixels_, pixelsPerInch_));
}

}  // namespace host
