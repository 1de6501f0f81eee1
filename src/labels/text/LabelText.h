#pragma once

// Putting a value into a text label, and seeing to it that it prints. An item's text is that on its outline if it has
// any there, else that in the frame; to an item without text nothing happens.

#include "api/Host.h"
#include "host/document/Story.h"

namespace corvane {

// A line end that comes as CR LF becomes one paragraph end.

/// Both replace the whole text, in the style of its first character. Label markers are taken out of the new one.
void SetLabelFrameText(const UIDRef& item, const PMString& text);
void ReplacePathText(const UIDRef& item, const PMString& text);

/// Inserts the text, with the formatting of the source story, and answers where it now stands.
TextRange ApplyFormattedTextToFrame(Story& target, Story& source, int32_t position, const PMString& text);

enum class FitWhich { kAnyText, kSingleLineOnly };

/// Narrows overset text until it fits.
void FitOversetFrameText(const UIDRef& item, FitWhich which = FitWhich::kAnyText);

/// `align` holds "left", "center", "right" or "justify". An empty one, a size of 0 and an unknown font change nothing,
/// and a frame that sizes itself is not aligned.
void ApplyTextStyleToFrame(const UIDRef& item, const PMString& fontFamily, const PMString& fontStyle, PMReal pointSize,
                           const PMString& align);

/// Fails when a character of the text would print wrong: one that came damaged, one of a script written from right to
/// left, which the host sets reversed, or one that the face that sets it lacks, which prints as a box. A warning has
/// then replaced the text, which is better seen in the proof than printed wrong. The words name the character, and the
/// face that lacks it or the text around a damaged one.
Status CheckFontGlyphs(const UIDRef& item);
/// The same for a value that stands in a longer text: the warning, in the warning colour, replaces only the value.
Status CheckTextGlyphs(const TextRange& range);
void ApplyWarningTextColor(const UIDRef& item);

/// Empties the text on the item's outline.
void ClearFrameText(const UIDRef& item);
/// Empties the item's text. A frame that sized itself keeps its present size.
void ClearFrameContent(const UIDRef& item);

}  // namespace corvane
