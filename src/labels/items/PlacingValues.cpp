#include "labels/items/PlacingValues.h"

#include <functional>

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/PageItems.h"
#include "host/text/ItemGeometry.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/QRCodes.h"
#include "labels/text/LabelText.h"

namespace corvane {
namespace {

Status PlaceAndFit(const UIDRef& frame, const IDFile& file) {
    const Result<UIDRef> placed = PlacePictureIntoFrame(frame, file);
    if (!placed) return placed.GetError();
    FitFrameContent({*placed}, Fitting::kProportionally);
    return {};
}

void ApplyToGraphicFrame(const UIDRef& frame, const PMString& value) {
    Status applied;
    if (IsQRCodeLabel(frame)) {
        applied = CreateQRCodeInLabel(frame, value);
    } else if (const IDFile picture(value); FileUtils::DoesFileExist(picture)) {
        applied = PlaceAndFit(frame, picture);
    }
    if (!applied) ErrorUtils::Report(applied.GetError().At(DescribeLabelledItem(frame)));
}

}  // namespace

const CorvaneLabelObject* FindValues(const LabelObjectMap& values, const UIDRef& item) {
    for (const int32_t id : {GetLabelOrgSelfUID(item).GetAsNumber(), UIDToNumber(item.GetUID())}) {
        // 0 is no item: a job's entry without an ID must not be taken for that of every label without a stamp.
        if (const auto found = values.find(id); id != 0 && found != values.end()) return &found->second;
    }
    return nullptr;
}

void ApplyValueToLabelledItem(const UIDRef& item, const PMString& value) {
    if (!IsLabelled(item)) return;
    const ItemKind kind = ClassifyItem(item);
    if (kind == ItemKind::kGraphicFrame) {
        ApplyToGraphicFrame(item, value);
    } else if (kind == ItemKind::kTextFrame) {
        SetLabelFrameText(item, value);
        FitOversetFrameText(item);
    }
}

Status PlaceContentInFrame(const UIDRef& frame, const UIDRef& content, PMReal dx, PMReal dy, PMReal width,
                           PMReal height, PMReal scaleX, PMReal scaleY) {
    // In the frame's own coordinates, so that the content turns with the frame and with what holds it.
    auto& picture = content.Get<PageItem>();
    const PMRect frameBounds = frame.Get<PageItem>().Bounds();
    const PMPoint corner{frameBounds.left + dx, frameBounds.top + dy};

    std::vector<std::function<PMMatrix(const PMRect& box)>> steps;
    if (scaleX > kEpsilon) {
        steps.emplace_back([&](const PMRect& box) { return PMMatrix::ScalingAbout(box.Center(), scaleX, scaleY); });
    }
    steps.emplace_back(
        [&](const PMRect& box) { return PMMatrix::Translation(corner.x - box.left, corner.y - box.top); });
    steps.emplace_back(
        [&](const PMRect& box) { return PMMatrix::ScalingAbout(corner, width / box.Width(), height / box.Height()); });
    for (const auto& mapFor : steps) {
        const Status moved = TransformInParent(picture, mapFor(picture.BoundsInParent()));
        if (!moved) return Error{moved.GetError().cause};
    }
    return {};
}

}  // namespace corvane
