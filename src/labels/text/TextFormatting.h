#pragma once

#include "api/Host.h"
#include "host/document/Frame.h"
#include "host/document/Story.h"

namespace corvane {

/// The look of a text, to be carried from one place to another. What is empty or zero is left as it is when the record
/// is applied, except for the kerning.
struct CorvaneTextFormatting {
    PMString fontFamily;
    PMString fontStyle;
    PMReal pointSize = 6;
    PMReal kerning = 0;
    PMReal leading = 6;
    PMReal horizontalScale = 1;
    PMReal verticalScale = 1;
    Paint textColor;
};

/// That of the range's first character, with the leading of the line that it stands on.
CorvaneTextFormatting ReadTextFormatting(const TextRange& range);
void ApplyTextFormatting(const TextRange& range, const CorvaneTextFormatting& formatting);

/// A family that is not installed changes nothing, and a style that the family lacks leaves the style.
void ApplyFont(const TextRange& range, const PMString& family, const PMString& style);
/// Aligns the paragraphs that the range touches.
void ApplySingleTextAttribute(const TextRange& range, Alignment alignment);
/// Says where the text stands in the frame's height.
void SetTextFrameIntProperty(Frame& frame, VerticalAlignment alignment);

/// Fills a new text frame, and makes it as wide as its text from now on. Fails for any other item.
ErrorCode SetFrameTextWithFormatting(const UIDRef& frame, const WideString& text,
                                     const CorvaneTextFormatting& formatting);

}  // namespace corvane
