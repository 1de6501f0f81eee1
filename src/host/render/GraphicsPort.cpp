/*
 * Draws one line of text straight from a font, without a story, by shaping it into a single glyph
 * run that goes to the port's own ShowGlyphs.
 */
#include "host/render/GraphicsPort.h"

namespace host {

void IGraphicsPort::ShowText(const WideString& text, const std::shared_ptr<const Font>& font, PMReal size,
                             PMPoint origin, const Ink& ink) {
    ShapedText shaped = font->Shape(text.Units());
    const GlyphRun run{.font = font,
                       .start = 0,
                       .end = text.Length(),
                       .placement = PMMatrix::Translation(origin.x, origin.y),
                       .emWidth = size,
                       .emHeight = size,
                       .width = shaped.width * size,
                       .glyphs = std::move(shaped.glyphs)};
    ShowGlyphs(run, text, ink);
}

}  // namespace host
