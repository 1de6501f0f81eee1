#include "host/render/Painter.h"

#include <algorithm>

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

void PaintLayer(const UIDRef& layer, const Spread& spread, const PMRect& area, ItemPainter& painter) {
    for (const UIDRef& reference : spread.Items()) {
        auto& item = reference.Get<PageItem>();
        if (item.GetLayer() == layer && Reaches(item, area)) painter.PaintItem(item);
    }
}

void PaintBackdrop(const UIDRef& layer, const Backdrop& backdrop, ItemPainter& painter, IGraphicsPort& port) {
    for (const PlacedMaster& master : backdrop.masters) {
        const PMReal shift = master.shift * DocumentOf(*master.spread).Setup().size.width;
        const SavedPortState saved(port);
        port.Clip(Path::Rectangle(backdrop.area));
        port.Transform(PMMatrix::Translation(shift, 0));
        PaintLayer(layer, *master.spread, PMMatrix::Translation(-shift, 0).ApplyToBox(backdrop.area), painter);
    }
}

}  // namespace

Omissions PaintPages(const UIDList& pages, const PMRect& area, DrawMode mode, IGraphicsPort& port) {
    const Spread& spread = pages.at(0).Get<Page>().GetSpread();
    const std::vector<Backdrop> backdrops = BackdropsOf(pages, area);
    ItemPainter painter(port, mode);

    const SavedPortState saved(port);
    port.Clip(Path::Rectangle(area));
    for (const UIDRef& layer : DocumentOf(spread).Layers()) {
        if (!IsShown(layer.Get<Layer>().Options(), mode)) continue;
        for (const Backdrop& backdrop : backdrops) PaintBackdrop(layer, backdrop, painter, port);
        PaintLayer(layer, spread, area, painter);
    }
    return painter.GetOmissions();
}

}  // namespace host
