#pragma once

#include "host/render/ItemPainter.h"

namespace host {

/// Paints adjacent pages of one spread, and whatever else of the spread reaches into `area`, to which all is cut. The
/// port is in the spread's coordinates. Layers go from back to front; on each, masters lie behind what is based on
/// them.
Omissions PaintPages(const UIDList& pages, const PMRect& area, DrawMode mode, IGraphicsPort& port);

}  // namespace host
