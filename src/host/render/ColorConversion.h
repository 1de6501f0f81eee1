#pragma once

#include "host/document/Swatch.h"
#include "host/document/pictures/Bitmap.h"

namespace host {

/// The colour as sRGB shows it, through the host's CMYK profile where it needs one.
Color ToRGB(const Color& color);
/// The same for a bitmap in CMYK.
Bitmap ToRGB(const Bitmap& inks);

}  // namespace host
