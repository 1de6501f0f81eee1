/*
 * Turns the bytes of a font file into faces, each a font with the names and traits it is looked up
 * by. ReadFaces and MapFaces differ in how they get the bytes; both hand them to FacesIn, which
 * makes an OpenTypeFont for each face that has outlines, glyphs and a family name. The font reads
 * its names and metrics once, when it is made. After that it shapes, measures, draws and subsets
 * through its HarfBuzz handle, with lengths in ems, and keeps the shapes of recent short texts.
 */
#include "host/text/fonts/Face.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <hb-ot.h>

#include "host/core/Limits.h"
#include "host/text/fonts/HarfBuzz.h"

namespace host {
namespace {

/// In all languages, English first.
std::vector<PMString> ReadNames(hb_face_t* face, hb_ot_name_id_t id) {
    unsigned count = 0;
    const hb_ot_name_entry_t* entries = hb_ot_name_list_names(face, &count);

    std::vector<PMString> names;
    for (const hb_ot_name_entry_t& entry : std::span(entries, count)) {
        if (entry.name_id != id) continue;
        // The length goes in as the room there is and comes back as the units written. HarfBuzz
        // ends the text with a null unit inside the buffer, so a name is cut after 255 units.
        std::array<uint16_t, 256> units{};
        unsigned length = units.size();
        hb_ot_name_get_utf16(face, id, entry.language, &length, units.data());
        if (length == 0) continue;

        // HarfBuzz keeps one object for each language, so comparing the pointers compares the
        // languages. Names in other languages stay in the order in which HarfBuzz lists them.
        const bool isEnglish = entry.language == hb_language_from_string("en", -1);
        names.emplace(isEnglish ? names.begin() : names.end(), std::u16string(units.data(), units.data() + length));
    }
    return names;
}

// The typographic name comes first and the older one second; a font without typographic names has
// the older ones in both places. Since the style falls back to Regular, neither list of styles is
// ever empty. The families can be.
std::vector<FaceName> ReadFaceNames(hb_face_t* face) {
    FaceName group{ReadNames(face, HB_OT_NAME_ID_FONT_FAMILY), ReadNames(face, HB_OT_NAME_ID_FONT_SUBFAMILY)};
    if (group.styles.empty()) group.styles = {"Regular"};

    FaceName whole{ReadNames(face, HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY),
                   ReadNames(face, HB_OT_NAME_ID_TYPOGRAPHIC_SUBFAMILY)};
    if (whole.families.empty()) whole.families = group.families;
    if (whole.styles.empty()) whole.styles = group.styles;
    return {std::move(whole), std::move(group)};
}

/// Only what PostScript allows in a name, whatever the file says.
std::string ReadPostScriptName(hb_face_t* face, const PMString& family) {
    constexpr size_t kMaxLength = 63;
    const std::vector<PMString> names = ReadNames(face, HB_OT_NAME_ID_POSTSCRIPT_NAME);
    // A family such as Foo Sans (Test) becomes FooSansTest. One written wholly outside ASCII loses
    // all its bytes below, and the font is then called Unnamed.
    std::string name = (names.empty() ? family : names.front()).GetUTF8String();
    std::erase_if(name, [](unsigned char byte) {
        return byte <= ' ' || byte > '~' ||
               std::string_view("[](){}<>/%#").find(static_cast<char>(byte)) != std::string_view::npos;
    });
    return name.empty() ? "Unnamed" : name.substr(0, kMaxLength);
}

// The head table holds the box from byte 36 as four big-endian signed 16-bit numbers: left,
// bottom, right, top. They are returned in ems as left, top, right, bottom with y pointing down:
// at 1000 units per em, -50, -200, 1000, 900 gives -0.05, -0.9, 1, 0.2. A table too short to hold
// them gives a default box.
PMRect ReadBounds(hb_font_t* font) {
    constexpr size_t kBoundsOffset = 36;
    const BlobHandle table = TableOf(hb_font_get_face(font), "head");
    const std::string_view head = BytesOf(table);
    if (head.size() < kBoundsOffset + 8) return {};

    const auto side = [&](size_t index) {
        const auto high = static_cast<uint8_t>(head[kBoundsOffset + 2 * index]);
        const auto low = static_cast<uint8_t>(head[kBoundsOffset + 2 * index + 1]);
        return static_cast<int16_t>(high << 8 | low) / UnitsPerEm(font);
    };
    return {side(0), -side(3), side(2), -side(1)};
}

FontMetrics ReadMetrics(hb_font_t* font) {
    const auto metric = [font](hb_ot_metrics_tag_t tag) {
        hb_position_t value = 0;
        hb_ot_metrics_get_position_with_fallback(font, tag, &value);
        // Descenders are usually negative in the file. Without the sign, -200 of 1000 units is a
        // descent of 0.2.
        return std::abs(value / UnitsPerEm(font));
    };
    return {.ascent = metric(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER),
            .descent = metric(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER),
            .capHeight = metric(HB_OT_METRICS_TAG_CAP_HEIGHT),
            .italicAngle = hb_style_get_value(font, HB_STYLE_TAG_SLANT_ANGLE),
            .bounds = ReadBounds(font)};
}

FaceTraits ReadTraits(hb_font_t* font) {
    return {.weight = hb_style_get_value(font, HB_STYLE_TAG_WEIGHT),
            .width = hb_style_get_value(font, HB_STYLE_TAG_WIDTH),
            .italic = hb_style_get_value(font, HB_STYLE_TAG_ITALIC) != 0};
}

class OpenTypeFont final : public Font {
public:
    OpenTypeFont(FontHandle font, const FaceName& name, IDFile file)
        : font_(std::move(font)),
          file_(std::move(file)),
          family_(name.families.front()),
          style_(name.styles.front()),
          postScriptName_(ReadPostScriptName(hb_font_get_face(font_.get()), family_)),
          metrics_(ReadMetrics(font_.get())) {}

