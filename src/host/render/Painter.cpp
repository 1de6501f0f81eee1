#include "host/render/Painter.h"

#include <algorithm>
#include <map>

#include "host/core/Limits.h"
#include "host/document/Document.h"

namespace host {
namespace {

/// A master spread as it shows behind a page.
struct PlacedMaster {
    const Spread* spread;
    /// How many pages to the right of where it stands itself.
    int32_t shift;

    bool operator==(const PlacedMaster&) const = default;
};

/// Adjacent pages that show the same masters in the same place, so that what crosses their fold stays in one piece.
struct Backdrop {
    /// From back to front.
    std::vector<PlacedMaster> masters;
    PMRect area;
};

std::vector<PlacedMaster> MastersOf(const Page& page) {
    std::vector<PlacedMaster> masters;
    for (Page* master = page.Master(); master && Count(masters) < limits::kMaxNesting; master = master->Master()) {
        masters.push_back({&master->GetSpread(), page.IndexInSpread() - master->IndexInSpread()});
    }
    std::ranges::reverse(masters);
    return masters;
}

/// They divide the area among them at the folds.
std::vector<Backdrop> BackdropsOf(const UIDList& pages, const PMRect& area) {
    std::vector<Backdrop> backdrops;
    for (const UIDRef& reference : pages) {
        const auto& page = reference.Get<Page>();
        Backdrop next{MastersOf(page), area};
        if (!backdrops.empty()) {
            if (backdrops.back().masters == next.masters) continue;
            backdrops.back().area.right = next.area.left = page.Bounds().left;
        }
        backdrops.push_back(std::move(next));
    }
    return backdrops;
}

bool IsShown(const LayerOptions& layer, DrawMode mode) {
    return layer.visible && (layer.printable || mode == DrawMode::kScreen);
}

/// The items of one spread on one layer, from back to front.
struct Sheet {
    std::vector<PageItem*> items;
    /// Only for a master: where it shows, and how far to the right of where it stands itself.
    const Backdrop* backdrop = nullptr;
    PMReal shift = 0;
};

/// The sheets of each layer, from back to front. Sorting once spares every layer a walk over all the items.
using SheetsByLayer = std::map<UIDRef, std::vector<Sheet>>;

void AddSheets(const Spread& spread, const Sheet& blank, SheetsByLayer& layers) {
    std::map<UIDRef, Sheet> sheets;
    for (const UIDRef& reference : spread.Items()) {
        auto& item = reference.Get<PageItem>();
        sheets.try_emplace(item.GetLayer(), blank).first->second.items.push_back(&item);
    }
    for (auto& [layer, sheet] : sheets) layers[layer].push_back(std::move(sheet));
}

SheetsByLayer SheetsOf(const Spread& spread, const std::vector<Backdrop>& backdrops) {
    const PMReal pageWidth = DocumentOf(spread).Setup().size.width;
    SheetsByLayer layers;
    for (const Backdrop& backdrop : backdrops) {
        for (const PlacedMaster& master : backdrop.masters) {
            AddSheets(*master.spread, {.backdrop = &backdrop, .shift = master.shift * pageWidth}, layers);
        }
    }
    AddSheets(spread, {}, layers);
    return layers;
}

void PaintItems(const Sheet& sheet, const PMRect& area, ItemPainter& painter) {
    for (PageItem* item : sheet.items) {
        if (Reaches(*item, area)) painter.PaintTopLevelItem(*item);
    }
}

void PaintSheet(const Sheet& sheet, const PMRect& area, ItemPainter& painter, IGraphicsPort& port) {
    if (!sheet.backdrop) return PaintItems(sheet, area, painter);

    const SavedPortState saved(port);
    port.Clip(Path::Rectangle(sheet.backdrop->area));
    port.Transform(PMMatrix::Translation(sheet.shift, 0));
    PaintItems(sheet, PMMatrix::Translation(-sheet.shift, 0).ApplyToBox(sheet.backdrop->area), painter);
}

}  // namespace

Omissions PaintPages(const UIDList& pages, const PMRect& area, DrawMode mode, IGraphicsPort& port) {
    const Spread& spread = pages.at(0).Get<Page>().GetSpread();
    const std::vector<Backdrop> backdrops = BackdropsOf(pages, area);
    const SheetsByLayer layers = SheetsOf(spread, backdrops);
    ItemPainter painter(port, mode);

    const SavedPortState saved(port);
    port.Clip(Path::Rectangle(area));
    for (const UIDRef& layer : DocumentOf(spread).Layers()) {
        const auto sheets = layers.find(layer);
        if (sheets == layers.end() || !IsShown(layer.Get<Layer>().Options(), mode)) continue;
        for (const Sheet& sheet : sheets->second) PaintSheet(sheet, area, painter, port);
    }
    return painter.GetOmissions();
}

}  // namespace host
