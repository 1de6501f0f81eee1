/*
 * Estimates the memory of a document, or of pages to be copied, from counts of pages, objects and
 * characters, each with a fixed cost. For a whole document the database supplies the number of
 * objects, and the walk adds only the characters. For a list of pages or spreads, objects are
 * counted one by one as the items are walked. CheckRoomFor adds the growth to the present
 * footprint and compares the sum with the limit.
 */
#include "host/document/Footprint.h"

#include "host/core/Limits.h"
#include "host/document/Document.h"
#include "host/document/Frame.h"
#include "host/document/Story.h"
#include "host/document/Table.h"
#include "host/document/Walk.h"

namespace host {
namespace {

/// With the cells of its tables; the items anchored in it are the walk's.
void AddStory(const Story& story, Footprint& footprint) {
    ++footprint.objects;
    footprint.characters += story.Length();
    for (const Anchor& anchor : story.Anchors()) {
        if (const auto* table = anchor.object.Find<Table>()) {
            ++footprint.objects;
            // Cells are stories, so tables within cells are counted by recursion. A story with one
            // table of four plain cells comes to 1 + 1 + 4 = 6 objects.
            for (const UIDRef& cell : table->Cells()) AddStory(cell.Get<Story>(), footprint);
        }
    }
}

/// A threaded story counts with its first frame.
void AddStoriesOf(const PageItem& item, Footprint& footprint) {
    const auto* frame = As<const Frame>(&item);
    if (!frame) return;
    for (const Story* story : {frame->GetStory(), frame->GetPathStory()}) {
        // Every frame of a thread leads to the same story, so without this test a story in three
        // frames would count three times.
        if (story && &story->FirstFrame() == frame) AddStory(*story, footprint);
    }
}

void AddItem(PageItem& item, Footprint& footprint) {
    ForEachItemWithin(item, [&](const PageItem& each) {
        ++footprint.objects;
        AddStoriesOf(each, footprint);
    });
}

}  // namespace

int64_t Footprint::Bytes() const {
    return pages * limits::kBytesPerPage + objects * limits::kBytesPerObject + characters * limits::kBytesPerCharacter;
}

Footprint Footprint::operator+(const Footprint& other) const {
    return {pages + other.pages, objects + other.objects, characters + other.characters};
}

Footprint Footprint::operator*(int64_t times) const {
    return {pages * times, objects * times, characters * times};
}

Footprint FootprintOf(const IDocument& document) {
    Footprint footprint{.objects = document.GetDataBase().ObjectCount()};
    ForEachSpread(document, [&](const Spread& spread) { footprint.pages += Count(spread.Pages()); });
    Footprint stories;
    ForEachItem(document, [&](const PageItem& item) { AddStoriesOf(item, stories); });
    // Only the characters are taken over. AddStoriesOf counts objects as well, but the database's
    // number already includes those.
    footprint.characters = stories.characters;
    return footprint;
}

Footprint FootprintOf(const UIDList& pagesOrSpreads) {
    Footprint footprint;
    for (const UIDRef& source : pagesOrSpreads) {
        const auto* spread = source.Find<Spread>();
        const Page* page = spread ? nullptr : &source.Get<Page>();
        const Spread& home = spread ? *spread : page->GetSpread();
        footprint.pages += spread ? Count(spread->Pages()) : 1;
        // A single page counts with a spread of its own. Two neighbours that CopyPages puts on one
        // spread are thus counted as 4 objects where 3 are made, so the estimate errs upwards.
        footprint.objects += spread ? 1 + Count(spread->Pages()) : 2;
        for (const UIDRef& reference : home.Items()) {
            auto& item = reference.Get<PageItem>();
            // No page means that the whole spread was asked for, and then items that lie on no
            // page count too.
            if (!page || home.PageOf(item) == page) AddItem(item, footprint);
        }
    }
    return footprint;
}

Status CheckRoomFor(const IDocument& document, const Footprint& more) {
    // The page limit comes first, because it needs no walk through the document.
    if (Status pages = document.CheckRoomFor(more.pages); !pages) return pages;
    const int64_t bytes = (FootprintOf(document) + more).Bytes();
    if (bytes <= limits::kMaxDocumentBytes) return {};
    constexpr int64_t kMegabyte = 1'000'000;
    return Error{"the document would take about " + std::to_string(bytes / kMegabyte) + " MB, and may take " +
                 std::to_string(limits::kMaxDocumentBytes / kMegabyte) + " MB"};
}

}  // namespace host
