#include "labels/items/StoreMenu.h"

#include "foundation/Helpers.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"

namespace corvane {
namespace {

void ForEachMenuLabel(const IDocument& document, const std::function<void(const UIDRef&, const PMString&)>& visit) {
    ForEachLabelledItem(document, [&](const UIDRef& item) {
        if (IsLabelled(item) && GetLabelDb(item).EqualsIgnoringCase("menu")) {
            visit(item, GetItemLabelTag(tag::kMenuContent, item));
        }
    });
}

}  // namespace

void CollectStoreMenuGroups(const IDocument& document, StoreMenuMap& out) {
    ForEachMenuLabel(document, [&](const UIDRef& item, const PMString& content) {
        if (GetItemLabelTag(tag::kMenuProperty, item).EqualsIgnoringCase("groupmenu")) out[item] = content;
    });
}

void CollectStoreMenuItems(const IDocument& document, const UIDRef& groupItem, StoreMenuMap& out) {
    for (const auto& [item, content] : StoreMenuIndex(document).ItemsOf(groupItem)) out[item] = content;
}

StoreMenuIndex::StoreMenuIndex(const IDocument& document) {
    ForEachMenuLabel(document, [&](const UIDRef& item, const PMString& content) {
        items_[GetItemLabelTag(tag::kMenuParentOrgUID, item)][item] = content;
    });
}

StoreMenuMap StoreMenuIndex::ItemsOf(const UIDRef& parent) const {
    const auto found = items_.find(Decimal(UIDToNumber(parent.GetUID())));
    return found == items_.end() ? StoreMenuMap() : found->second;
}

}  // namespace corvane
