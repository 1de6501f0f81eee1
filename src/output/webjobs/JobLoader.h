#pragma once

#include <set>

#include "host/core/FileStream.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

/// Runs one job file. Adds the template that it ran with. Whatever goes wrong in the job is logged under its ID. Fails
/// only when the file cannot be read.
ErrorCode LoadJobJson(const WebJob& job, FileReader jobFile, std::set<IDFile>& templates);

/// Adds the names of the template and of the files that the items' values name. False when it cannot tell, for a file
/// that is no valid JSON. Says nothing of what the file lacks: that is told when it runs.
bool AddNamedFiles(FileReader jobFile, std::set<PMString>& names);

}  // namespace corvane
