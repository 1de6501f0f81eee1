/*
 * Stacks lines in one area in two passes, because an area that sizes itself has no final width
 * before its last line is in. Add and AddRowsThatFit settle the breaks and baselines, and leave
 * the lines at the origin. FittedBounds can then derive the width from them, and Finish, called
 * once and last, moves them into place. The lines go to a list shared with the story's other
 * areas, and its last entries match the pending ones here one to one.
 */
#include "host/text/composer/AreaFiller.h"

#include "host/core/Limits.h"
#include "host/text/composer/PathText.h"

namespace host {
namespace {

/// How much of the spare width goes to the left.
PMReal LeftShare(Alignment alignment) {
    if (alignment == Alignment::kCenter) return 0.5;
    return alignment == Alignment::kRight ? 1 : 0;
}

/// Takes a line from the origin, where it was set, to its place.
void MoveLine(Line& line, PMReal x, PMReal baseline) {
    const PMMatrix shift = PMMatrix::Translation(x, baseline);
    line.baseline = baseline;
    for (GlyphRun& run : line.runs) run.placement = run.placement.Then(shift);
    for (PlacedObject& object : line.objects) {
        object.placement = object.placement.Then(shift);
        for (PMRect& cell : object.cells) cell = shift.ApplyToBox(cell);
    }
}

}  // namespace

AreaFiller::AreaFiller(const TextArea& area, int32_t frameIndex, std::vector<Line>& lines)
    : area_(area), room_(area.bounds.Shrunk(area.options.insets)), frameIndex_(frameIndex), lines_(lines) {
    // Lines break here as if the frame had no right edge, so Finish takes its room from
    // area_.bounds instead.
    if (area.options.autoSize == AutoSize::kWidth) room_.right = room_.left + limits::kMaxLength;
}

size_t AreaFiller::Add(Paragraph& paragraph, size_t first, Alignment alignment) {
    while (first < paragraph.ClusterCount()) {
        const std::optional<LineFill> fill = FillLine(paragraph, first, room_.Width());
        const std::optional<PMReal> baseline = fill ? BaselineFor(paragraph, fill->metrics) : std::nullopt;
        // Either a cluster is wider than the room or the line would stand too low. The next area
        // goes on from `first`.
        if (!baseline) break;

        const bool isJustified = alignment == Alignment::kJustify && fill->end < paragraph.ClusterCount();
        const PMReal stretch = isJustified ? room_.Width() - fill->inkWidth : 0;
        const RunPer runPer = area_.kind == TextArea::Kind::kPath ? RunPer::kCluster : RunPer::kSpan;
        // The spaces at the end of an inline frame lie in the middle of the line around it.
        const bool keepsBlanks = area_.kind == TextArea::Kind::kInlineFrame && fill->end == paragraph.ClusterCount();
        Append(paragraph, SetLine(paragraph, *fill, stretch, runPer), *baseline,
               {keepsBlanks ? fill->fullWidth : fill->inkWidth, alignment});
        first = fill->end;
    }
    return first;
}

void AreaFiller::AddRowsThatFit(Paragraph& paragraph, Alignment alignment) {
    const AnchoredBox& table = *paragraph.Table();
    const std::vector<PMRect>& cells = table.cells;
    // The cells of a row follow each other and share its top.
    size_t shownCells = 0;
    std::optional<PMReal> baseline;
    PMReal height = 0;
    for (size_t row = 0; row < cells.size();) {
        size_t next = row;
        while (next < cells.size() && cells[next].top == cells[row].top) ++next;
        const PMReal bottom = cells[row].bottom;
        // Each row is tried as if the table ended there. In an empty room from 10 to 55, row
        // bottoms of 20, 40 and 60 give baselines of 30, 50 and 70, so two rows show.
        const std::optional<PMReal> rowsBaseline = BaselineFor(paragraph, {.ascent = bottom, .leading = bottom});
        if (!rowsBaseline) break;
        shownCells = next;
        baseline = rowsBaseline;
        height = bottom;
        row = next;
    }
    if (shownCells == 0) return;

    LineFill fill = FillLine(paragraph, 0, room_.Width()).value();
    fill.metrics = {.ascent = height, .leading = height};
    Line line = SetLine(paragraph, fill, 0, RunPer::kSpan);
    PlacedObject& rows = line.objects.front();
    // With 40 shown of a table 60 high, the cells move down by 20, and the last shown row ends on
    // the baseline.
    rows.cells.resize(shownCells);
    // Set from the baseline up, as the whole table would have been.
    for (PMRect& cell : rows.cells) cell = PMMatrix::Translation(0, table.metrics.ascent - height).ApplyToBox(cell);
    Append(paragraph, std::move(line), *baseline, {fill.inkWidth, alignment});
}

void AreaFiller::Append(const Paragraph& paragraph, Line line, PMReal baseline, const Pending& pending) {
    line.frameIndex = frameIndex_;
    line.baseline = baseline;
    lines_.push_back(std::move(line));
    pending_.push_back(pending);
    followsTable_ = paragraph.Table() != nullptr;
}

std::optional<PMReal> AreaFiller::BaselineFor(const Paragraph& paragraph, const LineMetrics& metrics) const {
    if (area_.kind == TextArea::Kind::kPath) {
        return pending_.empty() && !paragraph.Table() ? std::optional(0.0) : std::nullopt;
    }

    PMReal baseline = room_.top + metrics.ascent;
    if (!pending_.empty()) {
        const Line& above = lines_.back();
        // Lines of text keep to their leading even where they overlap, but a table clears its
        // neighbours. Below a baseline of 30 with a descent of 3, a table with ascent and leading
        // of 40 lands at 73, not 70.
        const bool mustClear = followsTable_ || paragraph.Table();
        baseline = above.baseline + std::max(metrics.leading, mustClear ? above.descent + metrics.ascent : 0);
    }
    // The descent does not count, so that of the last line may hang below the room.
    return baseline <= room_.bottom + kFitTolerance ? std::optional(baseline) : std::nullopt;
}

PMRect AreaFiller::FittedBounds(Alignment alignment) const {
    PMReal longest = 0;
    for (const Pending& line : pending_) longest = std::max(longest, std::min(line.width, room_.Width()));

    const PMReal growth = longest - area_.bounds.Shrunk(area_.options.insets).Width();
    if (std::abs(growth) < kEpsilon) return area_.bounds;
    // Growing from 100 to 160, a right-aligned area moves its left edge out by 60 and keeps its
    // right one; a centred one moves each by 30.
    return area_.bounds.Grown({.left = growth * LeftShare(alignment), .right = growth * (1 - LeftShare(alignment))});
}

void AreaFiller::Finish() {
    if (pending_.empty()) return;
    const PMRect room = area_.bounds.Shrunk(area_.options.insets);
    const PMReal spareHeight = std::max(room.bottom - lines_.back().baseline - lines_.back().descent, 0.0);
    const PMReal drop = area_.options.verticalAlignment == VerticalAlignment::kCenter ? spareHeight / 2 : 0;

    const std::span<Line> lines = std::span(lines_).last(pending_.size());
    for (size_t index = 0; index < lines.size(); ++index) {
        // A line wider than the room starts at the left edge, whatever its alignment.
        const PMReal spareWidth = std::max(room.Width() - pending_[index].width, 0.0);
        const PMReal x = room.left + spareWidth * LeftShare(pending_[index].alignment);
        MoveLine(lines[index], x, lines[index].baseline + drop);
    }
    // BaselineFor admits a single line to a path. It bends last, once the alignment has shifted
    // it.
    if (area_.kind == TextArea::Kind::kPath) BendAlong(area_.track, lines.front());
}

}  // namespace host
