/*
 * Copies pages with their items, frames, stories and tables into new spreads of the same database.
 * The list is first cut into runs of neighbouring pages, and each run becomes one spread. Items
 * are copied depth first, but a story threaded through several frames waits: its frames are only
 * noted, and CopyThreadedStories makes the text once and links the copied frames. It therefore has
 * to run after the last spread, and also before a page is copied a second time.
 */
#include "host/document/Copying.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/document/Document.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "host/document/Story.h"
#include "host/document/Table.h"

namespace host {
namespace {

using PageRun = std::vector<const Page*>;

/// The pages of each spread to be made.
std::vector<PageRun> GroupIntoSpreads(const UIDList& pagesOrSpreads) {
    std::vector<PageRun> runs;
    const auto add = [&](const UIDRef& reference) {
        const auto& page = reference.Get<Page>();
        const Page* previous = runs.empty() ? nullptr : runs.back().back();
        // A run goes on only with the next page of the same spread. Pages 0, 1 of a spread make
        // one run; 1, 0 or 0, 0 make two.
        if (!previous || &previous->GetSpread() != &page.GetSpread() ||
            previous->IndexInSpread() + 1 != page.IndexInSpread()) {
            runs.emplace_back();
        }
        runs.back().push_back(&page);
    };
    for (const UIDRef& source : pagesOrSpreads) {
        const auto* spread = source.Find<Spread>();
        std::ranges::for_each(spread ? spread->Pages() : UIDList{source}, add);
    }
    return runs;
}

class Copier {
public:
    explicit Copier(IDataBase& database) : database_(database) {}

    Spread& CopySpread(const PageRun& pages) {
        // A page that comes again starts another set of copies, with threads of its own.
        if (std::ranges::any_of(pages, [&](const Page* page) { return copiedPages_.contains(page); })) {
            CopyThreadedStories();
        }
        copiedPages_.insert(pages.begin(), pages.end());

        auto& copy = database_.New<Spread>();
        for (const Page* page : pages) {
            auto& pageCopy = database_.New<Page>(copy);
            pageCopy.CopyAttachmentsFrom(*page);
            if (const Page* master = page->Master()) pageCopy.SetMaster(*master);
        }

        const Spread& spread = pages.front()->GetSpread();
        // A run holds different pages of one spread, so equal counts mean that the whole spread is
        // there.
        const bool isWhole = pages.size() == spread.Pages().size();
        // The first page of the run moves to the left edge of the new spread. If its left side was
        // at 600, an item placed at 650 ends up at 50.
        const PMMatrix shift = PMMatrix::Translation(-pages.front()->Bounds().left, 0);
        for (const UIDRef& reference : spread.Items()) {
            const auto& item = reference.Get<PageItem>();
            // An item that lies on no page is found in no run, so it comes along only with a whole
            // spread.
            if (!isWhole && std::ranges::find(pages, spread.PageOf(item)) == pages.end()) continue;
            PageItem& itemCopy = CopyItem(item);
            // Only the items that the spread lists get the shift. Children of groups and pictures
            // in frames keep the transform that CopyItem gave them.
            itemCopy.SetTransform(item.Transform().Then(shift));
            copy.Append(itemCopy, item.GetLayer().Get<Layer>());
        }
        return copy;
    }

    /// Waits until all frames are there, because a thread need not follow the order of the pages.
    void CopyThreadedStories() {
        // Copying a story can add to the list, through the text frames anchored in it.
        for (size_t next = 0; next < threadedFrames_.size(); ++next) {  // NOLINT(modernize-loop-convert)
            // This refers to the frame itself and not to a slot of the list, so it stays valid
            // when CopyStory makes the list grow.
            const Frame& frame = *threadedFrames_[next];
            // An earlier frame of the same thread has already brought the story to this copy.
            if (frameCopies_.at(frame.GetUIDRef())->GetStory()) continue;

            Story& copy = CopyStory(*frame.GetStory());
            // Goes in the order of the thread and leaves out frames that were not copied: of A, B,
            // C with only A and C copied, the text runs from A's copy to C's.
            for (const UIDRef& member : frame.GetStory()->Frames()) {
                if (const auto found = frameCopies_.find(member); found != frameCopies_.end()) {
                    copy.AppendFrame(*found->second);
                }
            }
        }
        // The next set must start empty. The map keeps the first copy entered for a frame, so a
        // leftover entry would hide the second one, which would then get no text.
        copiedPages_.clear();
        threadedFrames_.clear();
        frameCopies_.clear();
    }

private:
    PageItem& CopyItem(const PageItem& item) {
        PageItem& copy = CopyByKind(item);
        copy.CopyAttachmentsFrom(item);
        copy.SetTransform(item.Transform());
        return copy;
    }

