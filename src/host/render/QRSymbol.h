#pragma once

#include <vector>

#include "host/document/Graphic.h"
#include "host/document/Swatch.h"

namespace host {

/// A QR code as a drawing, in units of one module.
struct QRSymbol {
    /// One ink only, so that plates out of register cannot blur the modules.
    static constexpr Color kDark = Color::CMYK(0, 0, 0, 1);
    static constexpr Color kLight = Color::CMYK(0, 0, 0, 0);

    /// May be called on any thread.
    static QRSymbol Of(const QRCode& code);

    /// With the quiet zone.
    PMRect bounds;
    /// The dark modules as rectangles that do not overlap, row by row. They are to be filled as one path: where two
    /// of them meet, no renderer can then show a seam.
    std::vector<PMRect> dark;
};

}  // namespace host
