#include "output/webjobs/JobLoader.h"

#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Log.h"
#include "output/webjobs/JobFile.h"
#include "output/webjobs/JobRunners.h"

namespace corvane {
namespace {

/// Directly in the Work folder, or as a package has it: in a folder of its own name.
Result<IDFile> FindTemplate(const IDFile& workFolder, const PMString& name) {
    const IDFile direct = workFolder.Child(name);
    for (const IDFile& file : {direct, workFolder.Child(FileUtils::GetBaseFileName(direct)).Child(name)}) {
        if (direct.IsInside(workFolder) && file.IsInside(workFolder) && FileUtils::DoesFileExist(file)) return file;
    }
    return Error{"the Work folder has no template \"" + name.GetUTF8String() + '"'};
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

/// The Work folder is shared, and templates stay there for later jobs. No text of a customer's may delete one of them,
/// nor, as that of a QR code, any other file.
void DeletePictures(const WebJob& job, const JobFile& file, const JobTemplate& jobTemplate) {
    for (const auto& [id, name] : file.imageValues) {
        const IDFile picture = job.workFolder.Child(name);
        const bool isTemplate =
            picture == jobTemplate.file || FileUtils::GetExtension(picture).EqualsIgnoringCase("indd");
        if (IsPlainFileName(name) && !isTemplate && !jobTemplate.qrCodeLabels.contains(id)) {
            FileUtils::DeleteFile(picture);
        }
    }
}

/// The steps around `run(jobTemplate)`, which both forms share.
template <class Runner>
void RunWithTemplate(const WebJob& job, const JobFile& file, Runner run) {
    JobTemplate jobTemplate;
    if (const auto found = FindTemplate(job.workFolder, file.document)) {
        jobTemplate.file = *found;
        DeleteOldOutputs(job);
        if (run(jobTemplate) == kSuccess && job.kind == JobKind::kWebSave) CopyToDoneFolder(job);
    } else {
        job.LogError(found.GetError().message);
    }
    DeletePictures(job, file, jobTemplate);
}

void LoadSingleFormatJson(const WebJob& job, const std::string& json) {
    Log("Load single(not csv) format Json start\n");
    const Stopwatch stopwatch;
    const JobFile file = ReadSingleFormatJson(json);
    if (file.document.empty() || (!file.records.empty() && file.records.front().PageCount == 0)) {
        Log("Loaded single Json file Empty Or Document Name Empty!! Warning!!!!!\n");
        return job.LogError("the job file names no template, or has no page");
    }
    if (file.records.empty()) return;
    Log("Load single Json Loading ElapsedTime: %d ms \n", stopwatch.ElapsedMilliseconds());

    const auto run = job.kind == JobKind::kWebSave ? WebSaveForJson : WebOutForJson;
    RunWithTemplate(job, file, [&](JobTemplate& jobTemplate) {
        return run(job, jobTemplate, file.color, file.records.front().LabelObjects);
    });
}

void LoadCsvFormatJson(const WebJob& job, const std::string& json) {
    Log("Load csv format Json start\n");
    const Stopwatch stopwatch;
    const JobFile file = ReadCsvFormatJson(json);

    const auto run = job.kind == JobKind::kWebSave ? WebSaveForCSVJson : WebOutForCSVJson;
    RunWithTemplate(job, file, [&](JobTemplate& jobTemplate) { return run(job, jobTemplate, file.records); });
    Log("Load csv format Json end. ElapsedTime: %d ms \n", stopwatch.ElapsedMilliseconds());
}

}  // namespace

ErrorCode LoadJobJson(const WebJob& job, const IDFile& jobFile) {
    // Nobody watches a job, so every warning on its way is an error of the job's: the print may not be what was
    // ordered.
    const WarningListener listener([&](const std::string& message) { job.LogError(message); });

    const auto json = FileUtils::ReadFile(jobFile);
    if (!json) return ErrorUtils::Report(json.GetError());

    if (ErrorUtils::Report(CheckJobJson(*json)) == kSuccess) {
        const auto load = IsCsvFormatJson(*json) ? LoadCsvFormatJson : LoadSingleFormatJson;
        Guarded(("JOBID:" + job.id).GetUTF8String().c_str(), [&] { load(job, *json); });
    }
    FileUtils::DeleteFile(jobFile);
    return kSuccess;
}

}  // namespace corvane
