#include "labels/items/PlacingValues.h"

#include "foundation/Helpers.h"
#include "foundation/documents/ItemWalk.h"
#include "foundation/documents/PageItems.h"
#include "labels/data/LabelData.h"
#include "labels/data/LabelTags.h"
#include "labels/items/ItemGeometry.h"
#include "labels/items/QRCodes.h"
#include "labels/text/LabelText.h"

namespace corvane {
namespace {

void ApplyToGraphicFrame(const UIDRef& frame, const PMString& value) {
    if (IsQRCodeLabel(frame)) {
        CreateQRCodeInLabel(frame, value);
    } else if (const IDFile picture(value); FileUtils::DoesFileExist(picture)) {
        PlaceAndFitFile(frame, picture);
    }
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

ErrorCode PlaceContentInFrame(const UIDRef& frame, const UIDRef& content, PMReal dx, PMReal dy, PMReal width,
                              PMReal height, PMReal scaleX, PMReal scaleY) {
    const PMRect frameBounds = GetItemBounds(frame);
    const PMPoint corner{frameBounds.left + dx, frameBounds.top + dy};
    if (scaleX > kEpsilon) ScaleItems({content}, scaleX, scaleY);

    const PMRect bounds = GetItemBounds(content);
    if (const ErrorCode error = TranslateItems({content}, corner.x - bounds.left, corner.y - bounds.top)) return error;
    return ResizeItemsTo({content}, width, height, corner);
}

}  // namespace corvane
