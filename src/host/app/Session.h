#pragma once

#include <span>

#include "host/app/Documents.h"
#include "host/app/IdleLoop.h"
#include "host/app/PlugIn.h"
#include "host/app/Selection.h"
#include "host/app/Workspace.h"
#include "host/core/Environment.h"

namespace host {

/// One run of the host, from start-up to shut-down. There is one at a time, and all its work is done on one thread.
class Session {
public:
    /// Registers the plug-ins, loads the workspace and calls the start-up services. From then on, each step that
    /// changes the workspace saves it, so that a crash loses none of the preferences.
    Session(Environment environment, std::span<IPlugIn* const> plugIns);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    /// Calls the shut-down services, closes the documents without saving them, and saves the workspace.
    ~Session();

    /// Carries what the boss tables add to kSessionBoss.
    Boss& GetBoss() { return model_.SharedBoss(kSessionBoss); }
    Workspace& GetWorkspace() { return workspaceDatabase_.GetRoot().Get<Workspace>(); }
    IdleLoop& GetIdleLoop() { return idleLoop_; }
    Documents& GetDocuments() { return documents_; }
    Selection& GetSelection() { return selection_; }

    /// A start-up service that cannot work here ends the run before it begins: its owner stops at once, and says why.
    void Refuse(Error reason) { refusal_ = std::move(reason); }
    const Status& Refusal() const { return refusal_; }

private:
    void SaveChangedWorkspace();

    ObjectModel model_;
    IDataBase workspaceDatabase_;
    /// The workspace database's ChangeCount when its file was last written.
    uint64_t savedWorkspace_ = 0;
    IdleLoop idleLoop_;
    Selection selection_;
    Documents documents_{selection_};
    Status refusal_;
};

Session& GetExecutionContextSession();

}  // namespace host
