#include "host/text/composer/Paragraph.h"

namespace host {
namespace {

bool IsMissing(const Paragraph& paragraph, size_t index) {
    const Cluster& cluster = paragraph.clusters[index];
    if (cluster.span->kind != Span::Kind::kText) return false;
    if (!cluster.span->font) return true;
    const auto glyphs = std::span(paragraph.glyphs).subspan(cluster.firstGlyph);
    return std::ranges::any_of(glyphs.first(paragraph.clusters[index + 1].firstGlyph - cluster.firstGlyph),
                               [](const GlyphStep& step) { return step.glyph.id == 0; });
}

/// Where the paragraph that holds the position begins.
int32_t ParagraphStartOf(const Story& story, int32_t position) {
    const std::u16string& text = story.Text().Units();
    const size_t end =
        position > 0 ? text.rfind(kParagraphEnd, static_cast<size_t>(position) - 1) : std::u16string::npos;
    return end == std::u16string::npos ? 0 : static_cast<int32_t>(end) + 1;
}

}  // namespace

std::vector<MissingGlyph> FindMissingGlyphs(const Story& story, int32_t from, int32_t to) {
    std::vector<MissingGlyph> missing;
    for (int32_t start = ParagraphStartOf(story, from); start < std::min(to, story.Length());) {
        // Shaped as the composer shapes it. Anchored objects print no glyphs, so they need not be measured.
        Paragraph paragraph = Itemize(story, {}, start);
        Shape(paragraph);
        for (size_t index = 0; index < paragraph.ClusterCount(); ++index) {
            if (!IsMissing(paragraph, index)) continue;
            const Cluster& cluster = paragraph.clusters[index];
            missing.push_back({cluster.start, paragraph.clusters[index + 1].start, cluster.span->font});
        }
        start = paragraph.end;
    }
    return missing;
}

}  // namespace host
