#pragma once

#include "host/document/Swatch.h"

namespace host {

/// The colour as sRGB shows it, through the host's CMYK profile where it needs one.
Color ToRGB(const Color& color);

}  // namespace host
