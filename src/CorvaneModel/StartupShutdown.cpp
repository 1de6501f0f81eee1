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
};

constexpr JobTask kJobTasks[] = {
    {IID_ICORVANEWEBSAVEIDLETASK, "[WEB_SAVE]"},
    {IID_ICORVANEWEBOUTIDLETASK, "[WEB_OUT]"},
};

/// Stops at the first task that the session lacks: WebOut never runs without WebSave.
template <class Visitor>
void ForEachJobTask(Visitor visit) {
    for (const auto& [iid, logTag] : kJobTasks) {
        const auto task = Query<IIdleTask>(&GetExecutionContextSession().GetBoss(), iid);
        if (!task) return;
        visit(*task, logTag);
    }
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
        bool installed = false;
        ForEachJobTask([&installed](IIdleTask& task, const char* logTag) {
            task.InstallTask(0);
            Log("%s Startup", logTag);
            installed = true;
        });
        if (installed && !Global::Instance().loggedIn) {
            Log("No login is configured in %s: jobs wait until there is one and the host starts again",
                Global::GetConfigFile().SystemPath().c_str());
        }
    });
}

void CorvaneStartupShutdown::Shutdown() {
    Guarded(__func__, [] {
        // A host that did not start touches nothing of the one that runs.
        if (HomeLocks().empty()) return;
        ForEachJobTask([](IIdleTask& task, const char* logTag) {
            task.UninstallTask();
            Log("%s Shutdown\n", logTag);
        });
        HomeLocks().clear();
    });
}

}  // namespace corvane
