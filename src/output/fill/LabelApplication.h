#pragma once

// Puts values into a document's labels: texts, pictures and QR codes. A value that cannot be applied draws a warning,
// and the others still are. Page ranges count from 0 and include both ends.

#include "host/document/Document.h"
#include "labels/data/LabelValues.h"

namespace corvane {

/// For a job of one record: on every page, each label takes the values under its own UID. Pictures are those in the
/// job's folder or below it, and go where the job says.
void ReArrangeLabel(const IDFile& jobFolder, IDocument& document, const LabelObjectMap& values);

/// The same for one record of many, on its own pages, which may be copies of the template's.
void ReArrangeLabelCSV(const IDFile& jobFolder, IDocument& document, int32_t firstPage, int32_t lastPage,
                       const LabelObjectMap& values);

/// For one record of a merge, which brings no formatting. Pictures are named by their paths, and fitted.
void ReArrangeLabelDataMerge(IDocument& document, int32_t firstPage, int32_t lastPage, const LabelObjectMap& values);

}  // namespace corvane
