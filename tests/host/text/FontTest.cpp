/*
 * Tests how fonts are found, substituted, shaped and subset, with fonts installed on the system
 * and with a tiny one assembled here byte by byte. CidKeyedTable makes the outlines, CidKeyedFont
 * wraps them in the other tables of an OpenType file, and DocumentWithFont lays such a file beside
 * a fresh document. InkInPdf checks a subset from outside, by letting Ghostscript draw one of its
 * glyphs.
 */
#include <iomanip>
#include <random>

#include "LayoutTest.h"
#include "support/Process.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::string InstalledFont(const char* path) {
    return support::ReadFile(IDFile("/usr/share/fonts").Child(path));
}

/// Big-endian 16-bit numbers.
std::string Words(std::initializer_list<size_t> numbers) {
    // Only the low 16 bits of each number are kept, so a negated size_t comes out as a two's
    // complement number: -200 gives FF 38.
    std::string bytes;
    for (const size_t number : numbers) bytes += {static_cast<char>(number >> 8), static_cast<char>(number)};
    return bytes;
}

std::string Bytes(std::initializer_list<uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

// Lays out a CFF INDEX: the count, the size of an offset (2 bytes), one offset more than there are
// items, then the data. Offsets count from 1, so "Test" and "Squares" give 1, 5 and 12. An empty
// INDEX is a zero count alone, which is why the caller writes Words({0}) for that.
std::string CffIndex(const std::vector<std::string>& items) {
    std::string offsets = Words({1});
    std::string data;
    for (const std::string& item : items) offsets += Words({(data += item).size() + 1});
    return Words({items.size()}) + Bytes({2}) + offsets + data;
}

/// Glyphs 1 to 3 have the CIDs 3, 700 and 1. Each is a square with a side of 200 units times its ID.
std::string CidKeyedTable() {
    // The prefix 28 announces a 16-bit operand, so each number takes three bytes whatever its
    // value. The measuring pass over head below depends on that.
    const auto number = [](size_t value) { return Bytes({28}) + Words({value}); };
    const auto square = [&](size_t side) {
        // Moves to the origin, then draws right, up and left by the side; the end of the glyph
        // closes the path. As no width is given, the default width of 1000 from the private
        // dictionary applies.
        return number(0) + Bytes({22}) + number(side) + number(side) + number(-side) + Bytes({6, 14});
    };
    // Glyph 0 is left out of the charset, because its CID is 0 by definition.
    const std::string charset = Bytes({0}) + Words({3, 700, 1});
    // One byte for the format, then one for each of the four glyphs, which all use font dictionary
    // 0.
    const std::string fontSelection = Bytes({0, 0, 0, 0, 0});
    const std::string glyphs = CffIndex({Bytes({14}), square(200), square(400), square(600)});
    const std::string privateDict = number(1000) + Bytes({20});

    // Makes all that precedes the charset, for a charset that starts at the given offset. Strings
    // 391 and 392 are the first two after the standard ones, here "Test" and "Squares".
    const auto head = [&](size_t at) {
        const size_t glyphsAt = at + charset.size() + fontSelection.size();
        const std::string top = number(391) + number(392) + number(0) + Bytes({12, 30}) + number(at) + Bytes({15}) +
                                number(at + charset.size()) + Bytes({12, 37}) + number(glyphsAt) + Bytes({17}) +
                                number(glyphsAt + glyphs.size() + privateDict.size()) + Bytes({12, 36});
        return Bytes({1, 0, 4, 2}) + CffIndex({"Sq"}) + CffIndex({top}) + CffIndex({"Test", "Squares"}) + Words({0});
    };
    // The top dictionary holds offsets that depend on its own length. The inner call only measures
    // that length with a dummy offset, and the outer one writes the real offsets in the same
    // number of bytes.
    const std::string body = head(head(0).size()) + charset + fontSelection + glyphs;
    // The body's size is also the offset of the private dictionary, which follows it directly.
    return body + privateDict + CffIndex({number(privateDict.size()) + number(body.size()) + Bytes({18})});
}

/// The family "Sq", whose squares stand for A, B and C.
std::string CidKeyedFont() {
    // The tables are in the order of their tags, as the directory requires. The character map
    // sends A to C to glyphs 1 to 3, and a single advance of 1000 units, a full em, serves all
    // four glyphs.
    const std::pair<const char*, std::string> tables[] = {
        {"CFF ", CidKeyedTable()},
        {"cmap", Words({0, 1, 3, 10, 0, 12, 12, 0, 0, 28, 0, 0, 0, 1, 0, 'A', 0, 'C', 0, 1})},
        {"head", Words({1, 0, 0, 0, 0, 0, 0x5F0F, 0x3CF5, 0, 1000}) + std::string(34, '\0')},
        {"hhea", Words({1, 0, 800}) + std::string(28, '\0') + Words({1})},
        {"hmtx", Words({1000, 0, 0, 0, 0})},
        {"maxp", Words({0, 0x5000, 4})},
        {"name", Words({0, 1, 18, 3, 1, 0x409, 1, 4, 0, 'S', 'q'})},
    };
    std::string directory = "OTTO" + Words({std::size(tables), 0, 0, 0});
    std::string data;
    for (const auto& [tag, bytes] : tables) {
        // Offsets count from the start of the file: 12 bytes of header and 16 for each of the
        // seven entries put the first table at 124. The upper halves of offset and length are
        // fixed at 0, so the font has to stay below 64 KB.
        directory += tag + Words({0, 0, 0, 12 + 16 * std::size(tables) + data.size(), 0, bytes.size()});
        data += bytes;
    }
    return directory + data;
}

/// The box of the outline's points.
PMRect BoundsOf(const Path& outline) {
    // Starts at the first point instead of an empty box at the origin, which could stretch the
    // result. An outline without segments throws here.
    PMRect bounds = PMRect::At(outline.Segments().at(0).points[0], 0, 0);
    for (const Path::Segment& segment : outline.Segments()) {
        if (segment.verb == Path::Verb::kClose) continue;
        // Of a curve only the end point counts, since control points may lie outside the ink. The
        // box is therefore exact only if the curves have their extremes at end points.
        bounds = bounds.Union(PMRect::At(segment.points[segment.verb == Path::Verb::kCurve ? 2 : 0], 0, 0));
    }
    return bounds;
}

class FontTest : public LayoutTest {
protected:
    std::string NameOf(const PMString& family, const PMString& style) {
        const auto font = FindFont(builder_.Document(), family, style);
        return font ? font->PostScriptName() : "none";
    }

    /// Starts a new document, with that font file beside it.
    IDocument& DocumentWithFont(std::string_view bytes) {
        support::WriteFile(home_ / "Document fonts/font.otf", bytes);
        // This replaces the document made before, so a test must not go on using references to
        // that one.
        builder_ = support::DocumentBuilder();
        builder_.Document().SetFile(home_ / "card.indd");
        return builder_.Document();
    }

    /// Where Ghostscript puts ink, in ems, for a PDF that shows the glyph by its ID.
    PMRect InkInPdf(const FontSubset& subset, GlyphID glyph) {
        const bool isCff = subset.format == OutlineFormat::kCFF;
        const auto stream = [](const std::string& entries, const std::string& bytes) {
            return "<<" + entries + "/Length " + std::to_string(bytes.size()) + ">>stream\n" + bytes + "\nendstream";
        };
        std::ostringstream shown;
        // Identity-H reads two bytes for each code, hence four hex digits: glyph 3 is shown as
        // <0003>.
        shown << "BT/F 100 Tf 100 100 Td<" << std::hex << std::setfill('0') << std::setw(4) << glyph << ">Tj ET";
        // The position in this array is the object's number, counted from 1. References such as "5
        // 0 R" are written out by hand, so an object put in between would shift those after it.
        const std::string objects[] = {
            "<</Type/Catalog/Pages 2 0 R>>",
            "<</Type/Pages/Count 1/Kids[3 0 R]>>",
            "<</Type/Page/Parent 2 0 R/MediaBox[0 0 300 300]/Contents 4 0 R/Resources<</Font<</F 5 0 R>>>>>>",
            stream("", shown.str()),
            "<</Type/Font/Subtype/Type0/BaseFont/F/Encoding/Identity-H/DescendantFonts[6 0 R]>>",
            std::string("<</Type/Font/BaseFont/F/FontDescriptor 7 0 R/Subtype") +
                (isCff ? "/CIDFontType0" : "/CIDFontType2/CIDToGIDMap/Identity") +
                "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>>>",
            std::string("<</Type/FontDescriptor/FontName/F/Flags 4/FontFile") + (isCff ? "3" : "2") + " 8 0 R>>",
            stream(isCff ? "/Subtype/CIDFontType0C" : "", subset.bytes),
        };
        // Readers rebuild the table of objects that is left out here.
        std::string pdf = "%PDF-1.6\n";
        for (int number = 1; const std::string& object : objects)
            pdf += std::to_string(number++) + " 0 obj\n" + object + "\nendobj\n";
        const IDFile file = support::WriteFile(home_ / "glyph.pdf", pdf + "trailer<</Root 1 0 R>>\n%%EOF\n");

        // The bbox device reports on the error stream. It gives a box in whole points too, so the
        // search goes for the precise one.
        const std::string report = support::Run({"gs", "-q", "-o", "-", "-sDEVICE=bbox", file.SystemPath()}).err;
        std::istringstream numbers(report.substr(report.find(' ', report.find("HiResBoundingBox"))));
        PMRect ink;
        numbers >> ink.left >> ink.bottom >> ink.right >> ink.top;
        // Undoes the text position of 100,100 and the size of 100, and turns the y axis downwards.
        // Ink from 100 to 160 both ways becomes 0 to 0.6 across and -0.6 to 0 down.
        return PMMatrix{0.01, 0, 0, -0.01, -1, 1}.ApplyToBox(ink);
    }
};

TEST_F(FontTest, FindsTheFaceOrItsNearestByAnyName) {
    // Letter case and the language of the family name do not matter, and a style that the family
    // lacks yields a near one. An unknown family yields nothing, because taking another family is
    // left to FindFontOrSubstitute.
    const std::array<const char*, 3> cases[] = {
        {"NanumGothic", "Regular", "NanumGothic"},
        {"나눔고딕", "bold", "NanumGothicBold"},
        {"nanumgothic", "Extra Bold Italic", "NanumGothicBold"},
        {"NanumSquareRound", "Regular", "NanumSquareRoundR"},
        {"Liberation Sans", "Oblique", "LiberationSans-Italic"},
        {"Liberation Sans", "", "LiberationSans"},
        {"Nimbus Sans", "Bold", "NimbusSans-Bold"},
        {"Helvetica", "Regular", "none"},
        {"", "", "none"},
    };
    for (const auto& [family, style, expected] : cases) EXPECT_EQ(NameOf(family, style), expected) << family << style;
    EXPECT_THAT(FontStylesOf(builder_.Document(), "liberation serif"),
                UnorderedElementsAre("Regular", "Bold", "Italic", "Bold Italic"));
    EXPECT_THAT(FontStylesOf(builder_.Document(), "Nowhere"), IsEmpty());
}

TEST_F(FontTest, SubstitutesWithOneWarning) {
    // The family is missed twice, here and when the text below is composed, yet the warning comes
    // once.
    EXPECT_EQ(FindFontOrSubstitute(builder_.Document(), "Nowhere", "Bold")->PostScriptName(), "NanumGothicBold");
    EXPECT_EQ(Dump(Text({0, 0, 50, 50}, "가", {.fontFamily = "Nowhere"})), "11: 0'가'");
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("\"Nowhere\" is missing")));
}

