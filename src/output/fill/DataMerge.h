#pragma once

#include "host/document/Document.h"
#include "labels/data/LabelValues.h"

namespace corvane {

/// Gives each record after the first a copy of the document's pages, and fills every record into its own. A merge that
/// fails or is cancelled leaves the document as it was.
ErrorCode RunDataMerge(IDocument& document, const LabelCSVList& records);

}  // namespace corvane
