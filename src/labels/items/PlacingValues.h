#pragma once

#include "labels/data/LabelValues.h"

namespace corvane {

/// Page copies get new UIDs, so a copy finds its values by the UID of the template item that it came from, and only
/// then by its own. Null when there are none.
const CorvaneLabelObject* FindValues(const LabelObjectMap& values, const UIDRef& item);

/// Makes the value a label's text, narrowed to fit; its QR code; or the path of its picture, fitted in proportion. A
/// picture file that does not exist leaves the frame as it was, and an item that is no label is left alone. A code or a
/// picture that cannot be made is told as a warning that names the label.
void ApplyValueToLabelledItem(const UIDRef& item, const PMString& value);

/// Leaves the content `width` by `height`, with its top left corner at the frame's plus (dx, dy). It is scaled first,
/// unless `scaleX` is 0. Fails for a size or place that the host refuses; the error says why, and leaves the place to
/// the caller, who names the frame better than the host names the content.
Status PlaceContentInFrame(const UIDRef& frame, const UIDRef& content, PMReal dx, PMReal dy, PMReal width,
                           PMReal height, PMReal scaleX, PMReal scaleY);

}  // namespace corvane
