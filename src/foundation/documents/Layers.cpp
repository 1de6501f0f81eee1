#include "foundation/documents/Layers.h"

#include <algorithm>

#include "host/core/Commands.h"

namespace corvane {
namespace {

bool Matches(const Layer& layer, const PMString& namePart) {
    return layer.Options().name.Contains(namePart);
}

void SetFlag(IDocument& document, const PMString& namePart, bool LayerOptions::*flag, bool value) {
    const CommandSequence sequence;
    for (const UIDRef& reference : document.Layers()) {
        auto& layer = reference.Get<Layer>();
        if (Matches(layer, namePart) && layer.Options().*flag != value) layer.EditOptions().*flag = value;
    }
}

template <class Predicate>
void DeleteUnusedLayers(IDocument& document, Predicate mayGo) {
    const CommandSequence sequence;
    const UIDList inUse = document.LayersInUse();
    for (const UIDRef& reference : UIDList(document.Layers())) {
        const auto& layer = reference.Get<Layer>();
        const bool isUsed = std::ranges::find(inUse, reference) != inUse.end();
        if (!isUsed && mayGo(layer) && document.Layers().size() > 1) document.DeleteLayer(layer);
    }
}

}  // namespace

Layer& CreateLayerIfMissing(IDocument& document, const PMString& name) {
    Layer* layer = document.FindLayer(name);
    return layer ? *layer : document.NewLayer({.name = name});
}

void SetLayersVisibleByName(IDocument& document, const PMString& namePart, bool visible) {
    SetFlag(document, namePart, &LayerOptions::visible, visible);
}

void SetLayersLockedByName(IDocument& document, const PMString& namePart, bool locked) {
    SetFlag(document, namePart, &LayerOptions::locked, locked);
}

void SetLayersPrintableByName(IDocument& document, const PMString& namePart, bool printable) {
    SetFlag(document, namePart, &LayerOptions::printable, printable);
}

void SetAllLayersVisible(IDocument& document, bool visible) {
    SetLayersVisibleByName(document, {}, visible);
}

void SetAllLayersPrintable(IDocument& document, bool printable) {
    SetLayersPrintableByName(document, {}, printable);
}

void SetLayersPrintableExclusive(IDocument& document, const PMString& namePart, bool othersPrintable) {
    SetAllLayersPrintable(document, othersPrintable);
    SetLayersPrintableByName(document, namePart, !othersPrintable);
}

void DeleteUnusedLayersExcept(IDocument& document, const PMString& namePart) {
    SetLayersVisibleByName(document, namePart, true);
    DeleteUnusedLayers(document, [&](const Layer& layer) { return !Matches(layer, namePart); });
}

void DeleteUnusedLayersByName(IDocument& document, const PMString& namePart) {
    DeleteUnusedLayers(document, [&](const Layer& layer) { return Matches(layer, namePart); });
}

}  // namespace corvane
