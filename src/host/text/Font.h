#pragma once

#include <memory>
#include <span>

#include "host/core/Errors.h"
#include "host/core/Path.h"
#include "host/core/Strings.h"

namespace host {

class IDocument;

/// 0 is the glyph for a character that the font lacks.
using GlyphID = uint32_t;

/// A shaped glyph. Its lengths are in ems, y downwards.
struct Glyph {
    GlyphID id = 0;
    /// Where the characters that it stands for begin in the text. They end at the next larger cluster.
    int32_t cluster = 0;
    /// From the start of its run.
    float x = 0;
    float y = 0;
};

/// A shaped glyph that has no place yet: where it stands from the pen, and how far it moves the pen.
struct GlyphStep {
    Glyph glyph;
    PMReal advance = 0;
};

struct ShapedText {
    std::vector<Glyph> glyphs;
    PMReal width = 0;
};

/// In ems. Ascent and descent are both positive distances from the baseline.
struct FontMetrics {
    PMReal ascent = 0;
    PMReal descent = 0;
    PMReal capHeight = 0;
    PMReal italicAngle = 0;
    /// Of all glyphs together, y downwards.
    PMRect bounds;
};

enum class OutlineFormat { kTrueType, kCFF };

/// A font cut down for embedding: a TrueType file or a bare CFF table.
struct FontSubset {
    OutlineFormat format = OutlineFormat::kTrueType;
    std::string bytes;
};

/// One face of a family, at no size. One object is one face.
class Font {
public:
    virtual ~Font() = default;

    virtual const PMString& Family() const = 0;
    virtual const PMString& Style() const = 0;
    virtual const std::string& PostScriptName() const = 0;
    virtual const FontMetrics& Metrics() const = 0;

    /// One line in one style, from left to right, with the font's kerning and ligatures.
    ShapedText Shape(std::u16string_view text) const;
    /// The same for the composer, which moves the pen itself.
    virtual void AppendShaped(std::u16string_view text, std::vector<GlyphStep>& steps) const = 0;

    /// In ems, y downwards from the baseline.
    virtual PMReal Advance(GlyphID glyph) const = 0;
    virtual Path Outline(GlyphID glyph) const = 0;
    /// The glyphs keep their IDs, and a CID-keyed font is renumbered so that a PDF can use them as its CIDs too.
    virtual Result<FontSubset> Subset(std::span<const GlyphID> glyphs) const = 0;
};

// Fonts come from the document's own font folder first, then from the session's. Names match without regard to case,
// and a family answers to its name in any language.

/// That face, or the family's nearest to it; null when the family is not there.
std::shared_ptr<const Font> FindFont(const IDocument& document, const PMString& family, const PMString& style);

/// Whether a missing family is worth a warning: not for what only decorates the layout.
enum class IfMissing { kWarn, kSubstituteSilently };

/// The font that text in that family and style is set in: what FindFont gives, or else a substitute, of which it warns
/// once for each document. Null only on a machine without any font.
std::shared_ptr<const Font> FindFontOrSubstitute(const IDocument& document, const PMString& family,
                                                 const PMString& style, IfMissing ifMissing = IfMissing::kWarn);

/// The names of the family's styles; none when it is not there.
std::vector<PMString> FontStylesOf(const IDocument& document, const PMString& family);

}  // namespace host
