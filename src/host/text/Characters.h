#pragma once

#include "host/document/Story.h"

namespace host {

/// Never shaped or drawn, whatever a font has for it.
constexpr bool IsControl(char16_t character) {
    return character < u' ' || character == kAnchorCharacter;
}

/// A space that may hang beyond the end of a line, which a no-break space may not.
constexpr bool IsSpace(char16_t character) {
    constexpr char16_t kEnQuad = u'\x2000';
    constexpr char16_t kFigureSpace = u'\x2007';
    constexpr char16_t kZeroWidthSpace = u'\x200B';
    constexpr char16_t kIdeographicSpace = u'\x3000';
    return character == u' ' || character == kIdeographicSpace ||
           (character >= kEnQuad && character <= kZeroWidthSpace && character != kFigureSpace);
}

}  // namespace host
