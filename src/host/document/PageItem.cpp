/*
 * Keeps both sides of the tie between an item and its parent in step, and builds and deletes
 * groups. The item records its parent and layer, while the parent lists the item; AttachTo writes
 * only the first, Detach clears both. Delete detaches an item and then deletes it with its
 * contents, whereas contents that go with their holder are deleted without being detached.
 */
#include "host/document/PageItem.h"

#include <algorithm>

#include "host/document/Frame.h"
#include "host/document/Layer.h"
#include "host/document/Spread.h"
#include "host/document/Story.h"

namespace host {
namespace {

/// Those of the items that are on the top level of the first one's spread.
UIDList InStackingOrder(const UIDList& items) {
    const auto* spread = items.front().Get<PageItem>().Parent().Find<Spread>();
    UIDList stacked = spread ? spread->Items() : UIDList();
    // Filtering the spread's list also drops duplicates and items from elsewhere, which
    // CanBeMadeOf notices by the size: A, A, B leaves two of three.
    std::erase_if(stacked, [&](const UIDRef& item) { return std::ranges::find(items, item) == items.end(); });
    return stacked;
}

}  // namespace

bool PageItem::IsInline() const {
    return Parent().Find<Story>() != nullptr;
}

void PageItem::SetTransform(const PMMatrix& transform) {
    Assert(transform.IsInvertible());
    if (transform != Transform()) EditTransform() = transform;
}

bool PageItem::HasAdornment(ClassID adornment) const {
    return std::ranges::find(Adornments(), adornment) != Adornments().end();
}

void PageItem::AddAdornment(ClassID adornment) {
    // The check comes before Edit, which would end the sharing of the extras with a copy.
    if (!HasAdornment(adornment)) extras_.Edit(*this).adornments.push_back(adornment);
}

void PageItem::RemoveAdornment(ClassID adornment) {
    if (HasAdornment(adornment)) std::erase(extras_.Edit(*this).adornments, adornment);
}

void PageItem::CopyAttachmentsFrom(const PageItem& original) {
    TaggedObject::CopyAttachmentsFrom(original);
    extras_.ShareWith(*this, original.extras_);
}

void PageItem::AttachTo(const DatabaseObject& parent, UID layer) {
    // An item has one parent at a time, so Detach must come first. The caller enters the item in
    // the parent's list.
    Assert(place_->parent == kInvalidUID && &parent.GetDataBase() == &GetDataBase());
    place_.Edit(*this) = {parent.GetUID(), layer};
}

void PageItem::Detach() {
    const UIDRef parent = Parent();
    if (auto* spread = parent.Find<Spread>()) std::erase(spread->items_.Edit(*spread), GetUIDRef());
    if (auto* group = parent.Find<Group>()) std::erase(group->children_.Edit(*group), GetUIDRef());
    if (auto* frame = parent.Find<Frame>()) frame->contents_.Edit(*frame).graphic = kInvalidUID;
    if (auto* story = parent.Find<Story>()) story->RemoveAnchorOf(GetUID());
    place_.Edit(*this) = {};
}

void PageItem::Delete() {
    Detach();
    DeleteUnlisted();
}

void PageItem::DeleteUnlisted() {
    DeleteContents();
    GetDataBase().Delete(GetUID());
}

bool Group::CanBeMadeOf(const UIDList& items) {
    return !items.empty() && InStackingOrder(items).size() == items.size();
}

Group& Group::Of(const UIDList& items) {
    Assert(CanBeMadeOf(items));
    const UIDList members = InStackingOrder(items);
    auto& spread = members.front().Get<PageItem>().Parent().Get<Spread>();

    auto& group = spread.GetDataBase().New<Group>();
    // The layer is read now, because Detach clears it below.
    group.AttachTo(spread, members.back().Get<PageItem>().GetLayer().GetUID());
    UIDList& siblings = spread.items_.Edit(spread);
    // The group goes in while the members still mark the place: grouping A and C of A B C D gives
    // A B G C D, and B G D once they are detached.
    siblings.insert(std::ranges::find(siblings, members.back()), group.GetUIDRef());

    for (const UIDRef& member : members) {
        auto& item = member.Get<PageItem>();
        item.Detach();
        group.Append(item);
    }
    return group;
}

void Group::Append(PageItem& item) {
    item.AttachTo(*this);
    children_.Edit(*this).push_back(item.GetUIDRef());
}

PMRect Group::Bounds() const {
    // The first child's box starts the union, so no default rectangle takes part in it.
    std::optional<PMRect> bounds;
    for (const UIDRef& child : Children()) {
        const PMRect box = child.Get<PageItem>().BoundsInParent();
        bounds = bounds ? bounds->Union(box) : box;
    }
    return bounds.value_or(PMRect());
}

void Group::DeleteContents() {
    // Detaching the children would edit the list that this loop walks.
    for (const UIDRef& child : Children()) child.Get<PageItem>().DeleteUnlisted();
}

}  // namespace host
