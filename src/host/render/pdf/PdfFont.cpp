/*
 * Gathers the glyphs that pages use of one font, then writes the font as a Type 0 dictionary over
 * a subset of it. Use fills glyphs_ while pages are painted. Embed runs once they are done and
 * takes the subset, its name, the widths and the Unicode map from glyphs_, so a glyph used later
 * would be missing from the file. The map is ordered by ID, which fixes the order of all these.
 */
#include "host/render/pdf/PdfFont.h"

#include <algorithm>

namespace host {
namespace {

constexpr int32_t kSymbolicFlag = 4;
constexpr int32_t kItalicFlag = 64;

/// The most that a character map allows in one block.
constexpr size_t kEntriesPerBlock = 100;

constexpr std::string_view kUnicodeMapStart = R"(/CIDInit /ProcSet findresource begin
12 dict begin
begincmap
/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def
/CMapName /Adobe-Identity-UCS def
/CMapType 2 def
1 begincodespacerange
<0000> <FFFF>
endcodespacerange
)";

constexpr std::string_view kUnicodeMapEnd = R"(endcmap
CMapName currentdict /CMap defineresource pop
end
end
)";

// Rounded, so that the widths in the file are the same whole numbers by which GlyphWriter moves
// its pen: 0.5004 em counts as 500.
double InUnits(PMReal ems) {
    return std::round(ems * kUnitsPerEm);
}

}  // namespace

// The reference stays good while more glyphs are added, since a std::map does not move its
// entries.
const PdfFont::UsedGlyph& PdfFont::Use(GlyphID glyph, std::u16string_view text) {
    const auto [entry, isNew] = glyphs_.try_emplace(glyph);
    UsedGlyph& used = entry->second;
    if (isNew) used.width = InUnits(font_->Advance(glyph));
    // The first text that is not empty stays. A glyph first seen in a cluster with others has none
    // yet, and can still get one when it later stands by itself.
    if (used.text.empty()) used.text = text;
    return used;
}

Status PdfFont::Embed(PdfWriter& writer, PdfReference dictionary) const {
    std::vector<GlyphID> ids;
    for (const auto& [id, used] : glyphs_) ids.push_back(id);
    const Result<FontSubset> subset = font_->Subset(ids);
    if (!subset) return subset.GetError();

    const std::string name = SubsetName();
    PdfText descendant;
    descendant << "<< /Type /Font /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /Subtype"
               << (subset->format == OutlineFormat::kCFF ? "/CIDFontType0" : "/CIDFontType2 /CIDToGIDMap /Identity")
               << "/BaseFont" << PdfName{name} << "/FontDescriptor" << Descriptor(writer, *subset, name) << "/W"
               << Widths().Bytes() << ">>";
    const PdfReference unicodeMap = writer.AddStream("/Filter /FlateDecode", Deflate(UnicodeMap().Bytes()));

    PdfText font;
    font << "<< /Type /Font /Subtype /Type0 /BaseFont" << PdfName{name} << "/Encoding /Identity-H /DescendantFonts ["
         << writer.Add(descendant.Bytes()) << "] /ToUnicode" << unicodeMap << ">>";
    writer.Add(dictionary, font.Bytes());
    return {};
}

/// Its six letters depend on the glyphs: imposition puts many files on one sheet, and takes equal names for equal
/// fonts.
std::string PdfFont::SubsetName() const {
    std::u32string ids;
    for (const auto& [id, used] : glyphs_) ids += static_cast<char32_t>(id);
    size_t hash = std::hash<std::u32string>()(ids);

    std::string name;
    // Digits of base 26, lowest first: a hash of 28 gives C, B and then four times A.
    for (int32_t letter = 0; letter < 6; ++letter, hash /= 26) name += static_cast<char>('A' + hash % 26);
    return name + "+" + font_->PostScriptName();
}

PdfReference PdfFont::Descriptor(PdfWriter& writer, const FontSubset& subset, const std::string& name) const {
    PdfText file;
    if (subset.format == OutlineFormat::kCFF) {
        file << "/Subtype /CIDFontType0C";
    } else {
        file << "/Length1" << std::to_string(subset.bytes.size());
    }
    const PdfReference fontFile = writer.AddStream((file << "/Filter /FlateDecode").Bytes(), Deflate(subset.bytes));

    const FontMetrics& metrics = font_->Metrics();
    // Its y runs down and PDF's runs up, so bottom and top change sign: from -0.9 em at the top to
    // 0.2 at the bottom becomes -200 to 900.
    const PMRect& box = metrics.bounds;
    PdfText text;
    // The stem width is required, but serves only to imitate a font that is not embedded.
    text << "<< /Type /FontDescriptor /FontName" << PdfName{name} << "/StemV 80 /Flags"
         << (kSymbolicFlag | (metrics.italicAngle != 0 ? kItalicFlag : 0)) << "/FontBBox [" << InUnits(box.left)
         << InUnits(-box.bottom) << InUnits(box.right) << InUnits(-box.top) << "]"
         << "/ItalicAngle" << metrics.italicAngle << "/Ascent" << InUnits(metrics.ascent) << "/Descent"
         << InUnits(-metrics.descent) << "/CapHeight" << InUnits(metrics.capHeight)
         << (subset.format == OutlineFormat::kCFF ? "/FontFile3" : "/FontFile2") << fontFile << ">>";
    return writer.Add(text.Bytes());
}

PdfText PdfFont::Widths() const {
    PdfText text;
    text << "[";
    // Each glyph has a list of its own, so gaps between IDs cost nothing: glyph 36 of width 667
    // gives 36 [667].
    for (const auto& [id, used] : glyphs_) text << static_cast<int32_t>(id) << "[" << used.width << "]";
    return text << "]";
}

PdfText PdfFont::UnicodeMap() const {
    std::vector<std::pair<std::u16string, std::u16string_view>> entries;
    for (const auto& [id, used] : glyphs_) {
        // A glyph without text gets no entry; the pages that show it spell out the text as
        // ActualText.
        if (!used.text.empty()) entries.emplace_back(std::u16string{static_cast<char16_t>(id)}, used.text);
    }

    PdfText map;
    map << kUnicodeMapStart;
    for (std::span rest(entries); !rest.empty();) {
        // 250 entries make blocks of 100, 100 and 50.
        const std::span block = rest.first(std::min(rest.size(), kEntriesPerBlock));
        map << Count(block) << "beginbfchar\n";
        for (const auto& [code, text] : block) map << code << text << "\n";
        map << "endbfchar\n";
        rest = rest.subspan(block.size());
    }
    return map << kUnicodeMapEnd;
}

}  // namespace host
