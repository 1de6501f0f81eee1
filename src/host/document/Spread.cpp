/*
 * Places pages side by side in a spread and decides which page an item belongs to. All pages have
 * the size in the document's setup, so a page's bounds follow from its index, and PageOf finds an
 * item's page by division. Page::Items filters the spread's list through PageOf, so an item across
 * two pages is listed on one only.
 */
#include "host/document/Spread.h"

#include <algorithm>

#include "host/document/Document.h"
#include "host/document/PageItem.h"

namespace host {

Page::Page(const UIDRef& self, Spread& spread)
    : TaggedObject(kBossClass, self), spread_(spread.GetUID()), indexInSpread_(Count(spread.Pages())) {
    // The index was counted before this line, so the first page gets 0 and the second 1.
    spread.pages_.Edit(spread).push_back(self);
}

Spread& Page::GetSpread() const {
    return Ref(spread_).Get<Spread>();
}

PMRect Page::Bounds() const {
    const PMPageSize size = DocumentOf(*this).Setup().size;
    return PMRect::At({indexInSpread_ * size.width, 0}, size.width, size.height);
}

UIDList Page::Items() const {
    const Spread& spread = GetSpread();
    UIDList items = spread.Items();
    std::erase_if(items, [&](const UIDRef& item) { return spread.PageOf(item.Get<PageItem>()) != this; });
    return items;
}

Page* Page::Master() const {
    return Ref(*master_).Find<Page>();
}

void Page::SetMaster(const Page& masterPage) {
    master_.Edit(*this) = masterPage.GetUID();
}

PMRect Spread::Bounds() const {
    const PMPageSize size = DocumentOf(*this).Setup().size;
    return {0, 0, Count(Pages()) * size.width, size.height};
}

void Spread::Append(PageItem& item, const Layer& layer) {
    item.AttachTo(*this, layer.GetUID());
    items_.Edit(*this).push_back(item.GetUIDRef());
}

Page* Spread::PageOf(const PageItem& item) const {
    const PMRect bounds = Bounds();
    const PMRect box = item.BoundsInParent();
    if (!box.Meets(bounds)) return nullptr;

    const PMReal pageCount = Count(Pages());
    // With two pages 600 wide, a centre at 900 gives 1.5, hence page 1. A centre at 1250 gives
    // about 2.08, which the clamp brings back to page 1.
    const PMReal place = box.Center().x / bounds.Width() * pageCount;
    return &GetPage(static_cast<int32_t>(std::clamp(place, 0.0, pageCount - 1)));
}

}  // namespace host
