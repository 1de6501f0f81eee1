#pragma once

#include <map>

#include "host/render/pdf/PdfWriter.h"
#include "host/text/Font.h"

namespace host {

/// Glyph widths and the moves between glyphs count thousandths of an em.
constexpr double kUnitsPerEm = 1000;

/// What a PDF uses of a font. Pages name its glyphs by their IDs.
class PdfFont {
public:
    struct UsedGlyph {
        double width = 0;
        /// What readers take the glyph for unless a page says otherwise: the first text that it stood for by itself.
        std::u16string text;
    };

    explicit PdfFont(std::shared_ptr<const Font> font) : font_(std::move(font)) {}

    /// `text` is empty for a glyph that shares its characters with others.
    const UsedGlyph& Use(GlyphID glyph, std::u16string_view text);

    /// Writes the font dictionary, with a subset of the glyphs that were used.
    Status Embed(PdfWriter& writer, PdfReference dictionary) const;

private:
    std::string SubsetName() const;
    PdfReference Descriptor(PdfWriter& writer, const FontSubset& subset, const std::string& name) const;
    PdfText Widths() const;
    PdfText UnicodeMap() const;

    std::shared_ptr<const Font> font_;
    std::map<GlyphID, UsedGlyph> glyphs_;
};

}  // namespace host
