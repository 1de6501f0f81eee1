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

/// False when the ticket names none, perhaps because it is still being written.
bool AdoptShopOf(const IDFile& ticket) {
    const PMString shop = ReadFirstLine(ticket);
    if (shop.empty()) return false;
    Global::Instance().SetShopSubdomain(shop);
    Global::Instance().BuildShopUrl();
    return true;
}

}  // namespace

JobTask::JobTask(Boss& boss, JobKind kind)
    : CIdleTask(boss),
      kind_(kind),
      inbox_(PrepareFolder(TraitsOf(kind).inbox)),
      workFolder_(PrepareFolder(&Facade::GetServerWorkFolder)),
      outFolder_(PrepareFolder(TraitsOf(kind).outFolder)) {}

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

void JobTask::ScanInbox() const {
    if (!Global::Instance().loggedIn || Global::Instance().pollingPaused) return;
    for (const IDFile& file : FileUtils::ListFiles(inbox_)) {
        // The tickets left wait for the next start.
        if (IsStopRequested()) return;
        if (!IsTicketFileRejected(file)) TakeTicket(file);
    }
}

void JobTask::TakeTicket(const IDFile& ticket) const {
    const WebJob job{kind_, FileUtils::GetBaseFileName(ticket), workFolder_, outFolder_};
    if (!IsPlainFileName(job.id)) {
        job.LogError("the ticket's name is not that of a job folder");
        FileUtils::DeleteFile(ticket);
        return;
    }
    if (kind_ == JobKind::kWebOut && !AdoptShopOf(ticket)) return Log("[WEB_OUT] DBName is Empty\n");

    const char* tag = TraitsOf(kind_).logTag;
    const std::string name = job.id.GetUTF8String();
    Log("%s %s start\n", tag, name.c_str());
    const Stopwatch stopwatch;

    const IDFile jobFolder = inbox_.Child(job.id);
    Guarded(("JOBID:" + name).c_str(), [&] { ProcessJob(job, jobFolder); });
    FileUtils::DeleteFile(ticket);
    DeleteJobFolder(jobFolder);
    Log("%s %s end ElapsedTime: %d ms \n\n", tag, name.c_str(), stopwatch.ElapsedMilliseconds());
}

}  // namespace corvane
