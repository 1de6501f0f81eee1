#pragma once

// The way of a job's files: from its folder in the inbox into a folder of its own inside the Work folder, and out.
// A job sees no file but those it brought and the templates kept in the Work folder, so that nothing one job brings
// changes what another prints.

#include <set>

#include "output/webjobs/WebJob.h"

namespace corvane {

/// Tickets and job files alike are ".txt" files that can be opened now.
bool IsTicketFileRejected(const IDFile& file);
inline constexpr auto& IsJobFileRejected = IsTicketFileRejected;

/// Without white space at its ends, and at most limits::kMaxFirstLineBytes of the file's start; empty when the file
/// cannot be read.
PMString ReadFirstLine(const IDFile& file);

/// Deletes whatever a job that was cut short left in its own folder.
void ClearOwnFolder(const IDFile& workFolder);

/// Moves the job folder's files, as they were listed, into the Work folder and runs each job file among them. The
/// documents go over older ones of their names, to stay for later jobs, and so does a template of another extension
/// once it has run; everything else goes into the job's own folder, and is deleted with it.
void ProcessJob(const WebJob& job, const std::vector<FolderEntry>& jobFolder);

/// Deletes what the job folder held when the job began, as it was then, and then the folder. A file that has taken the
/// place of one since belongs to the next drop, and stays for its job. What stays is named in the log.
void ClearJobFolder(const WebJob& job, const IDFile& folder, const std::vector<FolderEntry>& entries);

}  // namespace corvane
