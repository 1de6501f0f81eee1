#include "output/webjobs/JobFolders.h"

#include "host/core/FileStream.h"
#include "output/webjobs/JobLoader.h"

namespace corvane {
namespace {

/// Returns the job files, as they lie in the Work folder. Fails at a file that stays behind: the job would be printed
/// without it, or with an older one of its name, which may be another customer's.
Result<std::vector<IDFile>> MoveJobFilesToWork(const WebJob& job, const IDFile& jobFolder) {
    std::vector<IDFile> jobFiles;
    for (const IDFile& file : FileUtils::ListFiles(jobFolder)) {
        const PMString name = FileUtils::GetFileName(file);
        if (!IsPlainFileName(name)) {
            job.LogError("\"" + name + "\" is no plain file name, and stays where it is");
            continue;
        }
        const IDFile target = job.workFolder.Child(name);
        if (!IsJobFileRejected(file)) jobFiles.push_back(target);
        if (const Status moved = FileUtils::MoveFile(file, target); !moved) return moved.GetError();
    }
    return jobFiles;
}

/// A ticket outlives a host that is killed during its job, and so comes up again.
void DeleteRemainsOfKilledRun(const WebJob& job) {
    for (const char* extension : {".pdf", ".jpg", ".txt", ".indd"}) FileStream::DeleteRemains(job.Output(extension));
    if (job.kind == JobKind::kWebSave) FileStream::DeleteRemains(job.DoneCopy());
}

void RunJobFile(const WebJob& job, const IDFile& jobFile) {
    if (!FileUtils::DoesFileExist(jobFile)) return job.LogError("JSON file not exist");
    LoadJobJson(job, jobFile);
}

}  // namespace

bool IsTicketFileRejected(const IDFile& file) {
    return !FileUtils::GetExtension(file).EqualsIgnoringCase("txt") || !FileUtils::CanOpen(file);
}

PMString ReadFirstLine(const IDFile& file) {
    const auto bytes = FileUtils::ReadFile(file);
    PMString line = bytes ? bytes->substr(0, bytes->find_first_of("\r\n")) : "";
    line.StripWhiteSpace();
    return line;
}

void ProcessJob(const WebJob& job, const IDFile& jobFolder) {
    DeleteRemainsOfKilledRun(job);
    const auto jobFiles = MoveJobFilesToWork(job, jobFolder);
    if (!jobFiles) return job.LogError(jobFiles.GetError().message);
    if (jobFiles->empty()) job.LogError("the job folder has no job file that can be read");
    for (const IDFile& jobFile : *jobFiles) RunJobFile(job, jobFile);
}

}  // namespace corvane
