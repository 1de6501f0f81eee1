#include "CorvaneModel/StartupShutdown.h"

#include <optional>

#include "api/CorvaneID.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Log.h"
#include "host/app/Session.h"
#include "host/core/FileStream.h"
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

/// One host to a home folder: a second one would take the first one's jobs out of its hands.
std::optional<FileLock>& HomeLock() {
    static std::optional<FileLock> lock;
    return lock;
}

bool LockHome() {
    auto lock = FileLock::Take(IDFile(R"(C:\)"));
    if (!lock) {
        const std::string why = lock.GetError().message + ": another host runs on this home folder, so this one stops";
        Log("[ERROR] %s", why.c_str());
        GetExecutionContextSession().Refuse(Error{why});
        return false;
    }
    HomeLock().emplace(std::move(*lock));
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
        if (!HomeLock()) return;
        ForEachJobTask([](IIdleTask& task, const char* logTag) {
            task.UninstallTask();
            Log("%s Shutdown\n", logTag);
        });
        HomeLock().reset();
    });
}

}  // namespace corvane
