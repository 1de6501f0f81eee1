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
        PMReal advance = span.style->kerning / kKerningUnitsPerEm;
        for (; index < glyphs.size() && glyphs[index].glyph.cluster <= offset; ++index)
            advance += glyphs[index].advance;

        // A space that carries a mark is no blank.
        const int32_t nextOffset = index < glyphs.size() ? glyphs[index].glyph.cluster : Count(text);
        const bool isBlank = nextOffset == offset + 1 && IsSpace(text[static_cast<size_t>(offset)]);
        paragraph.clusters.push_back(
            {span.start + offset, firstGlyph, &span, std::max(advance, 0.0) * span.EmWidth(), isBlank});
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
        cluster.isBlank = true;
    }
    return cluster;
}

}  // namespace

PMReal Cluster::WidthAt(PMReal x) const {
    if (span->kind != Span::Kind::kTabulation) return width;
    return (std::floor((x + kFitTolerance) / kTabInterval) + 1) * kTabInterval - x;
}

void Shape(Paragraph& paragraph) {
    const auto length = static_cast<size_t>(paragraph.end - paragraph.start);
    paragraph.glyphs.reserve(length);
    paragraph.clusters.reserve(length + 1);

    for (const Span& span : paragraph.spans) {
        const size_t firstGlyph = paragraph.glyphs.size();
        if (span.kind == Span::Kind::kText && span.font) ShapeText(paragraph, span);
        if (paragraph.glyphs.size() == firstGlyph) paragraph.clusters.push_back(ClusterWithoutGlyphs(span, firstGlyph));
    }
    paragraph.clusters.front().start = paragraph.start;
    paragraph.clusters.push_back({paragraph.end, paragraph.glyphs.size()});
}

}  // namespace host
