#include "labels/items/Passes.h"

#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/PageItems.h"
#include "foundation/documents/Stories.h"
#include "host/document/Frame.h"
#include "host/document/Walk.h"
#include "host/text/Layout.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "labels/text/LabelText.h"

namespace corvane {
namespace {

void SetLock(const UIDRef& item, bool lock) {
    if (auto& pageItem = item.Get<PageItem>(); pageItem.IsLocked() != lock) pageItem.SetLocked(lock);
}

void ClearLabelled(IDocument& document, ItemKind kind, void (*clear)(const UIDRef&)) {
    ForEachLabelledItem(document, [&](const UIDRef& item) {
        if (ClassifyItem(item) == kind && IsLabelled(item) && !IsCalendarLabel(item)) clear(item);
    });
}

}  // namespace

void SetLockOfLabelledItems(IDocument& document, bool lock) {
    ForEachFrame(document, [&](const UIDRef& frame) {
        if (IsLabelled(frame)) SetLock(frame, lock);
    });
}

void ApplyToUnlabelledItems(IDocument& document, bool lock) {
    const auto apply = [&](const UIDRef& item, ItemKind kind) {
        if (IsCalendarLabel(item)) return WalkOn::kSkipChildren;
        if (kind == ItemKind::kOther || (IsFrame(kind) && !IsLabelled(item))) SetLock(item, lock);
        return WalkOn::kContinue;
    };
    WalkSpreads(document.MasterSpreads(), apply);
    WalkSpreads(document.Spreads(), apply);
}

bool SelectFirstOversetLabelledTextFrame(const IDocument& document) {
    return WalkSpreads(document.Spreads(), [](const UIDRef& item, ItemKind kind) {
        if (kind != ItemKind::kTextFrame || !IsLabelled(item) || !Compose(*GetValueStory(item)).overset) {
            return WalkOn::kContinue;
        }
        SelectPageItem(item);
        return WalkOn::kStop;
    });
}

int32_t CountDocumentItems(const IDocument& document) {
    int32_t count = 0;
    ForEachItem(document, [&](const PageItem&) { ++count; });
    return count;
}

void StampOrgSelfUIDs(IDocument& document) {
    ForEachLabelledItem(document, StampOrgSelfUID);
}

void SetUseCropMarksOnAllPages(IDocument& document, bool useCropMarks) {
    for (const UIDRef& page : document.Pages()) SetUseCropMarks(page, useCropMarks);
}

void ClearTextLabelFill(IDocument& document) {
    LabelledItemMap labels;
    ForEachFrame(document, [&](const UIDRef& frame) { CollectTextLabelsInFrame(frame, labels); });
    for (const UIDRef& label : labels) label.Get<Frame>().EditStyle().fill = {};
}

void ClearLabelledGraphicFrames(IDocument& document) {
    ClearLabelled(document, ItemKind::kGraphicFrame, RemoveFrameGraphic);
}

void ClearLabelledTextFrames(IDocument& document) {
    ClearLabelled(document, ItemKind::kTextFrame, ClearFrameContent);
}

}  // namespace corvane
