#pragma once

#include <memory>

#include "host/core/Geometry.h"
#include "host/document/pictures/Bitmap.h"

namespace host {

enum class PictureEncoding { kJpeg, kPng };

/// What a picture's header says. Width and height count the pixels as stored, before any turning.
struct PictureInfo {
    PictureEncoding encoding = PictureEncoding::kJpeg;
    PixelFormat format = PixelFormat::kRGB;
    int32_t width = 0;
    int32_t height = 0;
    double pixelsPerInch = 72;
    /// As EXIF counts: 1 is upright, up to 8.
    int32_t orientation = 1;
    /// A CMYK JPEG whose samples are stored inverted. Decode undoes that; whoever passes the bytes on must say so.
    bool inverted = false;
};

/// A JPEG or PNG file that has been found sound from end to end. It never changes, and is shared by all that show it:
/// one object is one picture.
class Picture {
public:
    /// Refuses other formats, damaged or cut-off data, and more than limits::kMaxPixels.
    static Result<std::shared_ptr<const Picture>> FromBytes(std::string bytes);

    /// For FromBytes, which has checked them.
    Picture(std::string bytes, const PictureInfo& info) : bytes_(std::move(bytes)), info_(info) {}

    const std::string& Bytes() const { return bytes_; }
    const PictureInfo& Info() const { return info_; }

    /// Upright and at its own resolution, in points, from (0, 0).
    PMRect NaturalBounds() const;
    /// Maps the unit square of the pixels as stored, (0, 0) being the first, to the unit square of the upright picture.
    PMMatrix Orientation() const;

    /// The pixels as stored.
    Result<Bitmap> Decode() const;
    /// At least `longerSide` pixels along the longer side, if it has that many, and as few more as come cheaply.
    Result<Bitmap> DecodeAtLeast(int32_t longerSide) const;
    /// The same picture at a low resolution, if it has more than that.
    Result<std::shared_ptr<const Picture>> MakePreview() const;

private:
    std::string bytes_;
    PictureInfo info_;
};

}  // namespace host
