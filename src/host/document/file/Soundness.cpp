/*
 * Judges whether an object lies at a bearable depth, scale and distance from its spread. The way
 * up is walked recursively, from an item to its parent, from a table to its story, and from a
 * story to the table or frames that hold it, until a spread ends it. On the way back each level's
 * transform is folded into a Reach, which is then held against the limits. Pages are judged by
 * their chain of masters instead. Reaches of threads are kept between calls, so a checker must not
 * outlive a change to the document.
 */
#include "host/document/file/Soundness.h"

#include <algorithm>

#include "host/core/Limits.h"
#include "host/document/Frame.h"
#include "host/document/Graphic.h"
#include "host/document/Story.h"
#include "host/document/Table.h"

namespace host::file {
namespace {

/// Less than a picture of one pixel at the highest resolution.
constexpr PMReal kMinGraphicSide = 1e-4;

// One message serves both cases, because a circle shows itself merely as a way up that exceeds the
// limit.
Error TooDeep() {
    return {"nested more than " + std::to_string(limits::kMaxNesting) + " deep, or within its own thread"};
}

PMReal FarthestEdge(const PMRect& box) {
    return std::max({std::abs(box.left), std::abs(box.top), std::abs(box.right), std::abs(box.bottom)});
}

Status CheckSides(const PageItem& item) {
    const auto* frame = As<const Frame>(&item);
    if (frame && frame->Shape() == FrameShape::kLine) return {};
    const PMRect bounds = item.Bounds();
    // A frame may be as thin as 0 but not inside out, while a graphic needs a real extent both
    // ways. Lines were let through above, whatever their bounds.
    if (std::min(bounds.Width(), bounds.Height()) >= (frame ? 0 : kMinGraphicSide)) return {};
    return Error{"the bounds must be left, top, right and bottom of an area"};
}

/// What the object's coordinates are given in: a page item's parent, or the story that holds a table.
const DatabaseObject* HolderOf(const DatabaseObject& object) {
    // The parent may be missing, and the null is then refused in ReachOf.
    if (const auto* item = As<const PageItem>(&object)) return item->Parent().Find();
    return &dynamic_cast<const Table&>(object).GetStory();
}

}  // namespace

Soundness::Reach Soundness::Reach::Within(const PMMatrix& transform) const {
    // The singular values: the most and the least that the map stretches any direction.
    const auto& [a, b, c, d, e, f] = transform;
    // For a scaling by 2 across and 3 down, turning is 2.5 and mirroring 0.5: their sum 3 is the
    // most that a length grows, their difference 2 the least.
    const double turning = std::hypot(a + d, b - c) / 2;
    const double mirroring = std::hypot(a - d, b + c) / 2;
    // The shift is measured in the holder's coordinates, so the holder's scale enlarges it: under
    // a largest scale of 2, a shift of 30 and -50 adds 100 to the offset.
    return {depth + 1, largestScale * (turning + mirroring), smallestScale * std::abs(turning - mirroring),
            offset + largestScale * std::max(std::abs(e), std::abs(f))};
}

// Takes the worst of each value by itself, so the result may combine several frames and match none
// of them.
Soundness::Reach Soundness::Reach::WorseOf(const Reach& other) const {
    return {std::max(depth, other.depth), std::max(largestScale, other.largestScale),
            std::min(smallestScale, other.smallestScale), std::max(offset, other.offset)};
}

Status CheckLayerCount(int64_t count) {
    if (count <= limits::kMaxLayers) return {};
    return Error{"there are too many layers: " + AgainstTheMost(count, limits::kMaxLayers, "layers")};
}

Soundness::Soundness(const IDocument& document)
    : masterSpreads_(document.MasterSpreads().begin(), document.MasterSpreads().end()) {}

Status Soundness::Check(const DatabaseObject& object) {
    const ClassID kind = object.GetClass();
    if (kind == kPageBoss) return CheckMasters(static_cast<const Page&>(object));
    if (kind != kFrameBoss && kind != kGraphicBoss && kind != kGroupBoss && kind != kStoryBoss) return {};

    const auto reach = ReachOf(&object, 0);
    if (!reach) return reach.GetError();
    // Groups and stories are held to depth and scale alone; the limits on distance and sides apply
    // to frames and graphics.
    if (kind == kGroupBoss || kind == kStoryBoss) return CheckScales(*reach);
    return CheckPlace(*reach, static_cast<const PageItem&>(object));
}

Status Soundness::CheckTransform(const PageItem& item, const PMMatrix& transform) {
    // Starts at the holder, one level up, just as ReachOf would after passing the item, so that
    // the new transform can take the place of the item's own.
    const auto holder = ReachOf(HolderOf(item), 1);
    if (!holder) return holder.GetError();
    return CheckPlace(holder->Within(transform), item);
}

Status Soundness::CheckScales(const Reach& reach) {
    if (reach.depth > limits::kMaxNesting) return TooDeep();
    if (reach.largestScale > limits::kMaxScale) return Error{"the transforms enlarge it beyond measure"};
    // A transform that squashes everything onto a line or point has a smallest scale of 0 and is
    // refused here too.
    if (reach.smallestScale < 1 / limits::kMaxScale) return Error{"the transforms flatten it"};
    return {};
}

Status Soundness::CheckPlace(const Reach& reach, const PageItem& item) {
    if (Status scales = CheckScales(reach); !scales) return scales;
    if (const PMReal farthest = reach.offset + reach.largestScale * FarthestEdge(item.Bounds());
        farthest > limits::kMaxLength) {
        return Error{"it reaches too far from its spread: " + InPoints(farthest) +
                     " from its origin, and the most is " + InPoints(limits::kMaxLength)};
    }
    return CheckSides(item);
}

Status Soundness::CheckMasters(const Page& page) const {
    int32_t depth = 0;
    for (const Page* master = page.Master(); master; master = master->Master()) {
        if (!masterSpreads_.contains(master->GetSpread().GetUIDRef()))
            return Error{"its master is on no master spread"};
        // A circle of masters never reaches a null master, so this count is what ends the loop.
        if (++depth > limits::kMaxNesting) {
            return Error{"its masters lead in a circle, or are more than " + std::to_string(limits::kMaxNesting)};
        }
    }
    return {};
}

Result<Soundness::Reach> Soundness::ReachOf(const DatabaseObject* object, int32_t levelsBelow) {
    if (!object) return Error{"a frame of its thread is on no spread"};
    if (levelsBelow > limits::kMaxNesting) return TooDeep();
    if (object->GetClass() == kSpreadBoss) return Reach();
    if (object->GetClass() == kStoryBoss) return ReachOfStory(static_cast<const Story&>(*object), levelsBelow);

    const auto* item = As<const PageItem>(object);
    const auto reach = ReachOf(HolderOf(*object), levelsBelow + 1);
    if (!reach) return reach.GetError();
    // A table has no transform of its own: it adds a level of depth and leaves scale and offset
    // alone.
    return reach->Within(item ? item->Transform() : PMMatrix());
}

Result<Soundness::Reach> Soundness::ReachOfStory(const Story& story, int32_t levelsBelow) {
    if (const Table* table = story.GetTable()) return ReachOf(table, levelsBelow);
    // The kept reach is counted from the spread, so it holds for whatever asks from below. Depth
    // beneath the thread is added by Within and judged in CheckScales.
    if (const auto known = threads_.find(story.GetUID()); known != threads_.end()) return known->second;

    std::optional<Reach> worst;
    for (const UIDRef& frame : story.Frames()) {
        const auto reach = ReachOf(frame.Find(), levelsBelow);
        if (!reach) return reach.GetError();
        worst = worst ? worst->WorseOf(*reach) : *reach;
    }
    // Without this, nested threads would multiply the work: ten levels of three frames each make
    // 59,049 ways up. A circle returns its error before it gets here, so it is never kept.
    if (story.Frames().size() > 1) threads_.emplace(story.GetUID(), *worst);
    return worst.value();
}

}  // namespace host::file
