#pragma once

#include "api/Host.h"
#include "host/document/Story.h"

namespace corvane {

/// The page item that shows the start of the story.
UIDRef GetStoryTextFrame(const Story& story);

// Each is null for an item without such a story.

/// The story that a text frame shows.
Story* GetItemStory(const UIDRef& item);
/// The story on the item's outline.
Story* GetItemPathStory(const UIDRef& item);
/// The story that counts as the item's text, and takes a label's value: that on its outline before that in the frame.
Story* GetValueStory(const UIDRef& item);

/// Does nothing for a position outside the text, nor in a frame that has text on its outline.
void InsertTextInFrameStory(const UIDRef& frame, int32_t position, const PMString& text);

}  // namespace corvane
