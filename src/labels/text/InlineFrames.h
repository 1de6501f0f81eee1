#pragma once

// From words in running text to a frame of their own that is anchored in their place, and back.

#include <optional>

#include "api/Host.h"
#include "host/document/Story.h"

namespace corvane {

/// The text looks as before, and the insertion point stands behind the new frame. A line end at the end of the range
/// stays outside. Null for a range that is empty, runs over two lines or holds an anchored object.
UIDRef CreateTextFrameFromText(const TextRange& selection);

void AnchorItemAsInline(Story& story, int32_t position, const UIDRef& item);

/// Puts `text` in the label's place, with the label's formatting, deletes the label and answers where the text stands.
/// Nothing for an inline item that is no text label.
std::optional<TextRange> DissolveTextLabel(const UIDRef& label, const PMString& text);

}  // namespace corvane
