#include "output/webjobs/JobFolders.h"

#include <set>
#include <span>

#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Log.h"
#include "host/core/Limits.h"
#include "host/document/file/DocumentFile.h"
#include "output/webjobs/JobLoader.h"

namespace corvane {
namespace {

constexpr char kDocumentExtension[] = "indd";

bool HasDocumentExtension(const IDFile& file) {
    return FileUtils::GetExtension(file).EqualsIgnoringCase(kDocumentExtension);
}

/// The same folder or file, whatever has become of its name, size or times.
bool IsSameObject(const FileIdentity& one, const FileIdentity& other) {
    return one.device == other.device && one.inode == other.inode;
}

bool IsDocument(const Result<FileReader>& file) {
    return file && ReadDocumentFile(*file);
}

/// Why the entry is not taken into the job, if it is not. A folder is not taken, but no fault either.
std::optional<std::string> Refusal(const FolderEntry& entry) {
    if (entry.kind == EntryKind::kLink) return EntryLine(entry.file, "is a symbolic link, and is refused");
    if (entry.kind == EntryKind::kOther) return EntryLine(entry.file, "is no plain file, and is refused");
    if (entry.kind != EntryKind::kFile) return std::nullopt;
    if (!IsPlainFileName(FileUtils::GetFileName(entry.file))) {
        return EntryLine(entry.file, "is no plain file name, and is refused");
    }
    if (const Status name = FileUtils::CheckFileName(entry.file); !name) {
        return Describe(name.GetError().At("a file of the job is refused"));
    }
    return std::nullopt;
}

/// The job's files, as they lie in its folder.
struct Brought {
    /// The ".txt" files that can be read, in order.
    std::vector<IDFile> jobFiles;
    std::vector<IDFile> others;
};

Brought SortOut(const HeldFolder& folder) {
    Brought brought;
    for (const FolderEntry& entry : folder.List()) {
        if (const auto refusal = Refusal(entry)) {
            Warn(*refusal);
        } else if (entry.kind == EntryKind::kFile) {
            const bool isJobFile = HasTicketExtension(entry.file) && folder.OpenFile(entry.file);
            (isJobFile ? brought.jobFiles : brought.others).push_back(entry.file);
        }
    }
    return brought;
}

/// What a document that the job brings may take the place of in Work.
enum class Over {
    /// A file of a document's name, which may be an older document or a damaged one.
    kAnyFile,
    /// Under another name, only an older document: a file of that name may be a picture that a template links.
    kDocument,
};

void KeepDocument(const WebJob& job, const HeldFolder& folder, const HeldFolder& work, const std::string& name,
                  Over over) {
    if (!IsDocument(folder.OpenFile(name))) {
        return WarnOfEntry(job.OwnFolder().Child(name), "is no document, and takes no template's place");
    }
    const auto kept = work.Entry(name);
    if (kept && (kept->kind != EntryKind::kFile || (over == Over::kDocument && !IsDocument(work.OpenFile(name))))) {
        return job.LogError(kept->file.SystemPath() + ": is no document, and the job's does not take its place");
    }
    if (const Status moved = folder.Move(name, work, name, HeldFolder::Replace::kYes); !moved) {
        job.LogError("the document is not kept: " + Describe(moved.GetError()));
    }
}

/// A file that no value names is the template's, and stays in Work beside it, where its links find it. One that is
/// there already stays as it is.
void KeepTemplateFile(const WebJob& job, const HeldFolder& folder, const HeldFolder& work, const std::string& name) {
    if (folder.Move(name, work, name, HeldFolder::Replace::kNo)) return;
    const auto bytesOf = [&](const HeldFolder& in) {
        const auto file = in.OpenFile(name);
        return file ? file->ReadAll() : Result<std::string>(file.GetError());
    };
    const auto brought = bytesOf(folder);
    const auto kept = bytesOf(work);
    if (brought && kept && *brought == *kept) return;
    job.LogError(work.Path().Child(PMString(name)).SystemPath() +
                 ": Work keeps its own file of this name; the job's is not kept, and its template shows Work's");
}

/// The files that are no job file and no document, nor the calendar's entries: a template's, unless a value names them.
std::set<PMString> PicturesAndTheLike(const WebJob& job, const Brought& brought) {
    std::set<PMString> names;
    for (const IDFile& file : brought.others) {
        const PMString name = FileUtils::GetFileName(file);
        if (!HasDocumentExtension(file) && name != job.id + ".csv") names.insert(name);
    }
    return names;
}

/// Before the job runs, so that its template finds them: the documents that it brings, and the files that no value of
/// its job files names. What values name is the customer's, and stays in the job's own folder; so do its calendar's
/// entries. `unnamed` starts as the brought files that may be kept, and loses those that a value names.
void KeepInWork(const WebJob& job, const HeldFolder& folder, const Brought& brought, std::set<PMString> unnamed,
                std::span<const JobJson> jobFiles) {
    const auto work = HeldFolder::Open(job.workFolder);
    if (!work) return job.LogError(Describe(work.GetError()));
    for (const IDFile& file : brought.others) {
        if (HasDocumentExtension(file)) KeepDocument(job, folder, *work, FileUtils::GetEntryName(file), Over::kAnyFile);
    }
    // What a job file that cannot be read names is unknown, and so every file may be the customer's; so may every
    // file of a job that has none.
    if (jobFiles.empty() || jobFiles.size() != brought.jobFiles.size()) return;
    for (const JobJson& jobFile : jobFiles) {
        if (unnamed.empty() || !jobFile.TakeOutNamedFiles(unnamed)) return;
    }
    for (const PMString& name : unnamed) KeepTemplateFile(job, folder, *work, name.GetUTF8String());
}

/// A ticket outlives a host that is killed during its job, and so comes up again.
void DeleteRemainsOfKilledRun(const WebJob& job) {
    for (const char* extension : {".pdf", ".jpg", ".txt", ".indd"}) FileStream::DeleteRemains(job.Output(extension));
    if (job.kind == JobKind::kWebSave) FileStream::DeleteRemains(job.DoneCopy());
}

/// Templates stay for later jobs, whatever their names: one that the job brought under another extension than a
/// document's takes the place of no file in Work but an older document.
void KeepTemplates(const WebJob& job, const HeldFolder& folder, const std::set<IDFile>& templates) {
    for (const IDFile& file : templates) {
        if (file.Parent() != job.OwnFolder() || HasDocumentExtension(file)) continue;
        const auto work = HeldFolder::Open(job.workFolder);
        if (work) KeepDocument(job, folder, *work, FileUtils::GetEntryName(file), Over::kDocument);
    }
}

/// Each job file that can be read, read and checked.
std::vector<JobJson> ReadJobFiles(const WebJob& job, const HeldFolder& folder, const Brought& brought,
                                  const std::set<PMString>& pictures) {
    std::vector<JobJson> jobFiles;
    for (const IDFile& name : brought.jobFiles) {
        auto file = folder.OpenFile(name);
        auto json = file ? JobJson::Read(std::move(*file), pictures) : Result<JobJson>(file.GetError());
        if (json) {
            jobFiles.push_back(std::move(*json));
        } else {
            job.LogError("JSON file not exist: " + Describe(json.GetError()));
        }
    }
    return jobFiles;
}

void RunJob(const WebJob& job, const HeldFolder& folder) {
    DeleteRemainsOfKilledRun(job);
    const Brought brought = SortOut(folder);
    if (brought.jobFiles.empty()) job.LogError("the job folder has no job file that can be read");
    const std::set<PMString> pictures = PicturesAndTheLike(job, brought);
    const std::vector<JobJson> jobFiles = ReadJobFiles(job, folder, brought, pictures);
    KeepInWork(job, folder, brought, pictures, jobFiles);
    std::set<IDFile> templates;
    for (const JobJson& jobFile : jobFiles) RunJobJson(job, jobFile, templates);
    KeepTemplates(job, folder, templates);
}

Result<HeldFolder> JobsFolder(const WebJob& job) {
    FileUtils::CreateFolderIfNeeded(job.workFolder);
    auto work = HeldFolder::Open(job.workFolder);
    if (!work) return work.GetError();
    const auto jobs = work->MakeFolder(".job");
    if (!jobs) return jobs.GetError();
    return jobs->MakeFolder(FileUtils::GetEntryName(WebJob::JobsFolderOf(job.workFolder, job.kind)));
}

/// Back into the inbox, unless the web site has dropped a new folder there: then this one is deleted.
void PutBack(const WebJob& job, const HeldFolder& jobs, const HeldFolder& inbox) {
    const std::string id = job.id.GetUTF8String();
    if (jobs.Move(id, inbox, id, HeldFolder::Replace::kNo)) return;
    if (inbox.Entry(id)) {
        jobs.Delete(id);
    } else {
        job.LogError(Describe(SystemError(job.OwnFolder(), "cannot go back into the inbox")));
    }
}

/// Deletes the job's folder. What it held that no job reads, its folders, goes back into the inbox with it, since
/// moving the folder that holds them needs no right to write in them.
void Clear(const WebJob& job, const HeldFolder& inbox, const HeldFolder& jobs, const HeldFolder& folder) {
    std::vector<FolderEntry> folders;
    for (const FolderEntry& entry : folder.List()) {
        if (entry.kind == EntryKind::kFolder) {
            folders.push_back(entry);
        } else {
            folder.Delete(FileUtils::GetEntryName(entry.file));
        }
    }
    const std::string id = job.id.GetUTF8String();
    if (!folders.empty() && jobs.Move(id, inbox, id, HeldFolder::Replace::kNo)) {
        for (const FolderEntry& entry : folders)
            WarnOfEntry(entry.file, "is a folder, which no job reads, and stays in the inbox");
        return;
    }
    if (!jobs.Delete(id)) job.LogError(Describe(SystemError(job.OwnFolder(), "cannot be deleted")));
}

/// After the job has run, unless its ticket is no longer the one that was taken.
void Finish(const WebJob& job, const HeldFolder& inbox, const Ticket& ticket, const HeldFolder& jobs,
            const HeldFolder& folder) {
    const auto now = inbox.Entry(ticket.name);
    if (!now || now->kind != EntryKind::kFile) {
        job.LogError(
            "the ticket was deleted while the job ran, or something that is no ticket took its place; the job "
            "had run all the same");
    } else if (now->identity != ticket.identity) {
        job.LogError("the ticket was written again while the job ran, and its job runs again");
        return PutBack(job, jobs, inbox);
    } else {
        inbox.Delete(ticket.name);
    }
    Clear(job, inbox, jobs, folder);
}

/// A fault of the host's own folders costs no job.
void LogWaiting(const WebJob& job, const std::string& cause) {
    job.LogError(cause + "; the job stays in its inbox, and runs again once that is mended");
}

JobEnd TakeOutAndRun(const WebJob& job, const HeldFolder& inbox, const Ticket& ticket, const HeldFolder& jobFolder) {
    if (const Status named = CheckFoldersNamed(job.kind); !named) {
        LogWaiting(job, Describe(named.GetError()));
        return JobEnd::kWaits;
    }
    const auto jobs = JobsFolder(job);
    if (!jobs) {
        LogWaiting(job, Describe(jobs.GetError()));
        return JobEnd::kWaits;
    }
    const std::string id = job.id.GetUTF8String();
    jobs->Delete(id);
    if (const Status taken = inbox.Move(id, *jobs, id, HeldFolder::Replace::kNo); !taken) {
        LogWaiting(job, Describe(taken.GetError()));
        return JobEnd::kWaits;
    }
    // The name may have been given to something else since the folder was opened.
    const auto folder = jobs->OpenFolder(id);
    if (!folder || !IsSameObject(folder->Identity(), jobFolder.Identity())) {
        PutBack(job, *jobs, inbox);
        job.LogError("the job folder was replaced while it was taken, and the ticket waits");
        return JobEnd::kWaits;
    }

    const int64_t diskFaults = FileStream::DiskFaults();
    Guarded(("JOBID:" + job.id).GetUTF8String().c_str(), [&] { RunJob(job, *folder); });
    if (FileStream::DiskFaults() != diskFaults) {
        PutBack(job, *jobs, inbox);
        LogWaiting(job, FileStream::LastDiskFault());
        return JobEnd::kWaits;
    }
    Finish(job, inbox, ticket, *jobs, *folder);
    return JobEnd::kRan;
}

/// The job's folder and its kind's are there only while a job runs.
void DeleteEmptyJobsFolders(const WebJob& job) {
    const IDFile jobs = WebJob::JobsFolderOf(job.workFolder, job.kind);
    FileUtils::DeleteFolder(jobs);
    FileUtils::DeleteFolder(jobs.Parent());
}

}  // namespace

Status CheckFoldersNamed(JobKind kind) {
    // A proof goes to Output and is done once it is posted; an order goes to Order, and its ticket to Done.
    constexpr std::string_view kOrderFolders[] = {"CorvaneServer_Work", "CorvaneServer_Order", "CorvaneServer_Done"};
    constexpr std::string_view kProofFolders[] = {"CorvaneServer_Work", "CorvaneServer_Output"};
    using Keys = std::span<const std::string_view>;
    const Keys keys = kind == JobKind::kWebSave ? Keys(kOrderFolders) : Keys(kProofFolders);
    for (const std::string_view key : keys) {
        if (Status named = Global::Instance().CheckFolderNamed(key, "no job runs"); !named) return named;
    }
    return {};
}

bool HasTicketExtension(const IDFile& file) {
    return FileUtils::GetExtension(file).EqualsIgnoringCase("txt");
}

PMString ReadFirstLine(const FileReader& file) {
    // One byte beyond the limit shows whether the limit cuts a character.
    const auto start = file.Read(0, std::min<uint64_t>(file.Size(), limits::kMaxFirstLineBytes + 1));
    if (!start) return {};
    PMString line = std::string(CutUTF8(start->substr(0, start->find_first_of("\r\n")), limits::kMaxFirstLineBytes));
    line.StripWhiteSpace();
    return line;
}

JobEnd TakeAndRunJob(const WebJob& job, const HeldFolder& inbox, const Ticket& ticket, const HeldFolder& jobFolder) {
    const JobEnd end = TakeOutAndRun(job, inbox, ticket, jobFolder);
    DeleteEmptyJobsFolders(job);
    return end;
}

void PutBackCutJobs(const IDFile& workFolder, JobKind kind, const HeldFolder& inbox) {
    // The kinds share the folder, and what else is there is left from a layout of old.
    if (const auto all = HeldFolder::Open(workFolder.Child(".job"))) {
        for (const FolderEntry& entry : all->List()) {
            const std::string name = FileUtils::GetEntryName(entry.file);
            if (name != "WebSave" && name != "WebOut") all->Delete(name);
        }
    }
    const auto jobs = HeldFolder::Open(WebJob::JobsFolderOf(workFolder, kind));
    if (!jobs) return;
    std::set<std::string> tickets;
    for (const FolderEntry& entry : inbox.List()) {
        if (HasTicketExtension(entry.file)) tickets.insert(FileUtils::GetBaseFileName(entry.file).GetUTF8String());
    }
    for (const FolderEntry& entry : jobs->List()) {
        const std::string id = FileUtils::GetEntryName(entry.file);
        if (tickets.contains(id) && !inbox.Entry(id) && jobs->Move(id, inbox, id, HeldFolder::Replace::kNo)) {
            Log("JOBID:%s the job was cut short, and is back in its inbox to run again whole\n", id.c_str());
        } else {
            jobs->Delete(id);
        }
    }
}

}  // namespace corvane
