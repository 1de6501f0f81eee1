#include "output/webjobs/JobLoader.h"

#include <algorithm>
#include <iterator>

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
        if (!found) return Error{"the template is refused: " + Describe(found.GetError())};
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
        job.LogError(Describe(found.GetError()));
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
    if (const Status read = records.WarnUnlessFilled(); !read) job.LogError(Describe(read.GetError()));
    Log("Load csv format Json end. ElapsedTime: %d ms \n", stopwatch.ElapsedMilliseconds());
    return jobTemplate;
}

/// Whether a value of the job's text may name the file: always, but where the text does not hold the name's bytes and
/// neither an escape nor the text's markup could spell it otherwise.
bool MayName(std::string_view text, const PMString& file) {
    const std::string name = file.GetUTF8String();
    const bool isSpeltAsItIs =
        name.find_first_of("\\\"") == std::string::npos && text.find("\\u") == std::string_view::npos &&
        text.find("<SD>") == std::string_view::npos && text.find("<DD>") == std::string_view::npos;
    return !isSpeltAsItIs || text.find(name) != std::string_view::npos;
}

}  // namespace

Result<JobJson> JobJson::Read(FileReader file, const std::set<PMString>& brought) {
    auto bytes = file.ReadAll();
    if (!bytes) return bytes.GetError();
    JobText json(std::move(*bytes));
    JobJson read;
    const auto records = CheckJobJson(*json);
    if (!records) {
        ErrorUtils::Report(records.GetError().In(file.File().SystemPath()));
        return read;
    }
    for (const PMString& name : brought) {
        if (MayName(*json, name)) read.perhapsNamed_.insert(name);
    }
    if (!IsCsvFormatJson(*json)) {
        read.form_ = std::move(json);
        return read;
    }
    // A job of many records holds only what it needs of the file's text: the file stays open while records are read
    // from it again.
    read.form_ = std::make_unique<const JobRecords>(std::move(json), *records, std::move(file));
    return read;
}

std::optional<IDFile> JobJson::Run(const WebJob& job) const {
    if (const auto* single = std::get_if<JobText>(&form_)) return LoadSingleFormatJson(job, **single);
    if (const auto* records = std::get_if<std::unique_ptr<const JobRecords>>(&form_)) {
        return LoadCsvFormatJson(job, **records);
    }
    return std::nullopt;
}

bool JobJson::TakeOutNamedFiles(std::set<PMString>& files) const {
    const auto* single = std::get_if<JobText>(&form_);
    const auto* records = std::get_if<std::unique_ptr<const JobRecords>>(&form_);
    if (!single && !records) return false;
    std::set<PMString> perhapsNamed;
    std::ranges::set_intersection(files, perhapsNamed_, std::inserter(perhapsNamed, perhapsNamed.end()));
    // Says whether any is left to look for.
    const auto takeOut = [&](const PMString& value) {
        if (perhapsNamed.erase(value) > 0) files.erase(value);
        return !perhapsNamed.empty();
    };
    const auto takeOutValues = [&](const LabelObjectMap& labels) {
        return std::ranges::all_of(labels, [&](const auto& item) { return takeOut(item.second.Value); });
    };
    if (perhapsNamed.empty()) return true;
    // Its warnings are told when it runs.
    const WarningListener quiet{WarningListener::Silence()};
    if (single) {
        const JobFile file = ReadSingleFormatJson(**single);
        takeOut(file.document);
        for (const CorvaneLabelCSV& record : file.records) takeOutValues(record.LabelObjects);
        return true;
    }
    return !takeOut((*records)->Document()) || static_cast<bool>((*records)->Visit(takeOutValues));
}

ErrorCode LoadJobJson(const WebJob& job, FileReader jobFile, std::set<IDFile>& templates) {
    const auto json = JobJson::Read(std::move(jobFile));
    if (!json) return ErrorUtils::Report(json.GetError());
    RunJobJson(job, *json, templates);
    return kSuccess;
}

void RunJobJson(const WebJob& job, const JobJson& json, std::set<IDFile>& templates) {
    Guarded(("JOBID:" + job.id).GetUTF8String().c_str(), [&] {
        if (const auto jobTemplate = json.Run(job)) templates.insert(*jobTemplate);
    });
}

}  // namespace corvane
