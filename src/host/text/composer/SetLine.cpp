#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

/// Shares out the extra width of a justified line among its spaces, or among its clusters if it has no space. What
/// stands before a tab is left alone, so that the columns hold.
class Justification {
public:
    Justification(const Paragraph& paragraph, const LineFill& fill, PMReal stretch) : clusters_(paragraph.clusters) {
        if (stretch <= 0 || fill.inkEnd == fill.first) return;

        last_ = fill.inkEnd - 1;
        size_t spaces = 0;
        for (first_ = last_; first_ > fill.first && clusters_[first_ - 1].span->kind != Span::Kind::kTabulation;
             --first_) {
            if (IsSpace(first_ - 1)) ++spaces;
        }
        hasSpaces_ = spaces > 0;
        if (first_ < last_) share_ = stretch / static_cast<PMReal>(hasSpaces_ ? spaces : last_ - first_);
    }

    PMReal After(size_t index) const {
        return index >= first_ && index < last_ && (!hasSpaces_ || IsSpace(index)) ? share_ : 0;
    }

private:
    bool IsSpace(size_t index) const {
        return clusters_[index].isBlank && clusters_[index].span->kind == Span::Kind::kText;
    }

    const std::vector<Cluster>& clusters_;
    size_t first_ = 0;
    size_t last_ = 0;
    bool hasSpaces_ = false;
    PMReal share_ = 0;
};

PlacedObject PlaceObject(const AnchoredBox& box, PMReal x) {
    PlacedObject placed{box.object, PMMatrix::Translation(x - box.origin.x, -box.origin.y), box.cells};
    for (PMRect& cell : placed.cells) cell = PMMatrix::Translation(x, -box.metrics.ascent).ApplyToBox(cell);
    return placed;
}

/// For the clusters from `first` up to `limit`, or to the end of their span.
GlyphRun NewRun(const Paragraph& paragraph, size_t first, size_t limit, PMReal x) {
    const std::vector<Cluster>& clusters = paragraph.clusters;
    const Span& span = *clusters[first].span;
    size_t end = first + 1;
    while (end < limit && clusters[end].span == &span) ++end;

    GlyphRun run{.font = span.font,
                 .start = clusters[first].start,
                 .end = clusters[end].start,
                 .placement = PMMatrix::Translation(x, 0),
                 .emWidth = span.EmWidth(),
                 .emHeight = span.style->pointSize * span.style->verticalScale};
    run.glyphs.reserve(clusters[end].firstGlyph - clusters[first].firstGlyph);
    return run;
}

/// `glyphs` stand for the cluster, whose own they are unless the line breaks at it.
void AppendCluster(GlyphRun& run, const Cluster& cluster, std::span<const GlyphStep> glyphs, PMReal width) {
    PMReal pen = run.width / run.emWidth;
    for (const GlyphStep& step : glyphs) {
        run.glyphs.push_back({step.glyph.id, cluster.start, static_cast<float>(pen + step.glyph.x), step.glyph.y});
        pen += step.advance;
    }
    run.width += width;
}

std::span<const GlyphStep> GlyphsOf(const Paragraph& paragraph, size_t index) {
    const size_t first = paragraph.clusters[index].firstGlyph;
    return std::span(paragraph.glyphs).subspan(first, paragraph.clusters[index + 1].firstGlyph - first);
}

}  // namespace

Line SetLine(const Paragraph& paragraph, const LineFill& fill, PMReal stretch, RunPer runPer) {
    Line line{.start = paragraph.clusters[fill.first].start,
              .end = paragraph.clusters[fill.end].start,
              .ascent = fill.metrics.ascent,
              .descent = fill.metrics.descent,
              .leading = fill.metrics.leading};
    const Justification justification(paragraph, fill, stretch);

    PMReal x = 0;
    for (size_t index = fill.first; index < fill.inkEnd; ++index) {
        const Cluster& cluster = paragraph.clusters[index];
        // A line that breaks at a soft hyphen ends with it, and shows it as a hyphen.
        const bool isHyphen = fill.hyphen && index + 1 == fill.end;
        const PMReal width =
            isHyphen ? fill.hyphen->advance * cluster.span->EmWidth() : cluster.WidthAt(x) + justification.After(index);
        if (cluster.span->box) line.objects.push_back(PlaceObject(*cluster.span->box, x));
        if (cluster.span->kind == Span::Kind::kText) {
            if (line.runs.empty() || line.runs.back().end <= cluster.start) {
                line.runs.push_back(NewRun(paragraph, index, runPer == RunPer::kSpan ? fill.inkEnd : index + 1, x));
            }
            AppendCluster(line.runs.back(), cluster,
                          isHyphen ? std::span(&*fill.hyphen, 1) : GlyphsOf(paragraph, index), width);
        }
        x += width;
    }
    return line;
}

}  // namespace host
