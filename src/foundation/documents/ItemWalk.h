#pragma once

// The one classification of page items, and the one walk over them, that every pass builds on.

#include <functional>

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

enum class ItemKind {
    /// A frame that holds a graphic, or nothing.
    kGraphicFrame,
    /// A text frame, or a plain shape with text on its outline.
    kTextFrame,
    kGroup,
    /// Also an item that no longer exists.
    kOther,
};

ItemKind ClassifyItem(const UIDRef& item);
/// A graphic frame or a text frame.
bool IsFrame(ItemKind kind);
/// Whether the item is anchored in text.
bool IsInlineItem(const UIDRef& item);

enum class WalkOn { kContinue, kSkipChildren, kStop };
using ItemVisitor = std::function<WalkOn(const UIDRef& item, ItemKind kind)>;

/// Visits the items in order, a group before its children. Inline items are not reached. True when it was stopped.
bool WalkItems(const UIDList& items, const ItemVisitor& visit);
/// The same for the items on every page of the spreads; not for those on the pasteboard.
bool WalkSpreads(const UIDList& spreads, const ItemVisitor& visit);
/// The graphic and text frames on the document's own pages.
void ForEachFrame(const IDocument& document, const std::function<void(const UIDRef& frame)>& visit);

/// Appends the graphic and text frames on the page, those in groups included.
void CollectFrameItemsRecursive(const Page& page, UIDList& out);

}  // namespace corvane
