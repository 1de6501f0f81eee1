#pragma once

// Private to the pictures: what each file format has to offer.

#include <optional>
#include <string_view>

#include "host/document/pictures/Picture.h"

namespace host {

/// Each reads the data from end to end and keeps no pixels. A resolution that the file does not give is 0.
Result<PictureInfo> CheckJpeg(std::string_view bytes);
Result<PictureInfo> CheckPng(std::string_view bytes);

/// Shrinks by up to 8 on the way, as long as the longer side keeps `longerSide` pixels.
Result<Bitmap> DecodeJpeg(std::string_view bytes, int32_t longerSide);
Result<Bitmap> DecodePng(std::string_view bytes);

/// Refuses more than limits::kMaxPixels.
Status CheckPixelCount(int64_t width, int64_t height);

struct Exif {
    int32_t orientation = 1;
    double pixelsPerInch = 0;
};

/// Nothing for a JPEG segment of another kind. Whatever is damaged keeps its default.
std::optional<Exif> ParseExif(std::string_view segment);

}  // namespace host
