#pragma once

// Each opens the template, fills it, produces the job's outputs and closes it. The template's own file never changes.

#include "labels/data/LabelValues.h"
#include "output/webjobs/JobFile.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

// The template reads its pictures only from the Work folder, and the job's from the job's own folder.

// These succeed when every output is there. The document is saved even if another output fails.

/// A `color` that is not empty replaces every spot colour.
ErrorCode WebSaveForJson(const WebJob& job, const FileReader& jobTemplate, const PMString& color,
                         const LabelObjectMap& labels);
/// Each record fills its own copy of the template's pages.
ErrorCode WebSaveForCSVJson(const WebJob& job, const FileReader& jobTemplate, const JobRecords& records);

// These succeed when the service has accepted the PDF, and only then delete it. Where the settings allow a user
// interface, they upload nothing and leave the document open in a window.

/// Also takes the job's calendar entries, from "<job ID>.csv".
ErrorCode WebOutForJson(const WebJob& job, const FileReader& jobTemplate, const PMString& color,
                        const LabelObjectMap& labels);
ErrorCode WebOutForCSVJson(const WebJob& job, const FileReader& jobTemplate, const JobRecords& records);

}  // namespace corvane
