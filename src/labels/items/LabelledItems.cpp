#include "labels/items/LabelledItems.h"

#include <set>

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/Stories.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "host/document/Link.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/text/TextLabels.h"

namespace corvane {
namespace {

/// A text label is named by its tag.
bool IsTextLabel(const UIDRef& object) {
    return GetItemStory(object) && IsCorvaneLabel(object) && !GetLabelName(object).empty();
}

/// A picture or a code may be anchored in text too, and is named by its record, as it is anywhere else.
bool IsAnchoredLabel(const UIDRef& object) {
    return IsTextLabel(object) || (ClassifyItem(object) == ItemKind::kGraphicFrame && IsLabelled(object));
}

/// In story order, overset text included.
void CollectAnchored(const Story* story, bool (*isLabel)(const UIDRef&), LabelledItemMap& out) {
    if (!story) return;
    for (const Anchor& anchor : story->Anchors()) {
        if (isLabel(anchor.object)) out.push_back(anchor.object);
    }
}

/// Labels in every table's cells, then those anchored in the rest of the story, so that each is filled wherever it
/// stands. The first table's come first, where they always stood.
void CollectStoryLabels(const UIDRef& frame, LabelledItemMap& out) {
    const Story* story = GetItemStory(frame);
    if (!story) return;
    for (const UIDRef& table : CollectStoryTables(*story)) {
        std::ranges::copy(CollectTableCellInlineItems(table.Get<Table>()), std::back_inserter(out));
    }
    CollectAnchored(story, IsAnchoredLabel, out);
}

void CollectFromFrame(const UIDRef& frame, LabelledItemMap& out) {
    if (IsLabelled(frame)) {
        out.push_back(frame);
    } else {
        CollectStoryLabels(frame, out);
    }
    CollectAnchored(GetItemPathStory(frame), IsAnchoredLabel, out);
}

void CollectFromItems(const UIDList& items, LabelledItemMap& out) {
    WalkItems(items, [&](const UIDRef& item, ItemKind kind) {
        if (kind == ItemKind::kGroup) CollectLabelledItemsInGroup(item, out);
        if (IsFrame(kind)) CollectFromFrame(item, out);
        return WalkOn::kSkipChildren;
    });
}

}  // namespace

void CollectLabelledItemsOnPage(const Page& page, LabelledItemMap& out) {
    CollectFromItems(page.Items(), out);
}

void CollectLabelledItemsInGroup(const UIDRef& group, LabelledItemMap& out) {
    CollectFromItems(group.Get<Group>().Children(), out);
}

void CollectTextLabelsInFrame(const UIDRef& frame, LabelledItemMap& out) {
    CollectAnchored(GetItemStory(frame), IsTextLabel, out);
}

void CollectTextLabelsOnPath(const UIDRef& item, LabelledItemMap& out) {
    CollectAnchored(GetItemPathStory(item), IsTextLabel, out);
}

void ForEachLabelledItem(const IDocument& document, const std::function<void(const UIDRef&)>& visit) {
    for (const UIDRef& page : document.Pages()) {
        LabelledItemMap items;
        CollectLabelledItemsOnPage(page.Get<Page>(), items);
        std::ranges::for_each(items, std::cref(visit));
    }
}

void CollectDataSourceNames(const IDocument& document, K2Vector<PMString>& out) {
    std::set<PMString> known(out.begin(), out.end());
    ForEachLabelledItem(document, [&](const UIDRef& item) {
        const PMString name = GetLabelDb(item);
        if (IsLabelled(item) && !name.empty() && known.insert(name).second) out.push_back(name);
    });
}

std::string DescribeLabelledItem(const UIDRef& item) {
    PMString name = GetLabelRecordName(item);
    if (name.empty() && IsTextLabel(item)) name = GetLabelName(item);
    if (name.empty()) return {};
    const int32_t origin = GetLabelOrgSelfUID(item).GetAsNumber();
    return Format("item %d \"%s\"", origin != 0 ? origin : UIDToNumber(item.GetUID()), name.GetUTF8String().c_str());
}

PMString GetPlacedFileName(const UIDRef& frame) {
    const auto* holder = frame.Find<Frame>();
    const Graphic* graphic = holder ? holder->GetGraphic() : nullptr;
    const auto* link = graphic ? graphic->GetLink().Find<Link>() : nullptr;
    return link ? FileNameFromPath(FileUtils::SysFileToPMString(link->File())) : PMString();
}

}  // namespace corvane
