/*
 * Answers the suite's questions for selected text by reading the selection afresh in each method
 * and handing the range, or the frame of its story, to the text helpers. CreateLabel is the one
 * that builds something: it turns the words into an inline frame and then labels that frame.
 */
#include "labels/suite/TextSuite.h"

#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Stories.h"
#include "host/app/Session.h"
#include "labels/data/LabelData.h"
#include "labels/suite/Labelling.h"
#include "labels/text/InlineFrames.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

constexpr PMReal kNarrowestScaleOfText = 0.01;

// The value is taken without a check, so call this only while text or an insertion point is
// selected.
TextRange SelectedText() {
    return GetExecutionContextSession().GetSelection().SelectedText().value();
}

}  // namespace

bool CorvaneModelSuiteTextCSB::CreateLabel(CorvaneUserLabelInfo& info, UIDRef& labelled) {
    const CommandSequence sequence;
    const UIDRef frame = CreateTextFrameFromText(SelectedText());
    // The caller's UIDRef is set only on success; false lets the walk go on to the next suite.
    if (frame == UIDRef::gNull) return false;

    LabelInlineFrame(frame, info);
    labelled = frame;
    return true;
}

bool CorvaneModelSuiteTextCSB::TestSelectionFrame() const {
    const TextRange range = SelectedText();
    return range.Length() > 0 && !IsInlineItem(GetStoryTextFrame(range.story));
}

int32_t CorvaneModelSuiteTextCSB::IsSelectionInLabelledFrame() const {
    return IsLabelled(GetStoryTextFrame(SelectedText().story)) ? 1 : 0;
}

int32_t CorvaneModelSuiteTextCSB::CountSelectionTextLabels() const {
    const TextRange range = SelectedText();
    // The records are those of whole lines.
    K2Vector<TextLabelRecord> labels = CollectTextLabelRecords(range);
    // The end is exclusive: a selection from 5 to 9 keeps anchors at 5 to 8 and drops one at 9. An
    // insertion point therefore counts 0.
    std::erase_if(labels, [&](const TextLabelRecord& label) {
        return label.anchorIndex < range.start || label.anchorIndex >= range.end;
    });
    return Count(labels);
}

int32_t CorvaneModelSuiteTextCSB::CountSelectionCharacterRuns() const {
    return CountStoryCharacterRuns(SelectedText());
}

bool CorvaneModelSuiteTextCSB::AutoScaleSelection(int32_t mode) const {
    const TextRange range = SelectedText();
    // An insertion point has no length, so it stands for the whole story.
    AutoScale(range.Length() > 0 ? range : TextRange::Whole(range.story), mode, kNarrowestScaleOfText);
    return true;
}

}  // namespace corvane
