#pragma once

// An item's text as the web service shows and edits it.

#include <string>

#include "api/Host.h"
#include "host/document/Story.h"
#include "host/document/TextStyle.h"

namespace corvane {

/// A text, and the style of its first character.
struct StyledText {
    /// With "<br>" for each line end, and each text label's name between the label markers.
    PMString text;
    PMString font;
    PMString style;
    /// CMYK or RGB.
    Color color = Color::RGB(0, 0, 0);
    PMReal size = 0;
    PMReal leading = 0;
    PMReal kerning = 0;
    Alignment hAlign = Alignment::kLeft;

    /// "rgb(255,128,0)". Apart from the rest, because CMYK takes a colour profile that filling a label can do without.
    std::string ColorText() const;
};

// The first of each pair prefers the text on the item's outline. An item without such text gives empty values.

StyledText GetFrameStyledText(const UIDRef& item);
StyledText GetPathStyledText(const UIDRef& item);

/// The story that GetFrameStyledText describes; null when the item has no text.
Story* GetDescribedStory(const UIDRef& item);
/// StyledTextOf's two halves, for a caller that meets one style in many stories: the style leaves the text empty, and
/// stories whose first characters share their styles have the same.
StyledText GetStoryStyle(Story* story);
PMString GetStoryWebText(Story& story);

/// Whether the text that GetFrameStyledText describes is composed into two lines or more. Apart from the rest, because
/// composing costs more than all of it, and a description of the text has no use for it.
bool IsFrameTextMultiLine(const UIDRef& item);

/// The characters as they are.
PMString GetFrameText(const UIDRef& item);
PMString GetPathText(const UIDRef& item);

PMString StripLabelMarkers(PMString text);

}  // namespace corvane
