#include "output/webjobs/JobLoader.h"

#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Log.h"
#include "output/webjobs/JobFile.h"
#include "output/webjobs/JobRunners.h"

namespace corvane {
namespace {

/// One that the job brought, else the one kept directly in the Work folder, or as a package has it: in a folder of its
/// own name. Never one that lies outside the Work folder or behind a link.
Result<IDFile> FindTemplate(const WebJob& job, const PMString& name) {
    const Error missing{"the Work folder has no template \"" + name.GetUTF8String() + '"'};
    const IDFile direct = job.workFolder.Child(name);
    if (!direct.IsInside(job.workFolder)) return missing;

    const IDFile brought = IsPlainFileName(name) ? job.OwnFolder().Child(name) : IDFile();
    for (const IDFile& file : {brought, direct, job.workFolder.Child(FileUtils::GetBaseFileName(direct)).Child(name)}) {
        const bool reached = FileUtils::IsReachedWithoutLinks(file, job.workFolder);
        if (reached && FileUtils::DoesFileExist(file)) return file;
        if (!reached && FileUtils::GetEntryKind(file)) {
            return Error{file.SystemPath() + ": the template is a symbolic link or lies behind one, and is refused"};
        }
    }
    return missing;
}

void DeleteOldOutputs(const WebJob& job) {
    // First, or it would vouch for outputs that this run may never make.
    if (job.kind == JobKind::kWebSave) FileUtils::DeleteFile(job.DoneCopy());
    FileUtils::DeleteFile(job.Output(".pdf"));
    FileUtils::DeleteFile(job.Output(".txt"));
    if (job.kind == JobKind::kWebSave) FileUtils::DeleteFile(job.Output(".jpg"));
}

void CopyToDoneFolder(const WebJob& job) {
    Global::EnsureFolder(Global::Instance().GetServerDoneFolder());
    ErrorUtils::Report(FileUtils::CopyFile(job.Output(".txt"), job.DoneCopy()));
}

/// The steps around `run(template)`, which both forms share. Returns the template.
template <class Runner>
std::optional<IDFile> RunWithTemplate(const WebJob& job, const PMString& document, Runner run) {
    const auto found = FindTemplate(job, document);
    if (!found) {
        job.LogError(found.GetError().message);
        return std::nullopt;
    }
    DeleteOldOutputs(job);
    if (run(*found) == kSuccess && job.kind == JobKind::kWebSave) CopyToDoneFolder(job);
    return *found;
}

std::optional<IDFile> LoadSingleFormatJson(const WebJob& job, const std::string& json) {
    Log("Load single(not csv) format Json start\n");
    const Stopwatch stopwatch;
    const JobFile file = ReadSingleFormatJson(json);
    if (file.document.empty() || (!file.records.empty() && file.records.front().PageCount == 0)) {
        Log("Loaded single Json file Empty Or Document Name Empty!! Warning!!!!!\n");
        job.LogError("the job file names no template, or has no page");
        return std::nullopt;
    }
    if (file.records.empty()) return std::nullopt;
    Log("Load single Json Loading ElapsedTime: %d ms \n", stopwatch.ElapsedMilliseconds());

    const auto run = job.kind == JobKind::kWebSave ? WebSaveForJson : WebOutForJson;
    return RunWithTemplate(job, file.document, [&](const IDFile& jobTemplate) {
        return run(job, jobTemplate, file.color, file.records.front().LabelObjects);
    });
}

std::optional<IDFile> LoadCsvFormatJson(const WebJob& job, const std::string& json) {
    Log("Load csv format Json start\n");
    const Stopwatch stopwatch;
    const JobRecords records(json);

    const auto run = job.kind == JobKind::kWebSave ? WebSaveForCSVJson : WebOutForCSVJson;
    auto jobTemplate =
        RunWithTemplate(job, records.Document(), [&](const IDFile& found) { return run(job, found, records); });
    records.WarnUnlessFilled();
    Log("Load csv format Json end. ElapsedTime: %d ms \n", stopwatch.ElapsedMilliseconds());
    return jobTemplate;
}

}  // namespace

ErrorCode LoadJobJson(const WebJob& job, const IDFile& jobFile, std::set<IDFile>& templates) {
    const auto json = FileUtils::ReadFile(jobFile);
    if (!json) return ErrorUtils::Report(json.GetError());

    if (ErrorUtils::Report(CheckJobJson(*json)) == kSuccess) {
        const auto load = IsCsvFormatJson(*json) ? LoadCsvFormatJson : LoadSingleFormatJson;
        Guarded(("JOBID:" + job.id).GetUTF8String().c_str(), [&] {
            if (const auto jobTemplate = load(job, *json)) templates.insert(*jobTemplate);
        });
    }
    FileUtils::DeleteFile(jobFile);
    return kSuccess;
}

}  // namespace corvane
