#pragma once

// Pages and items in the coordinates of their spread, without strokes. Nothing is rounded here.

#include "labels/items/LabelledItems.h"

namespace corvane {

struct MillimetreBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct ImageFrameGeometry {
    MillimetreBox frame;
    /// From the frame's top left corner.
    MillimetreBox content;
};

/// From `origin`, which is in points.
MillimetreBox BoxInMillimetres(const PMRect& box, PMPoint origin = {});

/// In points.
PMRect GetItemBounds(const UIDRef& item);
MillimetreBox GetItemBoundsInMillimetres(const UIDRef& item);
inline constexpr auto& GetItemBoundsInUserUnits = GetItemBoundsInMillimetres;
/// Also serves for a page and an item on it.
ImageFrameGeometry GetImageFrameGeometry(const UIDRef& frame, const UIDRef& content);

/// An item with its bounds, in points.
struct BoundedItem {
    PMRect bounds;
    UIDRef item;
};

/// From top to bottom, and at one height by UID.
bool PageItemOrderLess(const BoundedItem& first, const BoundedItem& second);
/// With the bounds that ordered them, which a caller need not find again.
std::vector<BoundedItem> OrderItemsByTop(const LabelledItemMap& items);

/// Whether a side of the page is below 100 mm.
bool IsSmallPage(const IDocument& document);

}  // namespace corvane
