#pragma once

#include <set>

#include "output/webjobs/WebJob.h"

namespace corvane {

/// Runs one job file, and then deletes it. Adds the template that it ran with. Whatever goes wrong in the job is logged
/// under its ID. Fails only when the file cannot be read, which then stays.
ErrorCode LoadJobJson(const WebJob& job, const IDFile& jobFile, std::set<IDFile>& templates);

}  // namespace corvane
