/*
 * Brings up a run of the host and takes it down again in an order on which its parts depend. In
 * between, a handler called after each step writes the workspace if it has changed and gives back
 * what can be made again.
 */
#include "host/app/Session.h"

#include "host/core/Commands.h"
#include "host/text/Layout.h"

namespace host {
namespace {

Session* currentSession = nullptr;

IDFile WorkspaceFile() {
    return IDFile(R"(C:\workspace.json)");
}

/// Lost preferences are no reason to stop printing.
void WarnOnFailure(const Status& status) {
    if (!status) Warn(Describe(status.GetError()));
}

}  // namespace

Session::Session(Environment environment, std::span<IPlugIn* const> plugIns) {
    // Comes first, because plug-ins and services called below may ask for the session.
    currentSession = this;
    CurrentEnvironment() = std::move(environment);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    // Must precede the load: stored data whose factory is not registered yet would be set aside as
    // foreign and not read into its implementation.
    for (IPlugIn* plugIn : plugIns) plugIn->Register(model_);
    WarnOnFailure(workspaceDatabase_.New<Workspace>().Load(WorkspaceFile()));
    // Taken after the load, so that loading does not itself count as a change.
    savedWorkspace_ = workspaceDatabase_.ChangeCount();
    CmdUtils::SetAfterStepHandler([this] {
        SaveChangedWorkspace();
        GiveBackLayouts();
        GiveBackUnchangedImplementations();
    });
    for (const auto& service : model_.Services<IStartupShutdownService>()) service->Startup();
}

Session::~Session() {
    for (const auto& service : model_.Services<IStartupShutdownService>()) service->Shutdown();
    documents_.CloseAll();
    // The handler captures this session and must not outlive it.
    CmdUtils::SetAfterStepHandler({});
    WarnOnFailure(GetWorkspace().Save(WorkspaceFile()));

    CurrentEnvironment() = {};
    currentSession = nullptr;
}

void Session::SaveChangedWorkspace() {
    if (workspaceDatabase_.ChangeCount() == savedWorkspace_) return;
    // Noted even if the write fails, so a bad disk does not bring a warning at every step. The
    // next change or the shut-down tries again.
    savedWorkspace_ = workspaceDatabase_.ChangeCount();
    WarnOnFailure(GetWorkspace().Save(WorkspaceFile()));
}

Session& GetExecutionContextSession() {
    Assert(currentSession);
    return *currentSession;
}

}  // namespace host
