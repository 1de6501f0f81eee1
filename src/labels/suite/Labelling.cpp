#include "labels/suite/Labelling.h"

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Stories.h"
#include "host/document/PageItem.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/data/ModelFacade.h"
#include "labels/text/InlineFrames.h"
#include "labels/text/StyledText.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

// By a record's value, the user interface tells how the label was made.
constexpr int32_t kGroupLabelValue = 0;
constexpr int32_t kFrameLabelValue = 3;
constexpr int32_t kTextLabelValue = 4;

constexpr int32_t kAutomaticLabelSize = 6;
constexpr UTF32TextChar kEnSpace = U'\u2002';
constexpr UTF32TextChar kEmSpace = U'\u2003';

CorvaneLabelRecord RecordFor(const CorvaneUserLabelInfo& info, int32_t value) {
    return {info.name, info.size, true, info.color, info.position, value, info.secondColor};
}

void MakeLabel(const UIDRef& frame, const CorvaneLabelRecord& record, const PMString& tag) {
    LabelFacade().SetLabelDataOfItem(frame, record);
    SetLabelName(frame, record.name);
    SetLabelTag(frame, tag);
    SetCorvaneLabel(frame, true);
    StampOrgSelfUID(frame);
}

void SetUsage(const UIDRef& frame, const CorvaneUserLabelInfo& info) {
    SetLabelMultiline(frame, info.multiline >= 1);
    SetLabelCSVUsage(frame, info.csvUsage >= 1);
}

/// Calls `visit` for what the group holds at any depth, but not for the groups within it.
void ForEachMember(const UIDRef& group, const std::function<void(const UIDRef&)>& visit) {
    WalkItems({group}, [&](const UIDRef& item, ItemKind kind) {
        if (kind != ItemKind::kGroup) visit(item);
        return WalkOn::kContinue;
    });
}

void MarkGroupMembers(const UIDRef& group, const PMString& name) {
    ForEachMember(group, [&](const UIDRef& member) { SetLabelParentLabel(member, name); });
}

bool LabelGroup(const UIDRef& group, const CorvaneGroupLabelInfo& info) {
    const CorvaneLabelRecord record{info.name, info.size, info.visible, kBlackSwatch, info.position, kGroupLabelValue};
    if (LabelFacade().SetLabelDataOfItem(group, record) != kSuccess) return false;
    SetCorvaneLabel(group, true);
    SetLabelGroupLabel(group, info.name);
    return true;
}

void LabelAutomatically(const UIDRef& frame) {
    PMString text = GetFrameText(frame);
    text.StripWhiteSpace();
    if (text.empty()) return;

    RemoveLineBreaks(text);
    RemoveAllChar(text, kEmSpace);
    RemoveAllChar(text, kEnSpace);
    const CorvaneUserLabelInfo info{
        .name = "Label-" + text, .color = kBlackSwatch, .secondColor = kPaperSwatch, .size = kAutomaticLabelSize};
    MakeLabel(frame, RecordFor(info, kFrameLabelValue), info.name);
}

/// The size, the second colour and the tags of data source, type and group stay, for the next label on the item.
void ClearLabel(const UIDRef& item) {
    CorvaneLabelRecord record;
    if (LabelFacade().ReadLabelDataOfItem(item, record) != kSuccess || record.name.empty()) return;

    const CommandSequence sequence;
    LabelFacade().SetLabelDataOfItem(
        item,
        {.size = record.size, .position = CorvaneLabelPosition::kMixed, .value = 0, .secondColor = record.secondColor});
    SetLabelName(item, {});
    SetLabelTag(item, {});
    SetCorvaneLabel(item, false);
    SetLabelOrgSelfUID(item, {});
    SetLabelMultiline(item, false);
    SetLabelCSVUsage(item, false);
}

void ClearGroupMemberLabels(const UIDRef& group) {
    ForEachMember(group, ClearLabel);
}

/// Only characters move out of a text label. What is anchored among them would be deleted with it.
bool IsPlainText(const Story& story) {
    return story.Length() > 0 && story.Anchors().empty();
}

}  // namespace

void LabelFrame(const UIDRef& frame, const CorvaneUserLabelInfo& info) {
    MakeLabel(frame, RecordFor(info, kFrameLabelValue), info.tag);
    SetLabelDb(frame, info.db);
    SetUsage(frame, info);
}

void LabelInlineFrame(const UIDRef& frame, const CorvaneUserLabelInfo& info) {
    MakeLabel(frame, RecordFor(info, kTextLabelValue), info.name);
    SetLabelType(frame, "text");
    SetLabelAutoSized(frame, true);
    SetUsage(frame, info);
}

bool LabelAsGroup(const UIDList& items, const CorvaneGroupLabelInfo& info) {
    if (items.size() == 1) {
        if (ClassifyItem(items.front()) != ItemKind::kGroup) return false;
        MarkGroupMembers(items.front(), info.name);
        return LabelGroup(items.front(), info);
    }
    if (!Group::CanBeMadeOf(items)) return false;
    for (const UIDRef& item : items) SetLabelParentLabel(item, info.name);
    return LabelGroup(Group::Of(items).GetUIDRef(), info);
}

void CreateLabelsForTextFrames(IDocument& document) {
    ForEachFrame(document, [](const UIDRef& frame) {
        if (ClassifyItem(frame) == ItemKind::kTextFrame && !TextFrameHasOwnedItem(frame) && !IsLabelled(frame)) {
            LabelAutomatically(frame);
        }
    });
}

void RemoveLabel(const UIDRef& item) {
    if (ClassifyItem(item) == ItemKind::kGroup) {
        ClearGroupMemberLabels(item);
    } else if (!IsInlineItem(item)) {
        ClearLabel(item);
    } else if (const Story* story = GetItemStory(item); story && IsLabelled(item) && IsPlainText(*story)) {
        DissolveTextLabel(item, story->Text());
    }
}

}  // namespace corvane
