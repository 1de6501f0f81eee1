#include "output/webjobs/JobFolders.h"

#include <fcntl.h>

#include "host/core/FileStream.h"
#include "host/core/Limits.h"
#include "host/document/file/DocumentFile.h"
#include "output/webjobs/JobLoader.h"

namespace corvane {
namespace {

bool HasDocumentExtension(const IDFile& file) {
    return FileUtils::GetExtension(file).EqualsIgnoringCase("indd");
}

/// Deletes a file or a link, or else empties a folder and deletes it. What a link leads to stays as it is.
void DeleteEntry(const IDFile& entry) {
    if (FileUtils::GetEntryKind(entry) != EntryKind::kFolder) {
        FileUtils::DeleteFile(entry);
        return;
    }
    for (const FolderEntry& inside : FileUtils::ListEntries(entry)) DeleteEntry(inside.file);
    FileUtils::DeleteFolder(entry);
}

/// Why the entry is not taken into the job, if it is not.
std::optional<std::string> Refusal(const FolderEntry& entry) {
    if (entry.kind == EntryKind::kLink) return "is a symbolic link, and is refused";
    if (entry.kind != EntryKind::kFile) return std::nullopt;
    if (!IsPlainFileName(FileUtils::GetFileName(entry.file))) return "is no plain file name, refused";
    if (const Status name = FileUtils::CheckFileName(entry.file); !name) return name.GetError().message + ", refused";
    return std::nullopt;
}

/// Documents are templates, which are kept for later jobs, so they go straight into the Work folder.
IDFile PlaceInWork(const WebJob& job, const IDFile& file) {
    const PMString name = FileUtils::GetFileName(file);
    return HasDocumentExtension(file) ? job.workFolder.Child(name) : job.OwnFolder().Child(name);
}

/// Returns the job files, as they lie in the job's own folder. Fails at a file that stays behind: the job would be
/// printed without it.
Result<std::vector<IDFile>> MoveJobFilesToWork(const WebJob& job, const std::vector<FolderEntry>& entries) {
    std::vector<IDFile> jobFiles;
    for (const FolderEntry& entry : entries) {
        if (const auto refusal = Refusal(entry)) {
            WarnOfEntry(entry.file, *refusal);
            continue;
        }
        if (entry.kind != EntryKind::kFile) continue;
        const IDFile target = PlaceInWork(job, entry.file);
        if (!IsJobFileRejected(entry.file)) jobFiles.push_back(target);
        if (const Status moved = FileUtils::MoveFile(entry.file, target); !moved) return moved.GetError();
    }
    return jobFiles;
}

/// A ticket outlives a host that is killed during its job, and so comes up again.
void DeleteRemainsOfKilledRun(const WebJob& job) {
    for (const char* extension : {".pdf", ".jpg", ".txt", ".indd"}) FileStream::DeleteRemains(job.Output(extension));
    if (job.kind == JobKind::kWebSave) FileStream::DeleteRemains(job.DoneCopy());
}

void RunJobFile(const WebJob& job, const IDFile& jobFile, std::set<IDFile>& templates) {
    if (!FileUtils::DoesFileExist(jobFile)) return job.LogError("JSON file not exist");
    LoadJobJson(job, jobFile, templates);
}

bool IsDocumentFile(const IDFile& file) {
    return static_cast<bool>(ReadDocumentFile(file));
}

/// Templates stay for later jobs, whatever their names. Nothing else that a job brought may outlive it: a file that the
/// job only named as its template, such as a picture, is none, and a template takes the place of no file in the Work
/// folder but an older document, since a template kept there may link to a picture of that name.
void KeepTemplates(const WebJob& job, const std::set<IDFile>& templates) {
    for (const IDFile& file : templates) {
        if (!file.IsInside(job.OwnFolder()) || !IsDocumentFile(file)) continue;
        const IDFile kept = job.workFolder.Child(FileUtils::GetFileName(file));
        if (FileUtils::GetEntryKind(kept) && !IsDocumentFile(kept)) {
            job.LogError(kept.SystemPath() + ": is no document, and the template does not take its place");
            continue;
        }
        const Status moved = FileUtils::MoveFile(file, kept);
        if (!moved) job.LogError("the template is not kept: " + moved.GetError().message);
    }
}

}  // namespace

bool IsTicketFileRejected(const IDFile& file) {
    return !FileUtils::GetExtension(file).EqualsIgnoringCase("txt") || !FileUtils::CanOpen(file);
}

PMString ReadFirstLine(const IDFile& file) {
    // One byte beyond the limit shows whether the limit cuts a character.
    std::string start(limits::kMaxFirstLineBytes + 1, '\0');
    if (FileDescriptor source(file, O_RDONLY); !source.IsOpen() || !source.Read(start)) return {};
    PMString line = std::string(CutUTF8(start.substr(0, start.find_first_of("\r\n")), limits::kMaxFirstLineBytes));
    line.StripWhiteSpace();
    return line;
}

void ClearOwnFolder(const IDFile& workFolder) {
    DeleteEntry(WebJob::OwnFolderOf(workFolder));
}

void ProcessJob(const WebJob& job, const std::vector<FolderEntry>& jobFolder) {
    ClearOwnFolder(job.workFolder);
    DeleteRemainsOfKilledRun(job);
    std::set<IDFile> templates;
    if (!FileUtils::CreateFolderIfNeeded(job.OwnFolder())) {
        job.LogError(SystemError(job.OwnFolder(), "cannot be made").message);
    } else if (const auto jobFiles = MoveJobFilesToWork(job, jobFolder); !jobFiles) {
        job.LogError(jobFiles.GetError().message);
    } else {
        if (jobFiles->empty()) job.LogError("the job folder has no job file that can be read");
        for (const IDFile& jobFile : *jobFiles) RunJobFile(job, jobFile, templates);
    }
    KeepTemplates(job, templates);
    ClearOwnFolder(job.workFolder);
}

void ClearJobFolder(const WebJob& job, const IDFile& folder, const std::vector<FolderEntry>& entries) {
    // What stays is named once.
    bool named = false;
    for (const FolderEntry& entry : entries) {
        // Moved into the job, or since taken by a file of the next drop, which stays for that one's job.
        if (FileUtils::GetEntry(entry.file) != entry) continue;
        if (entry.kind == EntryKind::kFolder) {
            WarnOfEntry(entry.file, "is a folder, which no job reads, and stays");
            named = true;
        } else if (!FileUtils::DeleteFile(entry.file)) {
            job.LogError(SystemError(entry.file, "stays in the job folder").message);
            named = true;
        }
    }
    if (!FileUtils::DeleteFolder(folder) && !named) job.LogError("the job folder stays: files came while the job ran");
}

}  // namespace corvane
