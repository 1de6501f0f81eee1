/*
 * Gives a paragraph its glyphs and groups them into clusters, the pieces that lines are filled
 * with. Shape takes the spans in order: text with a font goes through ShapeText, and a span that
 * yields no glyphs becomes a single cluster. Clusters point to their spans, so the spans must stay
 * in place afterwards.
 */
#include <limits>

#include "host/text/Characters.h"
#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

constexpr PMReal kTabInterval = 36;
constexpr PMReal kKerningUnitsPerEm = 1000;

void ShapeText(Paragraph& paragraph, const Span& span) {
    std::vector<GlyphStep>& glyphs = paragraph.glyphs;
    size_t index = glyphs.size();
    const auto text =
        paragraph.text.substr(static_cast<size_t>(span.start), static_cast<size_t>(span.end - span.start));
    span.font->AppendShaped(text, glyphs);

    while (index < glyphs.size()) {
        const size_t firstGlyph = index;
        const int32_t offset = glyphs[index].glyph.cluster;
        // Kerning counts once for a cluster, however many glyphs it has: an advance of 0.5 with a
        // kerning of -20 makes 0.48 ems.
        PMReal advance = span.style->kerning / kKerningUnitsPerEm;
        // Glyphs at offsets 0, 0 and 2 make two clusters, the first with two characters. A glyph
        // with a lower offset than the cluster's joins it, so starts keep rising.
        for (; index < glyphs.size() && glyphs[index].glyph.cluster <= offset; ++index)
            advance += glyphs[index].advance;

        // A space that carries a mark is no blank.
        const int32_t nextOffset = index < glyphs.size() ? glyphs[index].glyph.cluster : Count(text);
        const bool isAlone = nextOffset == offset + 1;
        const char16_t character = text[static_cast<size_t>(offset)];
        paragraph.clusters.push_back({.start = span.start + offset,
                                      .firstGlyph = firstGlyph,
                                      .span = &span,
                                      .width = std::max(advance, 0.0) * span.EmWidth(),
                                      .isBlank = isAlone && IsSpace(character),
                                      .isSoftHyphen = isAlone && character == kSoftHyphen});
    }
}

Cluster ClusterWithoutGlyphs(const Span& span, size_t firstGlyph) {
    Cluster cluster{span.start, firstGlyph, &span};
    if (span.box) {
        cluster.width = span.box->width;
    } else if (span.kind == Span::Kind::kText && !span.font) {
        // What cannot be drawn finds no room, so that its loss is reported.
        cluster.width = std::numeric_limits<PMReal>::infinity();
    } else {
        // Tabs, invisible characters and text for which the font gave no glyphs.
        cluster.isBlank = true;
    }
    return cluster;
}

}  // namespace

PMReal Cluster::WidthAt(PMReal x) const {
    if (span->kind != Span::Kind::kTabulation) return width;
    // Up to the next multiple of the interval, and never zero: 30 gives 6, and 36 gives another
    // 36. The tolerance makes a place just short of a stop count as on it, which would otherwise
    // leave a tab of almost no width.
    return (std::floor((x + kFitTolerance) / kTabInterval) + 1) * kTabInterval - x;
}

std::optional<GlyphStep> HyphenOf(const Span& span) {
    if (!span.font) return std::nullopt;
    std::vector<GlyphStep> steps;
    span.font->AppendShaped(u"-", steps);
    // The hyphen takes the place of one glyph step, so a face that needs several has none to
    // offer.
    if (steps.size() != 1 || steps.front().glyph.id == 0) return std::nullopt;
    steps.front().advance = std::max(steps.front().advance + span.style->kerning / kKerningUnitsPerEm, 0.0);
    return steps.front();
}

void Shape(Paragraph& paragraph) {
    const auto length = static_cast<size_t>(paragraph.end - paragraph.start);
    paragraph.glyphs.reserve(length);
    paragraph.clusters.reserve(length + 1);

    for (const Span& span : paragraph.spans) {
        const size_t firstGlyph = paragraph.glyphs.size();
        if (span.kind == Span::Kind::kText && span.font) ShapeText(paragraph, span);
        // Leaves every span with at least one cluster, even if its font returned nothing.
        if (paragraph.glyphs.size() == firstGlyph) paragraph.clusters.push_back(ClusterWithoutGlyphs(span, firstGlyph));
    }
    // Characters ahead of the first glyph's offset belong to the first cluster.
    paragraph.clusters.front().start = paragraph.start;
    // The end mark has no span. It tells where the last real cluster's characters and glyphs end,
    // so it must stay last.
    paragraph.clusters.push_back({paragraph.end, paragraph.glyphs.size()});
}

}  // namespace host
