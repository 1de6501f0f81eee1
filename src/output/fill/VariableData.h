#pragma once

#include "host/document/Document.h"
#include "labels/data/LabelValues.h"

namespace corvane {

/// Writes one press-quality PDF with the document's pages once for each record, and leaves the document as it was.
/// Without a record, and when the user cancels, it fails and writes none.
///
/// No item is copied per record. The template's spreads become masters behind empty pages, and while those are
/// exported, CorvaneMergeDataExportProvider writes one record after the other into the masters.
ErrorCode RunVariableDataMerge(IDocument& document, const IDFile& pdf, const LabelCSVList& records);

}  // namespace corvane
