#pragma once

#include "api/ICorvaneModelSuite.h"
#include "support/HostTest.h"

namespace support {

/// Plays the designer: each selects something, and returns the suite as the UI plug-in would reach it.
inline corvane::ICorvaneModelSuite& Selecting(const host::UIDList& items) {
    host::Selection& selection = host::GetExecutionContextSession().GetSelection();
    selection.SelectItems(items);
    return *selection.QuerySuite<corvane::ICorvaneModelSuite>();
}

/// The first place where the story has those words.
inline corvane::ICorvaneModelSuite& Selecting(host::Story& story, const host::WideString& words) {
    host::Selection& selection = host::GetExecutionContextSession().GetSelection();
    const int32_t start = story.Text().IndexOf(words);
    selection.SelectText({story, start, start + words.Length()});
    return *selection.QuerySuite<corvane::ICorvaneModelSuite>();
}

/// The last item labelled; null when the suite answers false.
inline host::UIDRef CreateLabel(corvane::ICorvaneModelSuite& suite, corvane::CorvaneUserLabelInfo info) {
    host::UIDRef labelled;
    const bool created = suite.CreateLabel(info, labelled);
    EXPECT_EQ(created, labelled != host::UIDRef::gNull);
    return labelled;
}

}  // namespace support
