/*
 * Turns text into positioned glyphs, measured in ems. ShapeText cuts the text into runs of one
 * script and limited length, and ShapeRun shapes them one after another, each starting where the
 * last ended, and appends their glyphs to the caller's steps.
 */
#include <unicode/utf16.h>

#include "host/core/Limits.h"
#include "host/text/fonts/HarfBuzz.h"

namespace host {
namespace {

struct ScriptRun {
    int32_t start;
    int32_t end;
    hb_script_t script;
};

/// Spaces, digits, punctuation and marks go with the letters around them.
bool IsShared(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// A long run ends before a space if it can, where the cut does not show.
bool IsLongEnough(const ScriptRun& run, hb_codepoint_t next) {
    return run.end - run.start >= (next == ' ' ? limits::kMaxShapingRun / 2 : limits::kMaxShapingRun);
}

ScriptRun ScriptRunFrom(std::u16string_view text, int32_t start) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const char16_t* units = text.data();
    ScriptRun run{start, start, HB_SCRIPT_COMMON};
    // The end of the run moves only in the loop's step, so a character that causes a break is left
    // for the next run. In "abc где" the space stays with the Latin letters, giving 0 to 4 and 4
    // to 7. U16_NEXT takes a surrogate pair whole, so no cut falls inside one.
    for (int32_t next = start; next < Count(text); run.end = next) {
        hb_codepoint_t character = 0;
        U16_NEXT(units, next, Count(text), character);
        if (IsLongEnough(run, character)) break;

        const hb_script_t script = hb_unicode_script(unicode, character);
        if (IsShared(script)) continue;
        if (!IsShared(run.script) && script != run.script) break;
        run.script = script;
    }
    // Fonts file the kerning of their digits under Latin.
    if (IsShared(run.script)) run.script = HB_SCRIPT_LATIN;
    return run;
}

void ShapeRun(hb_font_t* font, std::u16string_view text, const ScriptRun& run, std::vector<GlyphStep>& steps) {
    static const Handle<hb_buffer_t, hb_buffer_destroy> sharedBuffer(hb_buffer_create());
    hb_buffer_t* buffer = sharedBuffer.get();
    hb_buffer_clear_contents(buffer);
    // HarfBuzz gets the whole text and the range to shape. It can then see the characters around a
    // cut, and the clusters it returns count from the start of the text, not of the run.
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.data()), Count(text),
                        static_cast<unsigned>(run.start), run.end - run.start);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, run.script);
    hb_shape(font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const PMReal em = UnitsPerEm(font);
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        // After shaping, codepoint holds a glyph ID and no longer a character. The vertical offset
        // changes sign because fonts count y upwards.
        const Glyph glyph{.id = glyphs[index].codepoint,
                          .cluster = static_cast<int32_t>(glyphs[index].cluster),
                          .x = static_cast<float>(position.x_offset / em),
                          .y = static_cast<float>(position.y_offset / -em)};
        steps.push_back({glyph, position.x_advance / em});
    }
}

}  // namespace

void ShapeText(hb_font_t* font, std::u16string_view text, std::vector<GlyphStep>& steps) {
    for (int32_t start = 0; start < Count(text);) {
        const ScriptRun run = ScriptRunFrom(text, start);
        ShapeRun(font, text, run, steps);
        start = run.end;
    }
}

}  // namespace host
