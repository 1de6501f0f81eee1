#pragma once

#include "api/Host.h"

namespace corvane {

/// A WebSave job leaves a print PDF, a preview, the description and the document; a WebOut job uploads a web PDF.
enum class JobKind { kWebSave, kWebOut };

/// What a ticket asks for.
struct WebJob {
    JobKind kind;
    /// The ticket's name without its extension.
    PMString id;
    /// Where the job's files lie while it runs.
    IDFile workFolder;
    IDFile outFolder;

    /// Every output is named after the ticket: `Output(".pdf")`.
    IDFile Output(const char* extension) const { return outFolder.Child(id + extension); }
    /// The copy of the description that tells the web site that an order is ready.
    IDFile DoneCopy() const;
    /// Logs "[ERROR] JOBID:<id> <what>", on one line whatever a customer has put into it.
    void LogError(const PMString& what) const;
};

/// Whether the name, put after a folder's, names something directly in that folder.
bool IsPlainFileName(const PMString& name);

}  // namespace corvane
