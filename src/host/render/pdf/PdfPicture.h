#pragma once

#include "host/render/PdfExport.h"
#include "host/render/PicturePlacement.h"
#include "host/render/pdf/PdfWriter.h"

namespace host {

/// A picture of a PDF. It is stored once, as fine as its largest use needs it.
class PdfPicture {
public:
    PdfPicture(std::shared_ptr<const Picture> picture, const PdfQuality& quality)
        : picture_(std::move(picture)), quality_(quality) {}

    /// `toPage` maps the unit square of its pixels to points on the page.
    void Use(const PMMatrix& toPage);

    /// Writes the image.
    Status Embed(PdfWriter& writer, PdfReference image) const;

private:
    std::shared_ptr<const Picture> picture_;
    PdfQuality quality_;
    PixelSize size_;
};

}  // namespace host
