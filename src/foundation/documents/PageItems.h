#pragma once

#include "api/Host.h"
#include "host/document/Graphic.h"

namespace corvane {

/// Fails for an item that does not exist.
ErrorCode DeleteItems(const UIDRef& item);
void SelectPageItem(const UIDRef& item);

// These take a frame or the graphic in it.

/// Replaces the frame's graphic by the picture in the file, and gives the new graphic. The old one goes even if the
/// file is no picture.
Result<UIDRef> PlacePictureIntoFrame(const UIDRef& frame, const IDFile& file);
/// The same, with the error told as a warning.
ErrorCode PlaceFileIntoFrame(const UIDRef& frame, const IDFile& file, UIDRef& placed);
/// The same, and then fits the picture into the frame in proportion.
ErrorCode PlaceAndFitFile(const UIDRef& frame, const IDFile& file);
void RemoveFrameGraphic(const UIDRef& frame);
/// Fails when there was no graphic to fit into its frame.
ErrorCode FitFrameContent(const UIDList& frames, Fitting fitting);

// These work in the spread's coordinates on each item by itself, and fail for an empty list.

/// `referencePoint` stays where it is.
ErrorCode ResizeItemsTo(const UIDList& items, PMReal width, PMReal height, PMPoint referencePoint);
/// About the item's centre.
ErrorCode ScaleItems(const UIDList& items, PMReal scaleX, PMReal scaleY);
ErrorCode TranslateItems(const UIDList& items, PMReal x, PMReal y);

}  // namespace corvane
