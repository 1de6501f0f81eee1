#pragma once

#include "api/Catalogue.h"
#include "api/DocumentData.h"
#include "labels/color/SpotColors.h"

namespace corvane {

/// Adds those that the document lacks. Fails only when there are none at all.
ErrorCode CreateSwatches(IDocument& document, const std::map<PMString, CorvaneSwatchPR*>& swatches);

/// Each name once, under "1", "2" and so on in the order found; but not `excluded`, in any letter case.
MetaDataMap BuildSpotColorMap(const SpotColorList& uses, const PMString& excluded = {});
/// Stores the document's own. Fails, and leaves the old one, when the document uses no spot colour, not even the
/// excluded one.
ErrorCode UpdateSpotColorMetaData(IDocument& document, const PMString& excluded = {});

}  // namespace corvane
