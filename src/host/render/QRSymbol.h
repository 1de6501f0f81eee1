#pragma once

#include <vector>

#include "host/document/Graphic.h"
#include "host/document/Swatch.h"

namespace host {

/// Dark modules side by side, in units of one module.
struct ModuleRectangle {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;

    PMRect Bounds() const { return PMRect::At({PMReal(left), PMReal(top)}, width, height); }
};

/// A QR code as a drawing, in units of one module.
struct QRSymbol {
    /// One ink only, so that plates out of register cannot blur the modules.
    static constexpr Color kDark = Color::CMYK(0, 0, 0, 1);
    static constexpr Color kLight = Color::CMYK(0, 0, 0, 0);

    /// May be called on any thread.
    static QRSymbol Of(const QRCode& code);

    /// With the quiet zone.
    ModuleRectangle bounds;
    /// The dark modules as rectangles that do not overlap, row by row. They are to be filled as one path: where two
    /// of them meet, no renderer can then show a seam.
    std::vector<ModuleRectangle> dark;
};

}  // namespace host
