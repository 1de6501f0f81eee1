#include "host/app/Session.h"

namespace host {
namespace {

Session* currentSession = nullptr;

IDFile WorkspaceFile() {
    return IDFile(R"(C:\workspace.json)");
}

/// Lost preferences are no reason to stop printing.
void WarnOnFailure(const Status& status) {
    if (!status) Warn(status.GetError().message);
}

}  // namespace

Session::Session(Environment environment, std::span<IPlugIn* const> plugIns) {
    currentSession = this;
    CurrentEnvironment() = std::move(environment);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);

    for (IPlugIn* plugIn : plugIns) plugIn->Register(model_);
    WarnOnFailure(workspaceDatabase_.New<Workspace>().Load(WorkspaceFile()));
    for (const auto& service : model_.Services<IStartupShutdownService>()) service->Startup();
}

Session::~Session() {
    for (const auto& service : model_.Services<IStartupShutdownService>()) service->Shutdown();
    documents_.CloseAll();
    WarnOnFailure(GetWorkspace().Save(WorkspaceFile()));

    CurrentEnvironment() = {};
    currentSession = nullptr;
}

Session& GetExecutionContextSession() {
    Assert(currentSession);
    return *currentSession;
}

}  // namespace host
