/*
 * Walks a document depth first, handing each item to a visitor before what the item holds.
 * VisitItem and VisitStory call each other, as frames hold stories and stories hold anchored items
 * and tables. LinksInUse is built on the same walk.
 */
#include "host/document/Walk.h"

#include <set>

#include "host/core/WorkCounts.h"
#include "host/document/Document.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "host/document/Story.h"
#include "host/document/Table.h"

namespace host {
namespace {

using ItemVisitor = std::function<void(PageItem&)>;

void VisitItem(PageItem& item, const ItemVisitor& visit);

void VisitStory(const Story& story, const ItemVisitor& visit) {
    // The loop runs over the story's own list, so the visitor must not add or remove anchors of
    // this story.
    for (const Anchor& anchor : story.Anchors()) {
        if (const auto* table = anchor.object.Find<Table>()) {
            // A table is no page item and is not visited itself; only its cells' stories are
            // searched, which may hold further tables.
            for (const UIDRef& cell : table->Cells()) VisitStory(cell.Get<Story>(), visit);
        } else {
            VisitItem(anchor.object.Get<PageItem>(), visit);
        }
    }
}

void VisitItem(PageItem& item, const ItemVisitor& visit) {
    ++CountedWork().itemsVisited;
    visit(item);
    if (const auto* group = As<const Group>(&item)) {
        for (const UIDRef& child : group->Children()) VisitItem(child.Get<PageItem>(), visit);
    } else if (const auto* frame = As<const Frame>(&item)) {
        if (Graphic* graphic = frame->GetGraphic()) visit(*graphic);
        for (const Story* story : {frame->GetStory(), frame->GetPathStory()}) {
            // A threaded story is reached from each of its frames, but only the first one
            // descends, so its inline items come up once. For frames A, B and C, that is A.
            if (story && &story->FirstFrame() == frame) VisitStory(*story, visit);
        }
    }
}

}  // namespace

void ForEachSpread(const IDocument& document, const std::function<void(Spread&)>& visit) {
    for (const UIDList* spreads : {&document.MasterSpreads(), &document.Spreads()}) {
        for (const UIDRef& spread : *spreads) visit(spread.Get<Spread>());
    }
}

void ForEachItem(const IDocument& document, const ItemVisitor& visit) {
    ForEachSpread(document, [&](const Spread& spread) {
        for (const UIDRef& item : spread.Items()) VisitItem(item.Get<PageItem>(), visit);
    });
}

void ForEachItemWithin(PageItem& item, const ItemVisitor& visit) {
    VisitItem(item, visit);
}

UIDList LinksInUse(const IDocument& document) {
    // The set drops repeats and gives the order by UID. Graphics without a link leave at most one
    // null in it, erased below.
    std::set<UIDRef> links;
    ForEachItem(document, [&](const PageItem& item) {
        if (const auto* graphic = As<const Graphic>(&item)) links.insert(graphic->GetLink());
    });
    links.erase(UIDRef::gNull);
    return {links.begin(), links.end()};
}

}  // namespace host
