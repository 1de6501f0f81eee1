#pragma once

// Each opens the template, fills it, produces the job's outputs and closes it. The template's own file never changes.

#include <set>

#include "labels/data/LabelValues.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

struct JobTemplate {
    IDFile file;
    /// The runner notes here the IDs of the labels whose values are the texts of QR codes, and not file names.
    std::set<int32_t> qrCodeLabels;
};

// These succeed when every output is there. The document is saved even if another output fails.

/// A `color` that is not empty replaces every spot colour.
ErrorCode WebSaveForJson(const WebJob& job, JobTemplate& jobTemplate, const PMString& color,
                         const LabelObjectMap& labels);
/// Each record fills its own copy of the template's pages.
ErrorCode WebSaveForCSVJson(const WebJob& job, JobTemplate& jobTemplate, LabelCSVList records);

// These succeed when the service has accepted the PDF, and only then delete it. Where the settings allow a user
// interface, they upload nothing and leave the document open in a window.

/// Also takes the job's calendar entries, from "<job ID>.csv".
ErrorCode WebOutForJson(const WebJob& job, JobTemplate& jobTemplate, const PMString& color,
                        const LabelObjectMap& labels);
ErrorCode WebOutForCSVJson(const WebJob& job, JobTemplate& jobTemplate, LabelCSVList records);

}  // namespace corvane
