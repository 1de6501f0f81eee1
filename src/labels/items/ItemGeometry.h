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

/// An item with its top edge.
using ItemTop = std::pair<PMReal, UIDRef>;

/// From top to bottom, and at one height by UID.
bool PageItemOrderLess(const ItemTop& first, const ItemTop& second);
LabelledItemMap OrderItemsByTop(const LabelledItemMap& items);

/// Whether a side of the page is below 100 mm.
bool IsSmallPage(const IDocument& document);

}  // namespace corvane
