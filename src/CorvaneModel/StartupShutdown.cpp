#include "CorvaneModel/StartupShutdown.h"

#include <set>
#include <vector>

#include "api/CorvaneID.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Log.h"
#include "host/app/Session.h"
#include "host/core/FileStream.h"
#include "host/core/HeldFolder.h"
#include "output/export/Links.h"
#include "output/webjobs/JobFolders.h"

namespace corvane {
namespace {

struct JobTask {
    PMIID iid;
    JobKind kind;
    const char* logTag;
    /// The setting that names its inbox, and what the inbox takes.
    const char* inboxKey;
    PMString (Global::*inbox)() const;
    const char* jobs;
};

constexpr JobTask kJobTasks[] = {
    {IID_ICORVANEWEBSAVEIDLETASK, JobKind::kWebSave, "[WEB_SAVE]", "CorvaneServer_WebSave",
     &Global::GetServerWebSaveFolder, "order"},
    {IID_ICORVANEWEBOUTIDLETASK, JobKind::kWebOut, "[WEB_OUT]", "CorvaneServer_WebOutput",
     &Global::GetServerWebOutputFolder, "proof"},
};

/// Stops at the first task that the session lacks: WebOut never runs without WebSave.
template <class Visitor>
void ForEachJobTask(Visitor visit) {
    for (const JobTask& jobTask : kJobTasks) {
        const auto task = Query<IIdleTask>(&GetExecutionContextSession().GetBoss(), jobTask.iid);
        if (!task) return;
        visit(*task, jobTask);
    }
}

/// What keeps jobs from running goes to standard error too: without its settings the log is not where it is looked
/// for.
void Tell(const std::string& line) {
    Log("%s", line.c_str());
    Warn(line);
}

/// Where the task looks for tickets, so that a job dropped elsewhere is plain to see.
void TellInbox(const JobTask& task) {
    const Global& global = Global::Instance();
    const Status named = global.CheckFolderNamed(task.inboxKey, std::string("no ") + task.jobs + " is taken");
    if (!named) return Tell(Describe(named.GetError()));
    Log("%s looks for tickets in %s", task.logTag, IDFile((global.*task.inbox)()).SystemPath().c_str());
}

/// Once, at start-up, rather than with each job that it costs.
void TellWhatJobsLack(const std::vector<const JobTask*>& installed) {
    const Global& global = Global::Instance();
    if (!global.loggedIn) {
        return Tell("No login is configured in " + Global::GetConfigFile().SystemPath() +
                    ": jobs wait until there is one and the host starts again");
    }
    if (!global.HasSettings()) {
        return Tell(Describe(Global::SettingError(
            "is missing or empty, so no folder is set and no job is taken; write the settings there and start the host "
            "again")));
    }
    for (const JobTask* task : installed) TellInbox(*task);
    // Work is both kinds', and told once.
    std::set<std::string> unnamed;
    for (const JobTask* task : installed) {
        if (const Status named = CheckFoldersNamed(task->kind); !named) unnamed.insert(Describe(named.GetError()));
    }
    for (const std::string& line : unnamed) Tell(line);
    const bool uploads = installed.size() == std::size(kJobTasks);
    if (const Status site = global.CheckUploadSite(); uploads && !site) Tell(Describe(site.GetError()));
}

/// One host to a home folder and to the folders of its jobs: a second one would take the first one's jobs out of its
/// hands. Empty while this one holds none.
std::vector<FileLock>& HomeLocks() {
    static std::vector<FileLock> locks;
    return locks;
}

/// The home folder and the server's folders that jobs go through.
std::vector<IDFile> FoldersToLock() {
    const Global& global = Global::Instance();
    std::vector<IDFile> folders = {IDFile(R"(C:\)")};
    for (const PMString& folder :
         {global.GetServerWebSaveFolder(), global.GetServerWebOutputFolder(), global.GetServerWorkFolder(),
          global.GetServerOrderFolder(), global.GetServerOutputFolder(), global.GetServerDoneFolder()}) {
        if (!folder.empty() && FileUtils::IsDirectory(IDFile(folder))) folders.emplace_back(folder);
    }
    return folders;
}

/// Why this host does not start: another holds the folder, or the folder cannot be locked at all.
Error LockRefusal(const IDFile& folder, const Result<std::optional<FileLock>>& lock) {
    if (!lock) {
        const Error& error = lock.GetError();
        return Error{.cause = error.cause + ", so the host stops; let it read the folder, and start it again",
                     .file = error.file};
    }
    return Error{.cause =
                     "another host runs on this folder, so this one stops; one host serves a home folder and the "
                     "server folders that its settings name",
                 .file = folder.SystemPath()};
}

bool LockHome() {
    std::vector<FileLock> locks;
    // A folder that two settings name, or reach by other paths, is locked once: a second lock of this process's would
    // fail.
    std::set<std::pair<uint64_t, uint64_t>> locked;
    for (const IDFile& folder : FoldersToLock()) {
        const auto held = HeldFolder::Open(folder);
        if (held && !locked.insert({held->Identity().device, held->Identity().inode}).second) continue;
        auto lock = FileLock::Take(folder);
        if (!lock || !*lock) {
            const Error refusal = LockRefusal(folder, lock);
            Log("[ERROR] %s", Describe(refusal).c_str());
            GetExecutionContextSession().Refuse(refusal);
            return false;
        }
        locks.push_back(std::move(**lock));
    }
    HomeLocks() = std::move(locks);
    return true;
}

}  // namespace

void CorvaneStartupShutdown::Startup() {
    Guarded(__func__, [] {
        Global::Instance().ReadConfiguration();
        if (!LockHome()) return;
        // A host that was killed during an export left the linked files under their proxy names.
        RestoreLinksFromProxy();
        std::vector<const JobTask*> installed;
        ForEachJobTask([&installed](IIdleTask& task, const JobTask& jobTask) {
            task.InstallTask(0);
            Log("%s Startup", jobTask.logTag);
            installed.push_back(&jobTask);
        });
        if (!installed.empty()) TellWhatJobsLack(installed);
    });
}

void CorvaneStartupShutdown::Shutdown() {
    Guarded(__func__, [] {
        // A host that did not start touches nothing of the one that runs.
        if (HomeLocks().empty()) return;
        ForEachJobTask([](IIdleTask& task, const JobTask& jobTask) {
            task.UninstallTask();
            Log("%s Shutdown\n", jobTask.logTag);
        });
        HomeLocks().clear();
    });
}

}  // namespace corvane