TEST_F(FontTest, FontFoldersReplaceTheSystemsFonts) {
    CurrentEnvironment().fontFolders = {(home_ / "fonts").SystemPath()};
    EXPECT_EQ(Dump(Text({0, 0, 50, 50}, "no font at all")), "overset");
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr("there is no other")));

    // The font lies one folder below the one that is named, so the search has to descend. As the
    // only font there, it replaces even a family that the system has installed.
    support::WriteFile(home_ / "fonts/below/squares.otf", CidKeyedFont());
    builder_ = support::DocumentBuilder();
    EXPECT_EQ(FindFontOrSubstitute(builder_.Document(), "Liberation Mono", "Regular")->Family(), "Sq");
}

TEST_F(FontTest, EachDocumentKeepsTheFontsThatLayBesideIt) {
    const auto installed = FindFont(builder_.Document(), "Liberation Sans", "Regular");
    // The units in an em lie six bytes after the start of the head table's magic number, past its
    // four bytes and two of flags. The edit further down changes just those two bytes.
    std::string bytes = InstalledFont("truetype/liberation2/LiberationSans-Regular.ttf");
    const auto first = FindFont(DocumentWithFont(bytes), "Liberation Sans", "Regular");
    EXPECT_EQ(NameOf("Liberation Sans", "Bold"), "LiberationSans-Bold");

    // The same name, size and file, but twice the units in an em.
    bytes.replace(bytes.find(Words({0x5F0F, 0x3CF5})) + 6, 2, Words({4096}));
    const auto second = FindFont(DocumentWithFont(bytes), "Liberation Sans", "Regular");
    // By now the first font's file is overwritten and its document replaced, and it still has to
    // measure as before.
    EXPECT_EQ(first->Shape(u"A").width, installed->Shape(u"A").width);
    EXPECT_EQ(second->Shape(u"A").width, installed->Shape(u"A").width / 2);
}

