#include "host/text/ItemGeometry.h"

#include <cmath>

#include "host/core/Limits.h"
#include "host/document/Spread.h"
#include "host/document/Table.h"
#include "host/document/file/Soundness.h"
#include "host/text/Layout.h"
#include "host/text/composer/Inputs.h"

namespace host {
namespace {

/// One step outwards: a map into the own coordinates of `holder`, or without one into the spread's.
struct Step {
    PMMatrix map;
    PageItem* holder = nullptr;
};

/// For an inline item, or for one cell of a table. Nothing in overset text.
std::optional<Step> StepOutOfText(Story& story, const UIDRef& object, size_t cellIndex = 0) {
    const Line* line = Compose(story).LineAt(story.PositionOf(object).value());
    if (!line) return std::nullopt;

    const auto placed = std::ranges::find(line->objects, object, &PlacedObject::object);
    Assert(placed != line->objects.end());
    PMMatrix map = placed->placement;
    if (placed->object.Find<Table>()) {
        // A cell of a row that found no room is overset.
        if (cellIndex >= placed->cells.size()) return std::nullopt;
        map = PMMatrix::Translation(placed->cells[cellIndex].left, placed->cells[cellIndex].top);
    }

    const Table* table = story.GetTable();
    if (!table) return Step{map, &story.Frames()[static_cast<size_t>(line->frameIndex)].Get<Frame>()};
    std::optional<Step> step = StepOutOfText(table->GetStory(), table->GetUIDRef(), story.CellIndex());
    if (step) step->map = map.Then(step->map);
    return step;
}

/// From the coordinates that the item's transform leads to.
Step StepOutOf(PageItem& item) {
    auto* story = item.Parent().Find<Story>();
    if (!story) return {.holder = item.Parent().Find<PageItem>()};
    if (const std::optional<Step> step = StepOutOfText(*story, item.GetUIDRef())) return *step;

    Frame& frame = story->FirstFrame();
    SettleSize(frame);
    const PMRect box = item.BoundsInParent();
    return {PMMatrix::Translation(frame.Bounds().left - box.left, frame.Bounds().top - box.top), &frame};
}

PMMatrix ParentToSpread(PageItem& item) {
    Step step = StepOutOf(item);
    PMMatrix map = step.map;
    for (int32_t depth = 0; step.holder; ++depth) {
        // Only an item that holds itself lies this deep.
        Assert(depth < 2 * limits::kMaxNesting);
        map = map.Then(step.holder->Transform());
        step = StepOutOf(*step.holder);
        map = map.Then(step.map);
    }
    return map;
}

Error Refusal(const PageItem& item, const Error& why) {
    return why.At("item " + std::to_string(ToNumber(item.GetUID())));
}

/// How far the box reaches from the origin of its spread, or NaN.
PMReal ReachOf(const PMRect& box) {
    PMReal farthest = 0;
    for (const PMReal side : {box.left, box.top, box.right, box.bottom}) {
        if (std::isnan(side)) return side;
        farthest = std::max(farthest, std::abs(side));
    }
    return farthest;
}

}  // namespace

PMMatrix ItemToSpread(PageItem& item) {
    return item.Transform().Then(ParentToSpread(item));
}

PMRect BoundsOnSpread(const UIDRef& itemOrPage) {
    if (const auto* page = itemOrPage.Find<Page>()) return page->Bounds();
    auto& item = itemOrPage.Get<PageItem>();
    SettleSize(item);
    return ItemToSpread(item).ApplyToBox(item.Bounds());
}

Status TransformOnSpread(PageItem& item, const PMMatrix& map) {
    SettleSize(item);
    const PMMatrix parentToSpread = ParentToSpread(item);
    const PMMatrix itemToSpread = item.Transform().Then(parentToSpread).Then(map);
    if (const PMReal reach = ReachOf(itemToSpread.ApplyToBox(item.Bounds())); !(reach <= limits::kMaxLength)) {
        const std::string far = std::isfinite(reach) ? InPoints(reach) : "past any length";
        return Refusal(item, {"the transformation would take it out of range: it would reach " + far +
                              " from its spread's origin, and the most is " + InPoints(limits::kMaxLength)});
    }
    if (!map.IsInvertible() || !parentToSpread.IsInvertible())
        return Refusal(item, {"the transformation would flatten it"});

    const PMMatrix transform = itemToSpread.Then(parentToSpread.Inverse());
    if (!transform.IsInvertible()) return Refusal(item, {"the transformation would flatten it"});
    // Judged here by the rule that saving applies, a size that cannot be kept costs the change and not the document.
    if (const Status sound = file::Soundness(DocumentOf(item)).CheckTransform(item, transform); !sound) {
        return Refusal(item, sound.GetError());
    }
    item.SetTransform(transform);
    return {};
}

Status TransformInParent(PageItem& item, const PMMatrix& map) {
    const PMMatrix parentToSpread = ParentToSpread(item);
    if (!parentToSpread.IsInvertible()) return Refusal(item, {"the transformation would flatten it"});
    return TransformOnSpread(item, parentToSpread.Inverse().Then(map).Then(parentToSpread));
}

}  // namespace host
