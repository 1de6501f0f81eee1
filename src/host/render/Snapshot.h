#pragma once

#include "host/core/Files.h"
#include "host/document/pictures/Bitmap.h"
#include "host/render/GraphicsPort.h"

namespace host {

class Spread;

enum class Background { kPaper, kTransparent };

struct SnapshotOptions {
    PMReal scale = 1;
    double pixelsPerInch = 72;
    Background background = Background::kPaper;
    DrawMode mode = DrawMode::kPrint;
};

/// A spread's trimmed pages as pixels, from the painter that also paints the PDF. Where the resolution asked for would
/// give more than limits::kMaxPixels, a lower one takes its place.
class Snapshot {
public:
    static Result<Snapshot> Draw(Spread& spread, const SnapshotOptions& options);

    /// RGB on paper, RGBA on a transparent background.
    const Bitmap& Pixels() const { return pixels_; }

    /// Needs a snapshot on paper.
    Status ExportImageToJPEG(const IDFile& file) const;
    Status ExportImageToPNG(const IDFile& file) const;

private:
    Snapshot(Bitmap pixels, double pixelsPerInch) : pixels_(std::move(pixels)), pixelsPerInch_(pixelsPerInch) {}

    Bitmap pixels_;
    double pixelsPerInch_;
};

}  // namespace host
