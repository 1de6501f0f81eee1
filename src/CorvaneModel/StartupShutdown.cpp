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

namespace corvane {
namespace {

struct JobTask {
    PMIID iid;
    const char* logTag;
    /// The setting that names its inbox, and what the inbox takes.
    const char* inboxKey;
    PMString (Global::*inbox)() const;
    const char* jobs;
};

constexpr JobTask kJobTasks[] = {
    {IID_ICORVANEWEBSAVEIDLETASK, "[WEB_SAVE]", "CorvaneServer_WebSave", &Global::GetServerWebSaveFolder, "order"},
    {IID_ICORVANEWEBOUTIDLETASK, "[WEB_OUT]", "CorvaneServer_WebOutput", &Global::GetServerWebOutputFolder, "proof"},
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
    const PMString inbox = (Global::Instance().*task.inbox)();
    if (inbox.empty()) {
        return Tell(Describe(Global::SettingError(std::string("names no folder, so no ") + task.jobs +
                                                      " is taken; set it to the inbox and start the host again",
                                                  task.inboxKey)));
    }
    Log("%s looks for tickets in %s", task.logTag, IDFile(inbox).SystemPath().c_str());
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

bool LockHome() {
    std::vector<FileLock> locks;
    // A folder that two settings name, or reach by other paths, is locked once: a second lock of this process's would
    // fail.
    std::set<std::pair<uint64_t, uint64_t>> locked;
    for (const IDFile& folder : FoldersToLock()) {
        const auto held = HeldFolder::Open(folder);
        if (held && !locked.insert({held->Identity().device, held->Identity().inode}).second) continue;
        auto lock = FileLock::Take(folder);
        if (!lock) {
            const std::string why = Describe(lock.GetError()) +
                                    ": another host runs on this home folder or on its folders, so this one stops";
            Log("[ERROR] %s", why.c_str());
            GetExecutionContextSession().Refuse(Error{why});
            return false;
        }
        locks.push_back(std::move(*lock));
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
