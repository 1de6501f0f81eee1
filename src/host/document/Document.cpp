/*
 * Keeps the order of a document's spreads, pages, layers and swatches as lists of references,
 * while the objects themselves live in the database. CreateIn sets up the root and the standing
 * swatches; spreads, layers and further swatches are made in the database first and then appended
 * here. Most state changes through Edit(*this) of a journalled member, but the file and the font
 * folder are plain members. Requests that can be refused are checked before anything changes and
 * return an error, while broken preconditions meet an Assert.
 */
#include "host/document/Document.h"

#include <algorithm>

#include "host/core/Limits.h"
#include "host/document/Footprint.h"
#include "host/document/PageItem.h"
#include "host/document/Walk.h"
#include "host/document/pictures/PictureCache.h"

namespace host {
namespace {

/// False for a NaN.
bool Within(PMReal value, PMReal lowest, PMReal highest) {
    return value >= lowest && value <= highest;
}

/// The first side of the insets that lies outside 0 to the largest side of a page, if one does.
Status CheckInsets(const Insets& insets, const char* what) {
    constexpr std::pair<PMReal Insets::*, const char*> kSides[] = {
        {&Insets::left, "left"}, {&Insets::top, "top"}, {&Insets::right, "right"}, {&Insets::bottom, "bottom"}};
    for (const auto& [side, name] : kSides) {
        if (Within(insets.*side, 0, limits::kMaxPageSide)) continue;
        return Error{std::string(what) + " is out of range: the " + name + " one is " + InPoints(insets.*side) +
                     ", and it must lie between 0 and " + InPoints(limits::kMaxPageSide)};
    }
    return {};
}

/// Pages stand side by side, so all but the first move when they get wider.
void MoveItemsWithTheirPages(const Spread& spread, PMReal growth) {
    for (const UIDRef& reference : spread.Items()) {
        auto& item = reference.Get<PageItem>();
        // Each page moves by the growth of all pages to its left. When the width goes from 600 to
        // 650, items on page 0 stay, those on page 1 move by 50 and those on page 2 by 100. A
        // narrower page gives a negative growth and moves them left. An item on no page stays
        // where it is.
        if (const Page* page = spread.PageOf(item); page && page->IndexInSpread() > 0) {
            item.SetTransform(item.Transform().Then(PMMatrix::Translation(page->IndexInSpread() * growth, 0)));
        }
    }
}

}  // namespace

Status PageSetup::Check() const {
    // Asked as "not within" rather than "below or above", so that a NaN is refused as well.
    if (!Within(size.width, limits::kMinPageSide, limits::kMaxPageSide) ||
        !Within(size.height, limits::kMinPageSide, limits::kMaxPageSide)) {
        return Error{"the page size is out of range: it is " + InPoints(size.width) + " by " + InPoints(size.height) +
                     ", and each side must lie between " + InPoints(limits::kMinPageSide) + " and " +
                     InPoints(limits::kMaxPageSide)};
    }
    // The first fault ends the check, so a bad margin hides a bad bleed from the message.
    if (Status checked = CheckInsets(margins, "a margin"); !checked) return checked;
    return CheckInsets(bleed, "a bleed");
}

IDocument::IDocument(const UIDRef& self, const PageSetup& setup)
    : DatabaseObject(kBossClass, self), setup_(setup), pictures_(std::make_shared<PictureCache>()) {
    Assert(static_cast<bool>(setup.Check()));
}

IDocument& IDocument::CreateIn(IDataBase& database, const PageSetup& setup) {
    // The document must sit at the root UID, because DocumentOf reaches it through the root of the
    // database.
    auto& document = database.NewAt<IDocument>(IDataBase::kRootUID, setup);
    document.AppendSwatch(database.NewAt<Swatch>(kBlackSwatch, "Black", ColorType::kProcess, Color::CMYK(0, 0, 0, 1)));
    document.AppendSwatch(database.NewAt<Swatch>(kPaperSwatch, "Paper", ColorType::kProcess, Color::CMYK(0, 0, 0, 0)));
    // Sets aside the whole range up to 9, although only the root and two swatches are made here.
    database.ReserveThrough(kLastReservedUID);
    return document;
}

void IDocument::SetFile(const IDFile& file) {
    file_ = file;
    if (fontFolder_.empty()) fontFolder_ = file.Parent().Child("Document fonts");
}

Status IDocument::ChangeSetup(const PageSetup& setup) {
    if (Status checked = setup.Check(); !checked) return checked;
    // The growth is the difference from the old width, so this has to come before the setup is
    // replaced. A change of height alone moves nothing.
    if (const PMReal growth = setup.size.width - Setup().size.width; growth != 0) {
        ForEachSpread(*this, [&](const Spread& spread) { MoveItemsWithTheirPages(spread, growth); });
    }
    setup_.Edit(*this) = setup;
    return {};
}

void IDocument::AppendSpread(const Spread& spread) {
    Assert(!spread.Pages().empty());
    // Spreads and pages share one journalled value, so a single edit covers both lists.
    Body& body = body_.Edit(*this);
    body.spreads.push_back(spread.GetUIDRef());
    // The page list is filled from what the spread holds now. A page given to the spread later
    // would be missing from Pages(), which is why the spread must be complete.
    body.pages.insert(body.pages.end(), spread.Pages().begin(), spread.Pages().end());
}

void IDocument::AppendMasterSpread(const Spread& spread) {
    Assert(!spread.Pages().empty());
    // The pages of masters stay out of Pages(), so page indexes and the page limit count ordinary
    // pages alone.
    masterSpreads_.Edit(*this).push_back(spread.GetUIDRef());
}

Status IDocument::AppendPages(int32_t count, int32_t pagesPerSpread) {
    if (count < 1) return Error{"the number of pages must be at least 1, and is " + std::to_string(count)};
    if (pagesPerSpread < 1 || pagesPerSpread > limits::kMaxPagesPerSpread) {
        return Error{"a spread holds 1 to " + std::to_string(limits::kMaxPagesPerSpread) + " pages, and not " +
                     std::to_string(pagesPerSpread)};
    }
    const int64_t spreads = (count + pagesPerSpread - 1) / pagesPerSpread;
    // Asked before the first spread is made, so a refusal adds nothing. The "host::" is needed
    // because the member function of the same name hides the free one, which weighs memory too.
    if (Status room = host::CheckRoomFor(*this, {.pages = count, .objects = count + spreads}); !room) return room;

    // With 5 pages and 2 to a spread, left runs through 5, 3 and 1, which gives spreads of 2, 2
    // and 1 pages.
    for (int32_t left = count; left > 0; left -= pagesPerSpread) {
        auto& spread = GetDataBase().New<Spread>();
        for (int32_t page = 0; page < std::min(left, pagesPerSpread); ++page) GetDataBase().New<Page>(spread);
        // Comes after the pages are made, since AppendSpread asserts that there are some and
        // copies their list.
        AppendSpread(spread);
    }
    return {};
}

Status IDocument::CheckRoomFor(int64_t morePages) const {
    const int64_t pages = Count(Pages()) + morePages;
    if (pages <= limits::kMaxPages) return {};
    return Error{"a document holds at most " + std::to_string(limits::kMaxPages) + " pages, and this one would have " +
                 std::to_string(pages)};
}

Layer* IDocument::FindLayer(const PMString& name) const {
    for (const UIDRef& reference : Layers()) {
        // Names are compared exactly, and the search runs from the back, so of two layers with one
        // name the rearmost is found.
        if (auto& layer = reference.Get<Layer>(); layer.Options().name == name) return &layer;
    }
    return nullptr;
}

Layer& IDocument::NewLayer(LayerOptions options) {
    auto& layer = GetDataBase().New<Layer>(std::move(options));
    AppendLayer(layer);
    return layer;
}

void IDocument::AppendLayer(const Layer& layer) {
    layers_.Edit(*this).push_back(layer.GetUIDRef());
}

UIDList IDocument::LayersInUse() const {
    UIDList used;
    ForEachSpread(*this, [&](const Spread& spread) {
        for (const UIDRef& item : spread.Items()) {
            // Asks only the items that the spread itself lists, not those inside groups. The
            // result is in the order of first meeting, not in that of the layers.
            const UIDRef layer = item.Get<PageItem>().GetLayer();
            if (std::ranges::find(used, layer) == used.end()) used.push_back(layer);
        }
    });
    return used;
}

void IDocument::DeleteLayer(const Layer& layer) {
    // ActiveLayer() takes the last entry of the list, so one layer has to remain.
    Assert(Layers().size() > 1);
    // The entry leaves the list together with the object; otherwise Layers() would still name a
    // deleted layer.
    std::erase(layers_.Edit(*this), layer.GetUIDRef());
    GetDataBase().Delete(layer.GetUID());
}

Swatch* IDocument::FindSwatch(const PMString& name) const {
    const auto found = swatches_->byName.find(name);
    // An unknown name gives null, which callers have to expect.
    return found == swatches_->byName.end() ? nullptr : &found->second.Get<Swatch>();
}

Swatch& IDocument::NewSwatch(const PMString& name, ColorType type, const Color& color) {
    auto& swatch = GetDataBase().New<Swatch>(name, type, color);
    AppendSwatch(swatch);
    return swatch;
}

void IDocument::AppendSwatch(const Swatch& swatch) {
    // FindSwatch reads the index by name and Swatches() the list in order, so a swatch has to
    // enter both.
    SwatchList& swatches = swatches_.Edit(*this);
    Assert(swatches.byName.emplace(swatch.Name(), swatch.GetUIDRef()).second);
    swatches.inOrder.push_back(swatch.GetUIDRef());
}

IDocument& DocumentOf(const DatabaseObject& object) {
    return object.GetDataBase().GetRoot().Get<IDocument>();
}

}  // namespace host
