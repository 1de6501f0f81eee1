#pragma once

#include "host/document/Story.h"

namespace host {

/// Ends the line, and a paragraph end the paragraph too. Other programs write line ends as Unicode's separators, or
/// as the vertical tab that word processors use for a line break; all of them end a line here, in any font.
constexpr bool IsLineEnd(char16_t character) {
    constexpr char16_t kVerticalTab = u'\v';
    constexpr char16_t kLineSeparator = u'\x2028';
    constexpr char16_t kParagraphSeparator = u'\x2029';
    return character == kParagraphEnd || character == kLineBreak || character == kVerticalTab ||
           character == kLineSeparator || character == kParagraphSeparator;
}

/// Never shaped or drawn, whatever a font has for it.
constexpr bool IsControl(char16_t character) {
    return character < u' ' || character == kAnchorCharacter || IsLineEnd(character);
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

/// Set at a break as a hyphen, and elsewhere as nothing.
constexpr char16_t kSoftHyphen = u'\xAD';

/// The composer sets every line from left to right, so that text of a script written from right to left would read
/// backwards. Marks that only steer the direction print as nothing, and are not counted.
bool IsWrittenRightToLeft(UTF32TextChar character);

}  // namespace host