TEST_F(FontTest, ShapesEachScriptByItsOwnRules) {
    const auto serif = FindFont(builder_.Document(), "Liberation Serif", "Regular");
    const ShapedText kerned = serif->Shape(u"AV");
    EXPECT_LT(kerned.glyphs[1].x, serif->Advance(kerned.glyphs[0].id));
    // The missing syllable takes the advance of glyph 0, the control character takes none, and the
    // kerning of the pair stays.
    EXPECT_EQ(serif->Shape(u"가AV\x03").width, serif->Advance(0) + kerned.width);

    const auto gothic = FindFont(builder_.Document(), "NanumGothic", "Regular");
    // The three jamo join into one syllable, so five characters give three glyphs. Clusters still
    // count characters, which puts the exclamation mark at 4.
    const ShapedText jamo = gothic->Shape(u"a\u1112\u1161\u11AB!");
    ASSERT_EQ(jamo.glyphs.size(), 3U);
    EXPECT_EQ(jamo.glyphs[1].id, gothic->Shape(u"한").glyphs[0].id);
    EXPECT_EQ(jamo.glyphs[2].cluster, 4);
}

TEST_F(FontTest, ASubsetShowsEachGlyphUnderItsIDAsItsOutlineHasIt) {
    const IDocument& document = DocumentWithFont(CidKeyedFont());
    const std::tuple<const char*, const char16_t*, OutlineFormat> cases[] = {
        {"NanumGothic", u"한", OutlineFormat::kTrueType},
        {"Nimbus Roman", u"g", OutlineFormat::kCFF},
        {"Sq", u"AC", OutlineFormat::kCFF},
    };
    for (const auto& [family, text, format] : cases) {
        SCOPED_TRACE(family);
        const auto font = FindFont(document, family, "Regular");
        std::vector<GlyphID> glyphs;
        for (const Glyph& glyph : font->Shape(text).glyphs) glyphs.push_back(glyph.id);
        const Result<FontSubset> subset = font->Subset(glyphs);
        ASSERT_THAT(subset, Succeeds());
        EXPECT_EQ(subset->format, format);
        EXPECT_LT(subset->bytes.size(), 100'000U);

        // For "Sq" this is glyph 3, whose CID in the font is 1, while CID 3 belongs to glyph 1. A
        // subset that kept the font's CIDs would show a square of 0.2 em instead of 0.6.
        const PMRect ink = InkInPdf(*subset, glyphs.back());
        const PMRect outline = BoundsOf(font->Outline(glyphs.back()));
        for (const auto side : {&PMRect::left, &PMRect::top, &PMRect::right, &PMRect::bottom}) {
            EXPECT_NEAR(ink.*side, outline.*side, 0.01);
        }
    }
}

TEST_F(FontTest, DamagedFontsCostAtMostTheirOwnLook) {
    // The fixed seed makes each run damage the same bytes, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = CidKeyedFont();
        for (int hit = 0; hit < 4; ++hit) bytes[random() % bytes.size()] = static_cast<char>(random());
        if (round % 10 == 0) bytes.resize(random() % bytes.size());
        DocumentWithFont(bytes);

        // Whether the damaged font is used or another replaces it, the text has to be set, and on
        // one line.
        const StoryLayout& layout = Compose(Text({0, 0, 1e5, 1e5}, "ABC", {.fontFamily = "Sq"}));
        ASSERT_EQ(layout.lines.size(), 1U) << round;
        const Font& font = *layout.lines[0].runs.at(0).font;
        // The result does not matter here; the call just has to return.
        font.Outline(2);
        const Result<FontSubset> subset = font.Subset(std::array<GlyphID, 2>{1, 3});
        EXPECT_TRUE(!subset || !subset->bytes.empty());
    }
}

}  // namespace
}  // namespace host
