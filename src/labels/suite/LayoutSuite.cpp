#include "labels/suite/LayoutSuite.h"

#include "api/StringKeys.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Stories.h"
#include "host/app/Feedback.h"
#include "host/app/Session.h"
#include "host/document/Frame.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/data/ModelFacade.h"
#include "labels/suite/Labelling.h"
#include "labels/text/TextAttributes.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

constexpr PMReal kNarrowestScaleOfFrames = 0.001;

K2Vector<TextLabelRecord> TextLabelsIn(Story* story) {
    return story ? CollectTextLabelRecords(TextRange::Whole(*story)) : K2Vector<TextLabelRecord>();
}

int32_t MultilineCodeOf(const UIDRef& item) {
    if (ClassifyItem(item) != ItemKind::kTextFrame) return -1;
    Story* story = GetItemStory(item);
    return story && CountComposedLines(TextRange::Whole(*story)) >= 2 ? 1 : 0;
}

/// An item within a group, a frame or a text lies where that does.
bool IsOnAPage(const PageItem& item) {
    const UIDRef parent = item.Parent();
    if (const auto* spread = parent.Find<Spread>()) return spread->PageOf(item) != nullptr;
    const auto* story = parent.Find<Story>();
    return IsOnAPage(story ? story->FirstFrame() : parent.Get<PageItem>());
}

}  // namespace

UIDList CorvaneModelSuiteLayoutCSB::GetSelectedItems() {
    return GetExecutionContextSession().GetSelection().SelectedItems();
}

bool CorvaneModelSuiteLayoutCSB::GetSelectedLabelName(PMString& name, PMString&) {
    const UIDList items = GetSelectedItems();
    if (items.size() != 1 || !IsLabelled(items.front())) return false;
    name += GetLabelRecordName(items.front());
    return true;
}

bool CorvaneModelSuiteLayoutCSB::CreateGroupLabel(CorvaneGroupLabelInfo& info) {
    return LabelAsGroup(GetSelectedItems(), info);
}

bool CorvaneModelSuiteLayoutCSB::RemoveSelectedLabel() {
    const UIDList items = GetSelectedItems();
    std::ranges::for_each(items, RemoveLabel);
    return !items.empty();
}

bool CorvaneModelSuiteLayoutCSB::CreateLabel(CorvaneUserLabelInfo& info, UIDRef& labelled) {
    UIDList frames = GetSelectedItems();
    std::erase_if(frames, [](const UIDRef& item) { return !item.Find<Frame>(); });
    for (const UIDRef& frame : frames) {
        LabelFrame(frame, info);
        labelled = frame;
    }
    return !frames.empty();
}

bool CorvaneModelSuiteLayoutCSB::GetSelectedLabelInfo(CorvaneUserLabelInfo& info) {
    const UIDList items = GetSelectedItems();
    CorvaneLabelRecord record;
    if (items.empty() || LabelFacade().ReadLabelDataOfItem(items.front(), record) != kSuccess) return false;

    info.name = record.name;
    info.position = record.position;
    info.color = record.color;
    info.secondColor = record.secondColor;
    info.size = record.size;
    info.multiline = MultilineCodeOf(items.front());
    info.csvUsage = IsLabelCSVUsage(items.front()) ? 1 : 0;
    return true;
}

int32_t CorvaneModelSuiteLayoutCSB::CountSelectedItems() {
    return Count(GetSelectedItems());
}

bool CorvaneModelSuiteLayoutCSB::GetSelectedItem(UIDRef& item) {
    const UIDList items = GetSelectedItems();
    if (items.empty()) return false;
    item = items.size() == 1 ? items.front() : UIDRef::gNull;
    return true;
}

bool CorvaneModelSuiteLayoutCSB::GetSelectedItemAndKind(UIDRef& item, int32_t& kind) {
    if (!GetSelectedItem(item)) return false;
    kind = item == UIDRef::gNull ? -1 : static_cast<int32_t>(ClassifyItem(item) == ItemKind::kGroup);
    return true;
}

bool CorvaneModelSuiteLayoutCSB::HasSelection() {
    return !GetSelectedItems().empty();
}

void CorvaneModelSuiteLayoutCSB::GetSelectionLabelNames(K2Vector<WideString>& names) {
    const UIDList items = GetSelectedItems();
    for (const UIDRef& item : items) {
        if (IsLabelled(item)) names.push_back(GetLabelRecordName(item));
    }
    for (const UIDRef& item : items) {
        Story* inFrame = GetItemStory(item);
        for (const TextLabelRecord& label : TextLabelsIn(inFrame ? inFrame : GetItemPathStory(item))) {
            names.push_back(label.labelName + " : " + label.labelText);
        }
    }
}

bool CorvaneModelSuiteLayoutCSB::IsSelectionOffPage() const {
    const UIDList items = GetSelectedItems();
    return !items.empty() && !IsOnAPage(items.front().Get<PageItem>());
}

int32_t CorvaneModelSuiteLayoutCSB::CountSelectionTextLabels() const {
    int32_t count = 0;
    for (const UIDRef& item : GetSelectedItems()) count += Count(TextLabelsIn(GetItemStory(item)));
    return count;
}

int32_t CorvaneModelSuiteLayoutCSB::CountSelectionParagraphRuns() const {
    const UIDList items = GetSelectedItems();
    const Story* story = items.size() == 1 ? GetItemStory(items.front()) : nullptr;
    return story ? CountStoryParagraphRuns(*story) : 0;
}

int32_t CorvaneModelSuiteLayoutCSB::CountSelectionCharacterRuns() const {
    for (const UIDRef& item : GetSelectedItems()) {
        if (Story* story = GetItemStory(item)) return CountStoryCharacterRuns(TextRange::Whole(*story));
    }
    return 0;
}

bool CorvaneModelSuiteLayoutCSB::AutoScaleSelection(int32_t mode) const {
    const UIDList items = GetSelectedItems();
    if (items.empty()) return false;

    RangeProgressBar progress(kCorvaneAutoScalingTitleKey, 0, Count(items));
    progress.SetTaskText(kCorvaneAutoBeScalingKey);
    for (int32_t index = 0; index < Count(items); ++index) {
        if (Story* story = GetItemStory(items[index])) {
            AutoScale(TextRange::Whole(*story), mode, kNarrowestScaleOfFrames);
            progress.SetPosition(index);
        }
    }
    return true;
}

}  // namespace corvane
