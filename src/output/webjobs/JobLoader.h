#pragma once

#include <set>

#include "host/core/FileStream.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

/// Runs one job file. Adds the template that it ran with. Whatever goes wrong in the job is logged under its ID. Fails
/// only when the file cannot be read.
ErrorCode LoadJobJson(const WebJob& job, FileReader jobFile, std::set<IDFile>& templates);

/// Adds the values of the job file's items that name a file directly in the job's folder. Says nothing of what the
/// file lacks: that is told when it runs.
void AddNamedFiles(FileReader jobFile, std::set<PMString>& names);

}  // namespace corvane
