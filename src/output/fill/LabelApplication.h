#pragma once

// Puts values into a document's labels: texts, pictures and QR codes. A value that cannot be applied draws a warning,
// and the others still are. Page ranges count from 0 and include both ends.

#include <map>
#include <optional>

#include "host/document/Document.h"
#include "labels/data/LabelValues.h"

namespace corvane {

/// The pictures that a job's records name: those in the job's folder or below it, each looked for once in a job.
class JobPictures {
public:
    explicit JobPictures(IDFile jobFolder) : folder_(std::move(jobFolder)) {}

    /// The file of that name, if the job has it.
    std::optional<IDFile> Find(const PMString& name);

private:
    IDFile folder_;
    std::map<PMString, std::optional<IDFile>> found_;
};

/// For a job of one record: on every page, each label takes the values under its own UID. Pictures are the job's, and
/// go where the job says.
void ReArrangeLabel(const IDFile& jobFolder, IDocument& document, const LabelObjectMap& values);

/// The same for one record of many, on its own pages, which may be copies of the template's.
void ReArrangeLabelCSV(JobPictures& pictures, IDocument& document, int32_t firstPage, int32_t lastPage,
                       const LabelObjectMap& values);

/// For one record of a merge, which brings no formatting. Pictures are named by their paths, and fitted.
void ReArrangeLabelDataMerge(IDocument& document, int32_t firstPage, int32_t lastPage, const LabelObjectMap& values);

}  // namespace corvane
