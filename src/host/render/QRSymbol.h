#pragma once

#include "host/core/Path.h"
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
    /// The outlines of whole dark areas: where modules have no edge between them, no renderer can show a seam.
    Path dark;
};

}  // namespace host
