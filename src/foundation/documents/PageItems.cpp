#include "foundation/documents/PageItems.h"

#include "host/app/Session.h"
#include "host/core/Commands.h"
#include "host/document/Frame.h"
#include "host/document/Link.h"
#include "host/text/ItemGeometry.h"

namespace corvane {
namespace {

Frame* HolderOf(const UIDRef& frameOrGraphic) {
    const auto* graphic = frameOrGraphic.Find<Graphic>();
    return graphic ? &graphic->GetFrame() : frameOrGraphic.Find<Frame>();
}

/// `mapFor` gives an item's map from its present bounds.
template <class MapFor>
ErrorCode TransformItems(const UIDList& items, MapFor mapFor) {
    for (const UIDRef& item : items) {
        const Status transformed = TransformOnSpread(item.Get<PageItem>(), mapFor(BoundsOnSpread(item)));
        if (!transformed) return ErrorUtils::Report(transformed);
    }
    return items.empty() ? kFailure : kSuccess;
}

}  // namespace

ErrorCode DeleteItems(const UIDRef& item) {
    auto* pageItem = item.Find<PageItem>();
    if (!pageItem) return kFailure;
    pageItem->Delete();
    return kSuccess;
}

void SelectPageItem(const UIDRef& item) {
    GetExecutionContextSession().GetSelection().SelectItems({item});
}

Result<UIDRef> PlacePictureIntoFrame(const UIDRef& frame, const IDFile& file) {
    Frame* holder = HolderOf(frame);
    if (!holder || holder->Role() == FrameRole::kText) return Error{"it is no frame for a picture"};

    const CommandSequence sequence;
    RemoveFrameGraphic(frame);
    const auto graphic = PlacePicture(*holder, file);
    if (!graphic) return graphic.GetError();
    return (*graphic)->GetUIDRef();
}

ErrorCode PlaceFileIntoFrame(const UIDRef& frame, const IDFile& file, UIDRef& placed) {
    const Result<UIDRef> graphic = PlacePictureIntoFrame(frame, file);
    if (!graphic) return ErrorUtils::Report(graphic.GetError());
    placed = *graphic;
    return kSuccess;
}

ErrorCode PlaceAndFitFile(const UIDRef& frame, const IDFile& file) {
    UIDRef placed;
    if (const ErrorCode error = PlaceFileIntoFrame(frame, file, placed)) return error;
    return FitFrameContent({placed}, Fitting::kProportionally);
}

void RemoveFrameGraphic(const UIDRef& frame) {
    if (const Frame* holder = HolderOf(frame); holder && holder->GetGraphic()) holder->GetGraphic()->Delete();
}

ErrorCode FitFrameContent(const UIDList& frames, Fitting fitting) {
    // An empty frame already fits what it holds.
    ErrorCode result = fitting == Fitting::kFrameToContent ? kSuccess : kFailure;
    for (const UIDRef& frame : frames) {
        if (Frame* holder = HolderOf(frame); holder && holder->GetGraphic()) {
            Fit(*holder, fitting);
            result = kSuccess;
        }
    }
    return result;
}

ErrorCode ResizeItemsTo(const UIDList& items, PMReal width, PMReal height, PMPoint referencePoint) {
    return TransformItems(items, [&](const PMRect& bounds) {
        return PMMatrix::ScalingAbout(referencePoint, width / bounds.Width(), height / bounds.Height());
    });
}

ErrorCode ScaleItems(const UIDList& items, PMReal scaleX, PMReal scaleY) {
    return TransformItems(
        items, [&](const PMRect& bounds) { return PMMatrix::ScalingAbout(bounds.Center(), scaleX, scaleY); });
}

ErrorCode TranslateItems(const UIDList& items, PMReal x, PMReal y) {
    return TransformItems(items, [&](const PMRect&) { return PMMatrix::Translation(x, y); });
}

}  // namespace corvane