    PageItem& CopyByKind(const PageItem& item) {
        if (const auto* frame = As<const Frame>(&item)) return CopyFrame(*frame);
        if (const auto* graphic = As<const Graphic>(&item)) {
            return database_.New<Graphic>(graphic->GetSource(), graphic->Bounds());
        }
        // What is neither a frame nor a graphic is taken for a group. A further kind of item needs
        // its own branch above this line.
        auto& copy = database_.New<Group>();
        for (const UIDRef& child : As<const Group>(&item)->Children()) {
            copy.Append(CopyItem(child.Get<PageItem>()));
        }
        return copy;
    }

    Frame& CopyFrame(const Frame& frame) {
        auto& copy = database_.New<Frame>(frame);
        // A graphic frame without a picture would otherwise lose its role, since SetGraphic is not
        // called for it.
        if (frame.Role() == FrameRole::kGraphic) copy.MakeGraphicFrame();
        if (const Graphic* graphic = frame.GetGraphic()) copy.SetGraphic(static_cast<Graphic&>(CopyItem(*graphic)));
        if (const Story* story = frame.GetPathStory()) CopyStory(*story).RunAlong(copy);

        // A story in a single frame can be copied at once. Doing so for a threaded one would give
        // each of its frames a separate copy of the whole text.
        if (const Story* story = frame.GetStory(); story && story->Frames().size() == 1) {
            CopyStory(*story).AppendFrame(copy);
        } else if (story) {
            threadedFrames_.push_back(&frame);
            frameCopies_.emplace(frame.GetUIDRef(), &copy);
        }
        return copy;
    }

    Story& CopyStory(const Story& story) {
        auto& copy = database_.New<Story>();
        copy.CopyTextFrom(story);
        // Anchored objects are copied too and tied at the same positions. Cells of tables are
        // stories themselves, so tables within tables are reached by recursion.
        for (const Anchor& anchor : story.Anchors()) {
            if (const auto* table = anchor.object.Find<Table>()) {
                copy.TieAnchor(anchor.position, CopyTable(*table));
            } else {
                copy.TieAnchor(anchor.position, CopyItem(anchor.object.Get<PageItem>()));
            }
        }
        return copy;
    }

    Table& CopyTable(const Table& table) {
        UIDList cells = table.Cells();
        // The list is this function's own, so its entries can be replaced one by one while the
        // source table keeps its cells.
        for (UIDRef& cell : cells) cell = CopyStory(cell.Get<Story>()).GetUIDRef();
        return database_.New<Table>(table.Format(), std::move(cells));
    }

    IDataBase& database_;
    std::set<const Page*> copiedPages_;
    std::vector<const Frame*> threadedFrames_;
    std::map<UIDRef, Frame*> frameCopies_;
};

Result<UIDList> Copy(IDocument& document, const UIDList& pagesOrSpreads, void (IDocument::*append)(const Spread&)) {
    const std::vector<PageRun> runs = GroupIntoSpreads(pagesOrSpreads);
    int64_t pageCount = 0;
    for (const PageRun& pages : runs) pageCount += Count(pages);
    // Asked before anything is made, so a refusal leaves the document as it was. A page listed
    // twice counts twice.
    if (const Status room = document.CheckRoomFor(pageCount); !room) return room.GetError();

    Copier copier(document.GetDataBase());
    UIDList copies;
    for (const PageRun& pages : runs) {
        const Spread& copy = copier.CopySpread(pages);
        (document.*append)(copy);
        copies.push_back(copy.GetUIDRef());
    }
    // Without this last call the threaded frames of the final set would stay without their story.
    copier.CopyThreadedStories();
    return copies;
}

}  // namespace

Result<UIDList> CopyPages(IDocument& document, const UIDList& pagesOrSpreads) {
    return Copy(document, pagesOrSpreads, &IDocument::AppendSpread);
}

Result<UIDList> CopyAsMasters(IDocument& document, const UIDList& pagesOrSpreads) {
    return Copy(document, pagesOrSpreads, &IDocument::AppendMasterSpread);
}

}  // namespace host
