/*
 * Lists the text clusters that their face cannot show, each as a range of characters with its
 * font. It needs the glyphs and the closing cluster that Shape leaves behind.
 */
#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

bool IsMissing(const Paragraph& paragraph, size_t index) {
    const Cluster& cluster = paragraph.clusters[index];
    if (cluster.span->kind != Span::Kind::kText) return false;
    // Without a font there are no glyphs to look at, so all text counts as missing.
    if (!cluster.span->font) return true;
    const auto glyphs = std::span(paragraph.glyphs).subspan(cluster.firstGlyph);
    // Glyph 0 stands for a character that the font lacks; one is enough to report the whole
    // cluster.
    return std::ranges::any_of(glyphs.first(paragraph.clusters[index + 1].firstGlyph - cluster.firstGlyph),
                               [](const GlyphStep& step) { return step.glyph.id == 0; });
}

}  // namespace

void AppendMissingGlyphs(const Paragraph& paragraph, std::vector<MissingGlyph>& missing) {
    for (size_t index = 0; index < paragraph.ClusterCount(); ++index) {
        if (!IsMissing(paragraph, index)) continue;
        const Cluster& cluster = paragraph.clusters[index];
        missing.push_back({cluster.start, paragraph.clusters[index + 1].start, cluster.span->font});
    }
}

}  // namespace host
