#include "output/webjobs/JobLoader.h"

#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Log.h"
#include "host/core/FileStream.h"
#include "host/core/HeldFolder.h"
#include "output/webjobs/JobFile.h"
#include "output/webjobs/JobRunners.h"

namespace corvane {
namespace {

/// One that the job brought, else the one kept directly in the Work folder, or as a package has it: in a folder of its
/// own name. Never one that lies outside the Work folder or behind a link. What is run is what was found.
Result<FileReader> FindTemplate(const WebJob& job, const PMString& name) {
    const Error missing{"the Work folder has no template \"" + name.GetUTF8String() + '"'};
    const IDFile direct = job.workFolder.Child(name);
    if (!direct.IsInside(job.workFolder)) return missing;
    const auto work = HeldFolder::Open(job.workFolder);
    if (!work) return work.GetError();

    const IDFile brought = IsPlainFileName(name) ? job.OwnFolder().Child(name) : IDFile();
    for (const IDFile& file : {brought, direct, job.workFolder.Child(FileUtils::GetBaseFileName(direct)).Child(name)}) {
        if (file.empty()) continue;
        auto found = work->FindFile(file);
        if (!found) return Error{"the template is refused: " + found.GetError().message};
        if (*found) return std::move(**found);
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
    return found->File();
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
    return RunWithTemplate(job, file.document, [&](const FileReader& jobTemplate) {
        return run(job, jobTemplate, file.color, file.records.front().LabelObjects);
    });
}

std::optional<IDFile> LoadCsvFormatJson(const WebJob& job, const JobRecords& records) {
    Log("Load csv format Json start\n");
    const Stopwatch stopwatch;

    const auto run = job.kind == JobKind::kWebSave ? WebSaveForCSVJson : WebOutForCSVJson;
    auto jobTemplate =
        RunWithTemplate(job, records.Document(), [&](const FileReader& found) { return run(job, found, records); });
    if (const Status read = records.WarnUnlessFilled(); !read) job.LogError(read.GetError().message);
    Log("Load csv format Json end. ElapsedTime: %d ms \n", stopwatch.ElapsedMilliseconds());
    return jobTemplate;
}

/// A job of many records holds only what it needs of the file's text: the file stays open while records are read
/// from it again.
std::optional<IDFile> LoadJob(const WebJob& job, JobText json, FileReader file) {
    if (!IsCsvFormatJson(*json)) return LoadSingleFormatJson(job, *json);
    // In a statement of its own: a parameter that takes the text lives to the end of the statement of the call, which
    // would hold it for the whole job.
    const JobRecords records(std::move(json), std::move(file));
    return LoadCsvFormatJson(job, records);
}

}  // namespace

ErrorCode LoadJobJson(const WebJob& job, FileReader jobFile, std::set<IDFile>& templates) {
    auto bytes = jobFile.ReadAll();
    if (!bytes) return ErrorUtils::Report(bytes.GetError());

    JobText json(std::move(*bytes));
    if (ErrorUtils::Report(CheckJobJson(*json)) == kSuccess) {
        Guarded(("JOBID:" + job.id).GetUTF8String().c_str(), [&] {
            if (const auto jobTemplate = LoadJob(job, std::move(json), std::move(jobFile))) {
                templates.insert(*jobTemplate);
            }
        });
    }
    return kSuccess;
}

bool AddNamedFiles(FileReader jobFile, std::set<PMString>& names) {
    auto bytes = jobFile.ReadAll();
    if (!bytes || !CheckJobJson(*bytes)) return false;
    const auto add = [&](const LabelObjectMap& labels) {
        for (const auto& [id, object] : labels) {
            if (IsPlainFileName(object.Value)) names.insert(object.Value);
        }
    };
    // Its warnings are told when it runs.
    const WarningListener quiet{WarningListener::Silence()};
    if (!IsCsvFormatJson(*bytes)) {
        const JobFile file = ReadSingleFormatJson(*bytes);
        names.insert(file.document);
        for (const CorvaneLabelCSV& record : file.records) add(record.LabelObjects);
        return true;
    }
    // In a statement of its own, so that the text is let go before the records are read.
    const JobRecords records(JobText(std::move(*bytes)), std::move(jobFile));
    names.insert(records.Document());
    return static_cast<bool>(records.Fill(add));
}

}  // namespace corvane
