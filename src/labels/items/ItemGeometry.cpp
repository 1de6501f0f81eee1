#include "labels/items/ItemGeometry.h"

#include <algorithm>

#include "host/text/ItemGeometry.h"

namespace corvane {
namespace {

constexpr double kSmallPageMillimetres = 100;

}  // namespace

MillimetreBox BoxInMillimetres(const PMRect& box, PMPoint origin) {
    return {ToMillimetres(box.left - origin.x), ToMillimetres(box.top - origin.y), ToMillimetres(box.Width()),
            ToMillimetres(box.Height())};
}

PMRect GetItemBounds(const UIDRef& item) {
    return BoundsOnSpread(item);
}

MillimetreBox GetItemBoundsInMillimetres(const UIDRef& item) {
    return BoxInMillimetres(GetItemBounds(item));
}

ImageFrameGeometry GetImageFrameGeometry(const UIDRef& frame, const UIDRef& content) {
    const PMRect frameBounds = GetItemBounds(frame);
    return {BoxInMillimetres(frameBounds), BoxInMillimetres(GetItemBounds(content), frameBounds.LeftTop())};
}

bool PageItemOrderLess(const BoundedItem& first, const BoundedItem& second) {
    const PMReal firstTop = first.bounds.top;
    const PMReal secondTop = second.bounds.top;
    return std::abs(firstTop - secondTop) > kEpsilon ? firstTop < secondTop : first.item < second.item;
}

std::vector<BoundedItem> OrderItemsByTop(const LabelledItemMap& items) {
    std::vector<BoundedItem> ordered;
    ordered.reserve(items.size());
    for (const UIDRef& item : items) ordered.push_back({GetItemBounds(item), item});
    // The tolerance makes "at one height" intransitive, which a merge sort bears and std::sort does not.
    std::ranges::stable_sort(ordered, PageItemOrderLess);
    return ordered;
}

bool IsSmallPage(const IDocument& document) {
    const PMPageSize size = document.Setup().size;
    return ToMillimetres(std::min(size.width, size.height)) < kSmallPageMillimetres - kEpsilon;
}

}  // namespace corvane
