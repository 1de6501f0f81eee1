/*
 * Draws a glyph as a Path in ems. DrawGlyph hands HarfBuzz a set of callbacks and a Pen; HarfBuzz
 * calls them for each piece of the outline, and they add it to the Pen's path.
 */
#include "host/text/fonts/HarfBuzz.h"

namespace host {
namespace {

struct Pen {
    static Pen& Of(void* data) { return *static_cast<Pen*>(data); }
    // Fonts count y upwards and the path counts it downwards: at 1000 units per em, (250, 700)
    // becomes (0.25, -0.7).
    PMPoint At(float x, float y) const { return {x / unitsPerEm, -y / unitsPerEm}; }

    // Stays the first member, because DrawGlyph sets it by position.
    PMReal unitsPerEm;
    Path path;
};

void MoveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    Pen& pen = Pen::Of(data);
    pen.path.MoveTo(pen.At(x, y));
}

void LineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    Pen& pen = Pen::Of(data);
    pen.path.LineTo(pen.At(x, y));
}

void CurveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x, float y,
             void*) {
    Pen& pen = Pen::Of(data);
    pen.path.CurveTo(pen.At(x1, y1), pen.At(x2, y2), pen.At(x, y));
}

void Close(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
    Pen::Of(data).path.Close();
}

/// Without a function for quadratic curves, HarfBuzz hands them over as cubic ones.
auto NewPenFunctions() {
    Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> functions(hb_draw_funcs_create());
    hb_draw_funcs_set_move_to_func(functions.get(), MoveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(functions.get(), LineTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(functions.get(), CurveTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(functions.get(), Close, nullptr, nullptr);
    return functions;
}

}  // namespace

Path DrawGlyph(hb_font_t* font, GlyphID glyph) {
    // The callbacks hold no state of their own, so one set serves every font and glyph; what
    // changes travels in the Pen.
    static const auto functions = NewPenFunctions();
    Pen pen{UnitsPerEm(font)};
    hb_font_get_glyph_shape(font, glyph, functions.get(), &pen);
    // A member of a local is not moved by itself on return, so without the move the path would be
    // copied.
    return std::move(pen.path);
}

}  // namespace host
