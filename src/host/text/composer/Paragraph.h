#pragma once

// A paragraph becomes lines in five steps: Itemize, Shape, FindBreaks, FillLine and SetLine. Once shaped, it also tells
// which of its characters its faces lack.

#include "host/text/Layout.h"
#include "host/text/composer/Inputs.h"

namespace host {

/// Text that was measured to fit must fit, whatever the order in which its widths are added up.
constexpr PMReal kFitTolerance = 1e-4;

/// Characters that are shaped together, or one that the composer handles itself.
struct Span {
    enum class Kind { kText, kTabulation, kObject, kInvisible };

    Kind kind;
    int32_t start;
    int32_t end;
    const CharacterStyle* style;
    /// Null for an object, and on a machine without fonts.
    std::shared_ptr<const Font> font;
    const AnchoredBox* box;
    LineMetrics metrics;

    PMReal EmWidth() const { return style->pointSize * style->horizontalScale; }
};

/// The smallest piece that a line can hold. Its characters and glyphs end where the next one's begin.
struct Cluster {
    int32_t start = 0;
    size_t firstGlyph = 0;
    const Span* span = nullptr;
    /// A tab's depends on its place; see WidthAt.
    PMReal width = 0;
    /// It may hang beyond the end of a line.
    bool isBlank = false;
    bool mayStartLine = false;
    bool isSoftHyphen = false;

    /// `x` counts from the start of the line.
    PMReal WidthAt(PMReal x) const;
};

/// Text up to and with the next line end, of any kind. A table is a paragraph of its own.
struct Paragraph {
    /// The whole story's.
    std::u16string_view text;
    int32_t start = 0;
    int32_t end = 0;
    std::vector<Span> spans;
    std::vector<GlyphStep> glyphs;
    /// Closed by one that only marks the end.
    std::vector<Cluster> clusters;
    bool hasBreaks = false;

    size_t ClusterCount() const { return clusters.size() - 1; }
    /// Null unless the paragraph is a table.
    const AnchoredBox* Table() const;
};

/// The clusters that make one line.
struct LineFill {
    size_t first = 0;
    /// Only blanks follow.
    size_t inkEnd = 0;
    size_t end = 0;
    PMReal inkWidth = 0;
    PMReal fullWidth = 0;
    LineMetrics metrics;
    /// Set where the line breaks at a soft hyphen, in the place of that hyphen's glyph.
    std::optional<GlyphStep> hyphen;
};

enum class RunPer { kSpan, kCluster };

LineMetrics MetricsOf(const CharacterStyle& style, const Font* font);

/// Finds the paragraph that begins at `start`, and cuts it into spans.
Paragraph Itemize(const Story& story, std::span<const AnchoredBox> boxes, int32_t start);
/// Gives it glyphs and clusters.
void Shape(Paragraph& paragraph);
/// Those of its characters that its faces lack, from a shaped paragraph.
void AppendMissingGlyphs(const Paragraph& paragraph, std::vector<MissingGlyph>& missing);
/// What a soft hyphen of the span shows where a line breaks at it, with its advance in ems; nothing in a face that has
/// no hyphen.
std::optional<GlyphStep> HyphenOf(const Span& span);
/// Marks the clusters that may start a line. FillLine calls it when a paragraph turns out to need it.
void FindBreaks(Paragraph& paragraph);
/// As much as fits the width, from that cluster on; nothing when not even it does.
std::optional<LineFill> FillLine(Paragraph& paragraph, size_t first, PMReal width);
/// Makes the runs and objects, from the origin on, with `stretch` more width than they take by nature.
Line SetLine(const Paragraph& paragraph, const LineFill& fill, PMReal stretch, RunPer runPer);

}  // namespace host
