#pragma once

#include <memory>
#include <optional>
#include <set>
#include <variant>

#include "host/core/FileStream.h"
#include "output/webjobs/JobFile.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

/// A job file, read and checked, that has not run yet.
class JobJson {
public:
    /// Fails when it cannot be read. One that is no valid JSON says so, and runs nothing. `brought` are the files
    /// beside it that TakeOutNamedFiles may be asked of.
    static Result<JobJson> Read(FileReader file, const std::set<PMString>& brought = {});

    /// Takes out of `files`, which were brought, those that the job file names, as its template or in a value. False
    /// when it cannot tell, for a file that is no valid JSON. Its warnings are told when it runs. It costs a look at
    /// the text, and a reading of records only as far as it takes to find the names that the text holds.
    bool TakeOutNamedFiles(std::set<PMString>& files) const;
    /// Returns the template that it ran with.
    std::optional<IDFile> Run(const WebJob& job) const;

private:
    /// Of a file that is no valid JSON, of one record, or of many, which are read again from the file as they are
    /// filled.
    using Form = std::variant<std::monostate, JobText, std::unique_ptr<const JobRecords>>;

    Form form_;
    /// Those of the brought files whose names the text may give.
    std::set<PMString> perhapsNamed_;
};

/// Runs one job file. Adds the template that it ran with. Whatever goes wrong in the job is logged under its ID. Fails
/// only when the file cannot be read.
ErrorCode LoadJobJson(const WebJob& job, FileReader jobFile, std::set<IDFile>& templates);
/// The same for a job file that has been read.
void RunJobJson(const WebJob& job, const JobJson& json, std::set<IDFile>& templates);

}  // namespace corvane
