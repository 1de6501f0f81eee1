#include "foundation/documents/Stories.h"

#include "host/document/Frame.h"

namespace corvane {

UIDRef GetStoryTextFrame(const Story& story) {
    return story.FirstFrame().GetUIDRef();
}

Story* GetItemStory(const UIDRef& item) {
    const auto* frame = item.Find<Frame>();
    return frame ? frame->GetStory() : nullptr;
}

Story* GetItemPathStory(const UIDRef& item) {
    const auto* frame = item.Find<Frame>();
    return frame ? frame->GetPathStory() : nullptr;
}

Story* GetValueStory(const UIDRef& item) {
    Story* onPath = GetItemPathStory(item);
    return onPath ? onPath : GetItemStory(item);
}

void InsertTextInFrameStory(const UIDRef& frame, int32_t position, const PMString& text) {
    Story* story = GetItemStory(frame);
    if (story && !GetItemPathStory(frame) && position >= 0 && position <= story->Length())
        story->Insert(position, text);
}

}  // namespace corvane
