/*
 * Finds the font for a family and style as one document sees it, and shapes text with a font.
 * FontsOf creates the document's DocumentFonts on first use, and EntryFor adds an entry for each
 * family name asked for. FindFont answers from that entry and turns to the installed fonts only if
 * the document's own have no exact match. FindFontOrSubstitute falls back on the default family
 * and then on any font at all, so it returns null only if there is none.
 */
#include "host/text/Font.h"

#include <map>

#include "host/core/Environment.h"
#include "host/document/Document.h"
#include "host/text/Characters.h"
#include "host/text/fonts/Family.h"
#include "host/text/fonts/InstalledFonts.h"

namespace host {

/// The fonts as one document sees them. An answer, once given, stands for as long as the document is open.
struct DocumentFonts {
    /// A family name, as it was asked for.
    struct Entry {
        Family family;
        bool hasInstalledFaces = false;
        // Asked before the family is, so faces that are added later do not change the answer for a
        // style. A null answer is kept as well.
        std::map<PMString, std::shared_ptr<const Font>> byStyle;
        bool warnedOfAbsence = false;
    };

    std::vector<Face> ownFaces;
    std::map<PMString, Entry> entries;
    // Empty until a search was made; a null pointer inside means that the search found nothing and
    // is not repeated.
    std::optional<std::shared_ptr<const Font>> lastResort;
};

namespace {

DocumentFonts& FontsOf(const IDocument& document) {
    std::shared_ptr<DocumentFonts>& fonts = document.Fonts();
    if (!fonts) {
        fonts = std::make_shared<DocumentFonts>();
        for (const IDFile& file : FileUtils::ListFiles(document.FontFolder())) {
            std::ranges::move(ReadFaces(file), std::back_inserter(fonts->ownFaces));
        }
    }
    return *fonts;
}

DocumentFonts::Entry& EntryFor(DocumentFonts& fonts, const PMString& family) {
    auto found = fonts.entries.find(family);
    if (found == fonts.entries.end()) {
        found = fonts.entries.emplace(family, DocumentFonts::Entry{Family(family)}).first;
        found->second.family.Add(fonts.ownFaces);
    }
    return found->second;
}

/// Put off until it is needed, so that a job that brings its fonts along never waits for the system's.
void AddInstalledFaces(DocumentFonts::Entry& entry, const PMString& family) {
    // The flag is set before the files are read, so each entry takes them in at most once.
    if (std::exchange(entry.hasInstalledFaces, true)) return;
    for (const IDFile& file : InstalledFontFiles(family)) entry.family.Add(InstalledFaces(file));
}

std::shared_ptr<const Font> AnyFont(const DocumentFonts& fonts) {
    if (!fonts.ownFaces.empty()) return fonts.ownFaces.front().font;
    for (const IDFile& file : AllInstalledFontFiles()) {
        const std::vector<Face> faces = InstalledFaces(file);
        if (!faces.empty()) return faces.front().font;
    }
    return nullptr;
}

std::shared_ptr<const Font> Substitute(const IDocument& document, const PMString& style) {
    // FindFont rather than FindFontOrSubstitute, which would call back here without end if the
    // default family were missing too.
    if (auto font = FindFont(document, kDefaultFontFamily, style)) return font;
    DocumentFonts& fonts = FontsOf(document);
    if (!fonts.lastResort) fonts.lastResort = AnyFont(fonts);
    return *fonts.lastResort;
}

}  // namespace

ShapedText Font::Shape(std::u16string_view text) const {
    std::vector<GlyphStep> steps;
    AppendShaped(text, steps);

    ShapedText shaped;
    for (GlyphStep step : steps) {
        // A control character loses its advance along with its glyph: with advances of 5, 3 for a
        // control and 6, the glyphs shift by 0 and 5, and the width is 11.
        if (IsControl(text[static_cast<size_t>(step.glyph.cluster)])) continue;
        step.glyph.x += static_cast<float>(shaped.width);
        shaped.glyphs.push_back(step.glyph);
        shaped.width += step.advance;
    }
    return shaped;
}

std::shared_ptr<const Font> FindFont(const IDocument& document, const PMString& family, const PMString& style) {
    DocumentFonts::Entry& entry = EntryFor(FontsOf(document), family);
    if (const auto known = entry.byStyle.find(style); known != entry.byStyle.end()) return known->second;

    if (!entry.family.Exactly(style)) AddInstalledFaces(entry, family);
    return entry.byStyle[style] = entry.family.NearestTo(style);
}

std::shared_ptr<const Font> FindFontOrSubstitute(const IDocument& document, const PMString& family,
                                                 const PMString& style, IfMissing ifMissing) {
    if (auto font = FindFont(document, family, style)) return font;

    auto substitute = Substitute(document, style);
    // The order matters: a call that does not warn leaves the flag alone, so a later one still
    // can. The flag belongs to the family, so a second missing style stays silent.
    if (ifMissing == IfMissing::kWarn && !std::exchange(EntryFor(FontsOf(document), family).warnedOfAbsence, true)) {
        const PMString outcome = substitute ? "\"" + substitute->Family() + "\" takes its place" : "there is no other";
        Warn((document.Name() + ": the font \"" + family + "\" is missing, and " + outcome).GetUTF8String());
    }
    return substitute;
}

std::vector<PMString> FontStylesOf(const IDocument& document, const PMString& family) {
    DocumentFonts::Entry& entry = EntryFor(FontsOf(document), family);
    // A full list needs the installed faces even if the document brings some of the family.
    AddInstalledFaces(entry, family);
    return entry.family.Styles();
}

}  // namespace host
