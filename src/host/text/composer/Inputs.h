#pragma once

#include "host/document/Frame.h"
#include "host/document/Story.h"

namespace host {

/// A frame, a cell or an outline, as far as it matters to the text in it.
struct TextArea {
    enum class Kind { kFrame, kInlineFrame, kCell, kPath };

    Kind kind = Kind::kFrame;
    PMRect bounds;
    TextFrameOptions options;
    /// A path's corners, with its curves cut into straight pieces. The bounds are as wide as it is long.
    std::vector<PMPoint> track;

    bool operator==(const TextArea&) const = default;
};

/// What a piece of a line asks of it.
struct LineMetrics {
    PMReal ascent = 0;
    PMReal descent = 0;
    PMReal leading = 0;

    bool operator==(const LineMetrics&) const = default;
};

/// An anchored item or table, as far as it matters to the text around it.
struct AnchoredBox {
    int32_t position = 0;
    UIDRef object;
    PMReal width = 0;
    LineMetrics metrics;
    /// The point of an item that stands on the baseline, at its left edge.
    PMPoint origin;
    /// A table's, from its top left corner.
    std::vector<PMRect> cells;

    bool IsTable() const { return !cells.empty(); }
    bool operator==(const AnchoredBox&) const = default;
};

/// Everything that a layout depends on: equal inputs give equal layouts.
struct LayoutInputs {
    uint64_t revision = 0;
    std::vector<TextArea> areas;
    /// In text order.
    std::vector<AnchoredBox> boxes;

    bool operator==(const LayoutInputs&) const = default;
};

/// Composes the stories of the anchored objects, to learn their sizes.
LayoutInputs GatherInputs(const Story& story);

/// Composes the frames, the item or those grouped in it, that size themselves.
void SettleSize(PageItem& item);

}  // namespace host
