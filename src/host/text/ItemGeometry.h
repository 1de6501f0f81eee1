#pragma once

// Where things are on their spread. That takes composed text: frames size themselves, and inline items move with it.

#include "host/core/Database.h"
#include "host/core/Geometry.h"

namespace host {

class PageItem;

/// Maps the item's own coordinates into its spread's. An inline item in overset text counts as standing in the top left
/// corner of its story's first frame.
PMMatrix ItemToSpread(PageItem& item);

/// The bounding box of an item, without its stroke, or of a page.
PMRect BoundsOnSpread(const UIDRef& itemOrPage);

/// Moves, scales or turns the item by a map in its spread's coordinates. A map that would flatten the item, or take it
/// beyond limits::kMaxLength, is refused.
Status TransformOnSpread(PageItem& item, const PMMatrix& map);
/// The same by a map in the coordinates of the item's parent, such as the frame that holds a picture: the parent's
/// transform and those of what holds it then carry the item along.
Status TransformInParent(PageItem& item, const PMMatrix& map);

}  // namespace host
