#include "foundation/documents/ItemWalk.h"

#include <algorithm>

#include "host/core/WorkCounts.h"
#include "host/document/Frame.h"

namespace corvane {
namespace {

ItemVisitor OnlyFrames(std::function<void(const UIDRef&)> visit) {
    return [visit = std::move(visit)](const UIDRef& item, ItemKind kind) {
        if (IsFrame(kind)) visit(item);
        return WalkOn::kContinue;
    };
}

}  // namespace

ItemKind ClassifyItem(const UIDRef& item) {
    const auto* frame = item.Find<Frame>();
    if (!frame) return item.Find<Group>() ? ItemKind::kGroup : ItemKind::kOther;
    if (frame->Role() == FrameRole::kText || (frame->Role() == FrameRole::kPlainShape && frame->GetPathStory())) {
        return ItemKind::kTextFrame;
    }
    // An empty frame is one for a graphic: a picture or a QR code may be put there.
    return ItemKind::kGraphicFrame;
}

bool IsFrame(ItemKind kind) {
    return kind == ItemKind::kGraphicFrame || kind == ItemKind::kTextFrame;
}

bool IsInlineItem(const UIDRef& item) {
    const auto* pageItem = item.Find<PageItem>();
    return pageItem && pageItem->IsInline();
}

bool WalkItems(const UIDList& items, const ItemVisitor& visit) {
    return std::ranges::any_of(items, [&](const UIDRef& item) {
        ++host::CountedWork().itemsVisited;
        const ItemKind kind = ClassifyItem(item);
        const WalkOn next = visit(item, kind);
        if (next == WalkOn::kContinue && kind == ItemKind::kGroup)
            return WalkItems(item.Get<Group>().Children(), visit);
        return next == WalkOn::kStop;
    });
}

bool WalkSpreads(const UIDList& spreads, const ItemVisitor& visit) {
    for (const UIDRef& spread : spreads) {
        for (const UIDRef& page : spread.Get<Spread>().Pages()) {
            if (WalkItems(page.Get<Page>().Items(), visit)) return true;
        }
    }
    return false;
}

void ForEachFrame(const IDocument& document, const std::function<void(const UIDRef&)>& visit) {
    WalkSpreads(document.Spreads(), OnlyFrames(visit));
}

void CollectFrameItemsRecursive(const Page& page, UIDList& out) {
    WalkItems(page.Items(), OnlyFrames([&](const UIDRef& frame) { out.push_back(frame); }));
}

}  // namespace corvane
