#pragma once

#include "api/Host.h"
#include "host/document/pictures/PictureCache.h"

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
    /// Logs "[ERROR] JOBID:<id> <what>", whatever bytes `what` holds: a name in it may be no text.
    void LogError(const std::string& what) const;

    /// The job's folder while it runs, taken whole out of its inbox into the Work folder. Nothing else is put there.
    IDFile OwnFolder() const { return JobsFolderOf(workFolder, kind).Child(id); }
    /// Where the jobs of a kind lie while they run.
    static IDFile JobsFolderOf(const IDFile& workFolder, JobKind kind);
    /// A template shows the pictures of the Work folder, the job's among them, and of the designers' folders; never
    /// those of an inbox or of the folders of outputs.
    LinkScope TemplateLinks() const;
};

/// "<name>" <why>, with the entry's name as it stands, whatever bytes it holds.
std::string EntryLine(const IDFile& entry, const std::string& why);
/// Warns of it so. A job folder may hold any number of such entries, and so the warnings are counted as every other.
void WarnOfEntry(const IDFile& entry, const std::string& why);

/// Whether the name, put after a folder's, names something directly in that folder.
bool IsPlainFileName(const PMString& name);

}  // namespace corvane
