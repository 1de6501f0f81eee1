#pragma once

// A menu board's labels have the data source "menu". An item names its group by the UID of the group's heading, and a
// detail such as a price names its item in the same way.

#include "api/Requests.h"
#include "host/document/Document.h"

namespace corvane {

// Both add to `out`.
void CollectStoreMenuGroups(const IDocument& document, StoreMenuMap& out);
void CollectStoreMenuItems(const IDocument& document, const UIDRef& groupItem, StoreMenuMap& out);

/// The items of every parent, from one walk over the document.
class StoreMenuIndex {
public:
    explicit StoreMenuIndex(const IDocument& document);

    StoreMenuMap ItemsOf(const UIDRef& parent) const;

private:
    /// By the parent's UID, as the tag has it.
    std::map<PMString, StoreMenuMap> items_;
};

}  // namespace corvane
