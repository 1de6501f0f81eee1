#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

/// The first cluster that reaches beyond the width and may not hang there.
size_t FirstOverflow(const Paragraph& paragraph, size_t first, PMReal width) {
    PMReal x = 0;
    for (size_t index = first; index < paragraph.ClusterCount(); ++index) {
        const Cluster& cluster = paragraph.clusters[index];
        x += cluster.WidthAt(x);
        if (!cluster.isBlank && x > width + kFitTolerance) return index;
    }
    return paragraph.ClusterCount();
}

/// Of the clusters from `first` up to `end`.
PMReal WidthOf(const Paragraph& paragraph, size_t first, size_t end) {
    PMReal x = 0;
    for (size_t index = first; index < end; ++index) x += paragraph.clusters[index].WidthAt(x);
    return x;
}

/// The hyphen that a line shows if it ends at `end`.
std::optional<GlyphStep> HyphenAtEnd(const Paragraph& paragraph, size_t end) {
    const bool breaksAtSoftHyphen = end < paragraph.ClusterCount() && paragraph.clusters[end - 1].isSoftHyphen;
    return breaksAtSoftHyphen ? HyphenOf(*paragraph.clusters[end - 1].span) : std::nullopt;
}

PMReal HyphenWidth(const Paragraph& paragraph, size_t end) {
    const std::optional<GlyphStep> hyphen = HyphenAtEnd(paragraph, end);
    return hyphen ? hyphen->advance * paragraph.clusters[end - 1].span->EmWidth() : 0;
}

/// Whether the line still fits the width with the hyphen that it shows if it ends there.
bool FitsWithHyphen(const Paragraph& paragraph, size_t first, size_t end, PMReal width) {
    const PMReal hyphen = HyphenWidth(paragraph, end);
    return hyphen == 0 || WidthOf(paragraph, first, end) + hyphen <= width + kFitTolerance;
}

/// The last opportunity up to the overflow. A word longer than the line has none, and breaks where it overflows, but
/// before a soft hyphen whose hyphen would stick out.
size_t BreakBefore(Paragraph& paragraph, size_t first, size_t overflow, PMReal width) {
    if (!paragraph.hasBreaks) FindBreaks(paragraph);
    for (size_t index = overflow; index > first; --index) {
        if (paragraph.clusters[index].mayStartLine && FitsWithHyphen(paragraph, first, index, width)) return index;
    }
    const bool movesHyphen = overflow - 1 > first && !FitsWithHyphen(paragraph, first, overflow, width);
    return movesHyphen ? overflow - 1 : overflow;
}

LineMetrics Tallest(const LineMetrics& one, const LineMetrics& other) {
    return {std::max(one.ascent, other.ascent), std::max(one.descent, other.descent),
            std::max(one.leading, other.leading)};
}

LineFill Measure(const Paragraph& paragraph, size_t first, size_t end) {
    LineFill fill{.first = first, .inkEnd = first, .end = end};
    std::optional<LineMetrics> metrics;
    for (size_t index = first; index < end; ++index) {
        const Cluster& cluster = paragraph.clusters[index];
        fill.fullWidth += cluster.WidthAt(fill.fullWidth);
        if (!cluster.isBlank) {
            fill.inkEnd = index + 1;
            fill.inkWidth = fill.fullWidth;
        }
        const Span& span = *cluster.span;
        if (span.kind != Span::Kind::kInvisible) metrics = Tallest(metrics.value_or(LineMetrics()), span.metrics);
    }
    // The style of a break counts only in a line that holds nothing else.
    fill.metrics = metrics.value_or(paragraph.clusters[end - 1].span->metrics);
    fill.hyphen = HyphenAtEnd(paragraph, end);
    if (fill.hyphen) {
        fill.fullWidth += fill.hyphen->advance * paragraph.clusters[end - 1].span->EmWidth();
        fill.inkWidth = fill.fullWidth;
    }
    return fill;
}

}  // namespace

std::optional<LineFill> FillLine(Paragraph& paragraph, size_t first, PMReal width) {
    // A table that is too wide sticks out, since no change to the text could make it fit.
    const size_t overflow = paragraph.Table() ? paragraph.ClusterCount() : FirstOverflow(paragraph, first, width);
    if (overflow == first) return std::nullopt;
    const bool takesAll = overflow == paragraph.ClusterCount();
    return Measure(paragraph, first, takesAll ? overflow : BreakBefore(paragraph, first, overflow, width));
}

}  // namespace host
