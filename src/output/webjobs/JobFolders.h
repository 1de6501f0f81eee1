#pragma once

// The way of a job's files. The job's folder is held open from the moment its ticket is taken, and is then taken out
// of the inbox whole, in one rename, into a folder of its own inside the Work folder, where nothing else comes. So a
// job is whole in its inbox or whole in Work, whatever is killed or renamed meanwhile; and the job reads only what it
// brought, through the folder that it holds, and what the Work folder keeps.

#include "host/core/HeldFolder.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

/// Whether the settings name each of the host's own folders that a job of the kind goes through, besides its inbox.
Status CheckFoldersNamed(JobKind kind);

/// Tickets and job files alike are ".txt" files.
bool HasTicketExtension(const IDFile& file);

/// Without white space at its ends, and at most limits::kMaxFirstLineBytes of the file's start; empty when the file
/// cannot be read.
PMString ReadFirstLine(const FileReader& file);

/// The ticket as it was when it was taken.
struct Ticket {
    /// As it stands in the inbox.
    std::string name;
    FileIdentity identity;
};

/// What became of a job.
enum class JobEnd {
    /// It has run, and is gone from the inbox but for what the web site has dropped since.
    kRan,
    /// It was not taken, or is back in its inbox whole: the host's own folders could not take it or its outputs. It
    /// runs again once they can.
    kWaits,
};

/// Takes the job out of the inbox, runs each of its job files, and then deletes it with its ticket. A job whose ticket
/// is written again meanwhile goes back into the inbox, unless the web site has dropped a new folder there.
JobEnd TakeAndRunJob(const WebJob& job, const HeldFolder& inbox, const Ticket& ticket, const HeldFolder& jobFolder);

/// Puts each job of the kind that a kill cut short back into its inbox, to run again whole. One whose ticket has gone
/// had run, and is deleted; so is one whose inbox has a new folder of its name.
void PutBackCutJobs(const IDFile& workFolder, JobKind kind, const HeldFolder& inbox);

}  // namespace corvane
