#pragma once

#include <memory>
#include <string_view>

#include <hb.h>

#include "host/text/Font.h"

namespace host {

template <auto Destroy>
struct DestroyWith {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <class Object, auto Destroy>
using Handle = std::unique_ptr<Object, DestroyWith<Destroy>>;

using BlobHandle = Handle<hb_blob_t, hb_blob_destroy>;
using FaceHandle = Handle<hb_face_t, hb_face_destroy>;
using FontHandle = Handle<hb_font_t, hb_font_destroy>;

inline std::string_view BytesOf(const BlobHandle& blob) {
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &size);
    return {bytes, size};
}

/// Empty when the face has no such table.
inline BlobHandle TableOf(hb_face_t* face, std::string_view tag) {
    return BlobHandle(hb_face_reference_table(face, hb_tag_from_string(tag.data(), Count(tag))));
}

inline bool HasTable(hb_face_t* face, std::string_view tag) {
    return !BytesOf(TableOf(face, tag)).empty();
}

/// The font's own units in one em.
inline PMReal UnitsPerEm(hb_font_t* font) {
    return hb_face_get_upem(hb_font_get_face(font));
}

// What a Font does, each in a file of its own.

void ShapeText(hb_font_t* font, std::u16string_view text, std::vector<GlyphStep>& steps);
Path DrawGlyph(hb_font_t* font, GlyphID glyph);
/// Nothing when the font is damaged.
std::optional<FontSubset> SubsetFace(hb_face_t* face, std::span<const GlyphID> glyphs);

}  // namespace host
