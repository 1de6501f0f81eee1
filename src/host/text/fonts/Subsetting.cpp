/*
 * Cuts a font down to the glyphs in use, for embedding. CutDown runs HarfBuzz's subsetter on a
 * face that hides the tables not needed, and SubsetFace returns either a whole TrueType file or a
 * bare CFF table with its charset rewritten.
 */
#include <algorithm>

#include <hb-subset.h>

#include "host/text/fonts/CompactFont.h"
#include "host/text/fonts/HarfBuzz.h"

namespace host {
namespace {

/// Embedded text is glyphs, shaped already and set in the default instance.
constexpr const char* kUnusedTables[] = {"cmap", "GSUB", "GPOS", "GDEF", "MATH",
                                         "gvar", "fvar", "avar", "HVAR", "VVAR"};

/// Asking the subsetter to drop the tables is not enough: it would still index every character of a Korean font.
FaceHandle WithoutUnusedTables(hb_face_t* face) {
    // Captures nothing, so that it converts to the plain function pointer HarfBuzz takes; the real
    // face comes in as its user data. The new face holds no reference to it, so the real one must
    // outlive it.
    const auto tableOf = [](hb_face_t*, hb_tag_t tag, void* whole) {
        const auto isTheTable = [tag](const char* name) { return hb_tag_from_string(name, -1) == tag; };
        if (std::ranges::any_of(kUnusedTables, isTheTable)) return hb_blob_get_empty();
        return hb_face_reference_table(static_cast<hb_face_t*>(whole), tag);
    };
    return FaceHandle(hb_face_create_for_tables(tableOf, face, nullptr));
}

FaceHandle CutDown(hb_face_t* face, std::span<const GlyphID> glyphs) {
    const Handle<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!input) return nullptr;

    // Glyphs keep their IDs, so those in text shaped with the full font still fit: glyph 500 stays
    // 500 even if it is the only one asked for.
    hb_subset_input_set_flags(
        input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
    for (const GlyphID glyph : glyphs) hb_set_add(hb_subset_input_glyph_set(input.get()), glyph);
    return FaceHandle(hb_subset_or_fail(WithoutUnusedTables(face).get(), input.get()));
}

}  // namespace

std::optional<FontSubset> SubsetFace(hb_face_t* face, std::span<const GlyphID> glyphs) {
    const FaceHandle subset = CutDown(face, glyphs);
    if (!subset) return std::nullopt;

    if (HasTable(subset.get(), "glyf")) {
        const BlobHandle file(hb_face_reference_blob(subset.get()));
        return FontSubset{OutlineFormat::kTrueType, std::string(BytesOf(file))};
    }
    // The view points into a temporary blob that lives until the end of the statement, so the
    // bytes are copied within it.
    std::string table(BytesOf(TableOf(subset.get(), "CFF ")));
    if (!UseGlyphIDsAsCIDs(table, hb_face_get_glyph_count(subset.get()))) return std::nullopt;
    return FontSubset{OutlineFormat::kCFF, std::move(table)};
}

}  // namespace host