    const PMString& Family() const override { return family_; }
    const PMString& Style() const override { return style_; }
    const std::string& PostScriptName() const override { return postScriptName_; }
    const FontMetrics& Metrics() const override { return metrics_; }

    void AppendShaped(std::u16string_view text, std::vector<GlyphStep>& steps) const override {
        // A text of 256 units is still recalled; one of 257 is shaped straight into the caller's
        // steps and leaves recent_ alone.
        if (text.size() > kMaxRecalledLength) return ShapeText(font_.get(), text, steps);
        // Recalled returns a reference into recent_, which another call could evict, so the lock
        // is held until the steps are copied.
        const std::lock_guard lock(recentMutex_);
        const std::vector<GlyphStep>& shaped = Recalled(text);
        steps.insert(steps.end(), shaped.begin(), shaped.end());
    }

    PMReal Advance(GlyphID glyph) const override {
        return hb_font_get_glyph_h_advance(font_.get(), glyph) / UnitsPerEm(font_.get());
    }

    Path Outline(GlyphID glyph) const override { return DrawGlyph(font_.get(), glyph); }

    Result<FontSubset> Subset(std::span<const GlyphID> glyphs) const override {
        std::optional<FontSubset> subset = SubsetFace(hb_font_get_face(font_.get()), glyphs);
        if (!subset) return Error{.cause = "the font is damaged and cannot be embedded", .file = file_.SystemPath()};
        return std::move(*subset);
    }

private:
    /// A label's value is shaped to find what its face lacks, then to set it, and again for every size that fitting
    /// tries; the shapes of a few short texts are kept for that, newest last.
    static constexpr size_t kMaxRecalledLength = 256;
    static constexpr size_t kRecalledTexts = 16;
    struct Shaped {
        std::u16string text;
        std::vector<GlyphStep> steps;
    };

    // Shapes the text unless its shape is kept already. A hit does not move the entry, so the
    // seventeenth new text pushes out the one shaped first, however often that was used. The
    // caller must hold recentMutex_ for as long as it uses the result.
    const std::vector<GlyphStep>& Recalled(std::u16string_view text) const {
        const auto found = std::ranges::find(recent_, text, &Shaped::text);
        if (found != recent_.end()) return found->steps;
        if (recent_.size() == kRecalledTexts) recent_.pop_front();
        Shaped& shaped = recent_.emplace_back(Shaped{std::u16string(text), {}});
        // Most characters are one glyph each.
        shaped.steps.reserve(text.size());
        ShapeText(font_.get(), text, shaped.steps);
        return shaped.steps;
    }

    // Members are initialised in the order they are declared, so font_ and family_ must stay above
    // postScriptName_ and metrics_, which are read from them.
    FontHandle font_;
    mutable std::mutex recentMutex_;
    mutable std::deque<Shaped> recent_;
    IDFile file_;
    PMString family_;
    PMString style_;
    std::string postScriptName_;
    FontMetrics metrics_;
};

std::vector<Face> FacesIn(const BlobHandle& bytes, const IDFile& file) {
    std::vector<Face> faces;
    // The count comes from the file itself, hence the cap.
    const unsigned count = std::min(hb_face_count(bytes.get()), limits::kMaxFacesPerFile);
    for (unsigned index = 0; index < count; ++index) {
        const FaceHandle face(hb_face_create(bytes.get(), index));
        const bool hasOutlines = HasTable(face.get(), "glyf") || HasTable(face.get(), "CFF ");
        std::vector<FaceName> names = ReadFaceNames(face.get());
        // OpenTypeFont takes the first family without looking whether there is one, so a face with
        // no family has to be dropped before that.
        if (!hasOutlines || hb_face_get_glyph_count(face.get()) == 0 || names.front().families.empty()) continue;

        // The HarfBuzz font holds its own reference to the face, and the face to the bytes, so
        // both handles may be released while the font lives on.
        FontHandle font(hb_font_create(face.get()));
        const FaceTraits traits = ReadTraits(font.get());
        faces.push_back({std::make_shared<OpenTypeFont>(std::move(font), names.front(), file), names, traits});
    }
    return faces;
}

}  // namespace

std::vector<Face> ReadFaces(const IDFile& file) {
    const Result<std::string> bytes = FileUtils::ReadFile(file);
    if (!bytes) return {};
    const auto size = static_cast<unsigned>(bytes->size());
    // The string is gone when the function returns, so the blob has to copy it.
    return FacesIn(BlobHandle(hb_blob_create(bytes->data(), size, HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr)), file);
}

std::vector<Face> MapFaces(const IDFile& file) {
    // HarfBuzz gives an empty blob for a file that it cannot open, and no faces are found in that.
    return FacesIn(BlobHandle(hb_blob_create_from_file(file.SystemPath().c_str())), file);
}

}  // namespace host
