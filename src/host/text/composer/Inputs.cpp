/*
 * Gathers what a story's layout depends on: its revision, the areas that its text fills and a box
 * for each anchored object. Tables are measured through their cells and upright text frames
 * through their first line, both by composing those stories, so nested stories are composed before
 * the outer one has its inputs. Other items go through SettleSize before their bounds are read.
 */
#include "host/text/composer/Inputs.h"

#include "host/core/Limits.h"
#include "host/document/Document.h"
#include "host/document/Table.h"
#include "host/text/Layout.h"
#include "host/text/composer/Paragraph.h"
#include "host/text/composer/PathText.h"

namespace host {
namespace {

TextArea CellArea(const TableFormat& format, size_t cellIndex) {
    // Cells are numbered row by row, so the remainder is the column: cell 7 of a table with 3
    // columns has the width at index 1. The height is left open because MeasureTable lets rows
    // grow with their text.
    const PMReal width = format.columnWidths[cellIndex % format.columnWidths.size()];
    const PMReal inset = format.cellInset;
    return {TextArea::Kind::kCell, {0, 0, width, limits::kMaxLength}, {.insets = {inset, inset, inset, inset}}};
}

std::vector<TextArea> AreasOf(const Story& story) {
    // A cell or a path gives exactly one area; otherwise there is one for each frame, in the
    // story's order.
    if (const Table* table = story.GetTable()) return {CellArea(table->Format(), story.CellIndex())};
    if (story.IsOnPath()) return {AreaAlong(story.FirstFrame().Outline())};

    std::vector<TextArea> areas;
    areas.reserve(story.Frames().size());
    for (const UIDRef& each : story.Frames()) {
        const auto& frame = each.Get<Frame>();
        const auto kind = frame.IsInline() ? TextArea::Kind::kInlineFrame : TextArea::Kind::kFrame;
        areas.push_back({kind, frame.Bounds(), frame.TextOptions()});
    }
    return areas;
}

/// Down to the foot of the last line and the inset below it.
PMReal HeightOfCell(Story& cell, PMReal inset) {
    const std::vector<Line>& lines = Compose(cell).lines;
    // An empty cell asks for nothing, not even the inset, so the row's set height decides.
    return lines.empty() ? 0 : lines.back().baseline + lines.back().descent + inset;
}

// A row is as high as its neediest cell, and no lower than its set height: 20, with cells that
// need 14 and 31, becomes 31. Each pass takes one row off the front of `cells`, so there must be a
// full row of cells for every row height.
AnchoredBox MeasureTable(const Table& table) {
    const TableFormat& format = table.Format();
    std::span<const UIDRef> cells = table.Cells();
    AnchoredBox box;
    PMReal top = 0;
    for (PMReal height : format.rowHeights) {
        for (const UIDRef& cell : cells.first(format.columnWidths.size())) {
            height = std::max(height, HeightOfCell(cell.Get<Story>(), format.cellInset));
        }
        cells = cells.subspan(format.columnWidths.size());

        // Doubles as the left edge of the next cell, so it starts anew in each row and ends as the
        // table's width.
        box.width = 0;
        for (const PMReal width : format.columnWidths) {
            box.cells.push_back(PMRect::At({box.width, top}, width, height));
            box.width += width;
        }
        top += height;
    }
    // The whole table stands above its baseline, with no descent.
    box.metrics = {.ascent = top, .leading = top};
    return box;
}

/// The frame's first line; in a frame without one, the line that text would make there.
Line FirstLineOf(const Frame& frame, Story& story) {
    const auto frameIndex = std::ranges::find(story.Frames(), frame.GetUIDRef()) - story.Frames().begin();
    const std::span<const Line> lines = Compose(story).LinesInFrame(static_cast<int32_t>(frameIndex));
    if (!lines.empty()) return lines.front();

    const CharacterStyle& style = story.CharacterRuns().At(0);
    const auto font = FindFontOrSubstitute(DocumentOf(story), style.fontFamily, style.fontStyle);
    const LineMetrics metrics = MetricsOf(style, font.get());
    return {.baseline = frame.Bounds().top + frame.TextOptions().insets.top + metrics.ascent,
            .ascent = metrics.ascent,
            .descent = metrics.descent,
            .leading = metrics.leading};
}

/// An upright text frame counts as the words in it would.
AnchoredBox MeasureWords(const Frame& frame, Story& story) {
    const Line line = FirstLineOf(frame, story);
    const PMRect bounds = frame.BoundsInParent();
    const PMMatrix& transform = frame.Transform();
    // The line is measured in the frame's own coordinates; the transform brings its metrics and
    // its baseline into the parent's.
    return {.width = bounds.Width(),
            .metrics = {line.ascent * transform.d, line.descent * transform.d, line.leading * transform.d},
            .origin = {bounds.left, transform.Apply({0, line.baseline}).y}};
}

AnchoredBox MeasureItem(PageItem& item, const CharacterStyle& style) {
    const auto* frame = As<const Frame>(&item);
    const bool isUpright = std::abs(item.Transform().b) < kEpsilon && item.Transform().d > 0;
    if (Story* story = frame && isUpright ? frame->GetStory() : nullptr) return MeasureWords(*frame, *story);

    // Has to come before the bounds are read, since composing may resize the item.
    SettleSize(item);
    const PMRect bounds = item.BoundsInParent();
    // Automatic leading makes room for a tall item; a fixed one is the designer's decision.
    const PMReal excess = style.leading > 0 ? 0 : std::max(bounds.Height() - style.pointSize, 0.0);
    // With automatic leading, an item 50 high in 12 point type adds 38 to the leading; one lower
    // than the type adds nothing. The item's bottom edge stands on the baseline.
    return {.width = bounds.Width(),
            .metrics = {.ascent = bounds.Height(), .leading = style.EffectiveLeading() + excess},
            .origin = {bounds.left, bounds.bottom}};
}

AnchoredBox Measure(const Story& story, const Anchor& anchor) {
    const auto* table = anchor.object.Find<Table>();
    AnchoredBox box = table ? MeasureTable(*table)
                            : MeasureItem(anchor.object.Get<PageItem>(), story.CharacterRuns().At(anchor.position));
    box.position = anchor.position;
    box.object = anchor.object;
    return box;
}

}  // namespace

LayoutInputs GatherInputs(const Story& story) {
    LayoutInputs inputs{story.Revision(), AreasOf(story)};
    // The anchors must come in rising order of position, because BoxAt finds a box by binary
    // search.
    for (const Anchor& anchor : story.Anchors()) inputs.boxes.push_back(Measure(story, anchor));
    return inputs;
}

void SettleSize(PageItem& item) {
    if (const auto* group = As<const Group>(&item)) {
        // Groups may hold groups, so this goes down to any depth.
        for (const UIDRef& child : group->Children()) SettleSize(child.Get<PageItem>());
    }
    const auto* frame = As<const Frame>(&item);
    if (frame && frame->TextOptions().autoSize != AutoSize::kOff && frame->GetStory()) Compose(*frame->GetStory());
}

}  // namespace host
