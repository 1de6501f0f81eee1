#include "output/webjobs/IdleTasks.h"

#include "api/ICorvaneServerModelFacade.h"
#include "api/StringKeys.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "host/core/ObjectModel.h"
#include "output/webjobs/JobFolders.h"

namespace corvane {
namespace {

using Facade = ICorvaneServerModelFacade;
using FolderGetter = PMString (Facade::*)();

constexpr uint32_t kPollMilliseconds = 3000;
constexpr uint32_t kHostBusy = IIdleTask::kMouseTracking | IIdleTask::kUserActive | IIdleTask::kInBackground |
                               IIdleTask::kModalDialogUp | IIdleTask::kMenuUp;

struct TaskTraits {
    const char* nameKey;
    const char* logTag;
    FolderGetter inbox;
    FolderGetter outFolder;
};

/// By JobKind.
constexpr TaskTraits kTasks[] = {
    {kCorvaneIdleTaskKey, "[WEB_SAVE]", &Facade::GetServerWebSaveFolder, &Facade::GetServerOrderFolder},
    {kCorvaneWebIdleTaskKey, "[WEB_OUT]", &Facade::GetServerWebOutputFolder, &Facade::GetServerOutputFolder},
};

const TaskTraits& TraitsOf(JobKind kind) {
    return kTasks[static_cast<size_t>(kind)];
}

IDFile PrepareFolder(FolderGetter get) {
    const PMString path = (*UtilsBoss::QueryUtils<Facade>().*get)();
    Global::EnsureFolder(path);
    return IDFile(path);
}

/// No heartbeat is better than an old one that passes for the latest.
void WriteJobAlive(const std::string& line) {
    const IDFile file = Global::Instance().GetJobAliveFile();
    if (!file.empty() && !FileUtils::WriteFile(file, line + "\r\n")) FileUtils::DeleteFile(file);
}

void WriteJobAliveTime() {
    const IDTime now = MakeCurrentIDTime();
    WriteJobAlive(Format("%d-%d-%d-%d-%d-%d", now.year, now.month, now.day, now.hour, now.minute, now.second));
}

void WriteJobAliveSleep() {
    WriteJobAlive("sleep");
}

/// A link is looked at only to be refused.
bool IsTicketOrLinkToOne(const FolderEntry& entry) {
    if (entry.kind == EntryKind::kLink) return FileUtils::GetExtension(entry.file).EqualsIgnoringCase("txt");
    return entry.kind == EntryKind::kFile && !IsTicketFileRejected(entry.file);
}

/// With the ticket's name as it stands, which may be no text.
void LogRefusal(const IDFile& ticket, const std::string& why) {
    const std::string name = EntryName(ticket);
    Log("[ERROR] JOBID:%s %s\n", name.substr(0, name.rfind('.')).c_str(), why.c_str());
}

/// False when the ticket names none, perhaps because it is still being written.
bool AdoptShopOf(const IDFile& ticket) {
    const PMString shop = ReadFirstLine(ticket);
    if (shop.empty()) return false;
    Global::Instance().SetShopSubdomain(shop);
    Global::Instance().BuildShopUrl();
    return true;
}

/// Runs the job, and then deletes it with its ticket, unless the web site has dropped it again meanwhile.
void RunJob(const WebJob& job, const IDFile& ticket, const IDFile& jobFolder) {
    // Nobody watches a job, so every warning on its way is an error of the job's: the print may not be what was
    // ordered. A folder of many entries that are refused, or a template of many items that are, costs a few lines.
    const WarningListener listener([&](const std::string& message) { job.LogError(message); });
    const auto identity = FileUtils::GetIdentity(ticket);
    const std::vector<FolderEntry> entries = FileUtils::ListEntries(jobFolder);
    Guarded(("JOBID:" + job.id).GetUTF8String().c_str(), [&] { ProcessJob(job, entries); });
    if (FileUtils::GetIdentity(ticket) == identity) {
        FileUtils::DeleteFile(ticket);
        ClearJobFolder(job, jobFolder, entries);
    } else {
        // The web site has dropped the job again meanwhile, and the folder holds the new drop.
        job.LogError("the ticket was written again while the job ran, and its job runs again");
    }
}

}  // namespace

JobTask::JobTask(Boss& boss, JobKind kind)
    : CIdleTask(boss),
      kind_(kind),
      inbox_(PrepareFolder(TraitsOf(kind).inbox)),
      workFolder_(PrepareFolder(&Facade::GetServerWorkFolder)),
      outFolder_(PrepareFolder(TraitsOf(kind).outFolder)) {
    // A job that a kill cut short leaves nothing that a later one could take for its own.
    ClearOwnFolder(workFolder_);
}

const char* JobTask::TaskName() const {
    return TraitsOf(kind_).nameKey;
}

uint32_t JobTask::RunTask(uint32_t appFlags) {
    const bool keepsHeartbeat = kind_ == JobKind::kWebOut;
    if ((appFlags & kHostBusy) != 0) {
        if (keepsHeartbeat) Guarded(__func__, WriteJobAliveSleep);
        return kOnFlagChange;
    }
    if (!std::exchange(busy_, true)) {
        if (keepsHeartbeat) Guarded(__func__, WriteJobAliveTime);
        Guarded(__func__, [this] { ScanInbox(); });
        busy_ = false;
    }
    return kPollMilliseconds;
}

void JobTask::ScanInbox() {
    if (!Global::Instance().loggedIn || Global::Instance().pollingPaused) return;
    std::set<IDFile> stillRefused;
    for (const FolderEntry& entry : FileUtils::ListEntries(inbox_)) {
        // The tickets left wait for the next start.
        if (IsStopRequested()) break;
        if (!IsTicketOrLinkToOne(entry)) continue;
        if (const auto refusal = Refusal(entry)) {
            if (!refused_.contains(entry.file)) LogRefusal(entry.file, *refusal);
            stillRefused.insert(entry.file);
        } else {
            TakeTicket(entry.file);
        }
    }
    refused_ = std::move(stillRefused);
}

std::optional<std::string> JobTask::Refusal(const FolderEntry& ticket) const {
    if (ticket.kind == EntryKind::kLink) return "the ticket is a symbolic link, and is refused";
    if (const Status name = FileUtils::CheckFileName(ticket.file); !name) return name.GetError().message + ", refused";
    const PMString id = FileUtils::GetBaseFileName(ticket.file);
    if (!IsPlainFileName(id)) return "the ticket's name is not that of a job folder";
    // The longest of the job's outputs.
    if (const Status name = FileUtils::CheckFileName(outFolder_.Child(id + ".indd")); !name) {
        return name.GetError().message + " for the job's outputs, refused";
    }
    const auto folder = FileUtils::GetEntryKind(inbox_.Child(id));
    if (folder == EntryKind::kLink) return "the job folder is a symbolic link, and is refused";
    // Taken now, the ticket would be gone before its files came, and the order lost.
    if (folder != EntryKind::kFolder) return "the job folder is not there, and the ticket waits for it";
    return std::nullopt;
}

void JobTask::TakeTicket(const IDFile& ticket) const {
    const WebJob job{kind_, FileUtils::GetBaseFileName(ticket), workFolder_, outFolder_};
    if (kind_ == JobKind::kWebOut && !AdoptShopOf(ticket)) return Log("[WEB_OUT] DBName is Empty\n");

    const char* tag = TraitsOf(kind_).logTag;
    const std::string name = job.id.GetUTF8String();
    Log("%s %s start\n", tag, name.c_str());
    const Stopwatch stopwatch;
    RunJob(job, ticket, inbox_.Child(job.id));
    Log("%s %s end ElapsedTime: %d ms \n\n", tag, name.c_str(), stopwatch.ElapsedMilliseconds());
}

}  // namespace corvane
