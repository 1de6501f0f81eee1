#pragma once

// The way of a job's files, from its folder in the inbox to the Work folder.

#include "output/webjobs/WebJob.h"

namespace corvane {

/// Tickets and job files alike are ".txt" files that can be opened now.
bool IsTicketFileRejected(const IDFile& file);
inline constexpr auto& IsJobFileRejected = IsTicketFileRejected;

/// Without white space at its ends; empty when the file cannot be read.
PMString ReadFirstLine(const IDFile& file);

/// Moves the folder's files to the Work folder, over older ones of their names, and runs each job file among them.
void ProcessJob(const WebJob& job, const IDFile& jobFolder);
/// Only an empty folder goes: what is still in it could not be moved, and may be the only copy.
inline constexpr auto& DeleteJobFolder = FileUtils::DeleteFolder;

}  // namespace corvane
