#pragma once

#include <chrono>
#include <optional>
#include <set>

#include "host/app/IdleLoop.h"
#include "output/webjobs/JobFolders.h"

namespace corvane {

/// Watches an inbox. The web site drops a job's folder there and then, beside it, the ticket "<folder's name>.txt".
class JobTask : public CIdleTask {
public:
    JobTask(Boss& boss, JobKind kind);

    uint32_t RunTask(uint32_t appFlags) final;
    const char* TaskName() const final;

private:
    /// A ticket and its job folder, both held open.
    struct Drop {
        FileReader ticket;
        HeldFolder folder;
    };

    void ScanInbox();
    JobEnd TakeTicket(const HeldFolder& inbox, const FolderEntry& entry, const Drop& drop) const;
    /// The ticket and its folder; or why the ticket is not taken now, so that its job touches nothing that is not its
    /// own, and finds all that is.
    Result<Drop> Examine(const HeldFolder& inbox, const FolderEntry& ticket) const;
    /// After a job that could not be taken or written: the inbox waits a while, and then longer, as long as that lasts.
    void WaitAfterFault();

    JobKind kind_;
    IDFile inbox_;
    IDFile workFolder_;
    IDFile outFolder_;
    bool busy_ = false;
    /// Refused tickets that are still there. Each is logged once, and taken once it is no longer refused.
    std::set<IDFile> refused_;
    std::chrono::steady_clock::duration wait_{};
    std::chrono::steady_clock::time_point waitsUntil_{};
};

class CorvaneIdleWebSaveTask final : public JobTask {
public:
    explicit CorvaneIdleWebSaveTask(Boss& boss) : JobTask(boss, JobKind::kWebSave) {}
};

/// Its tickets name the shop, and it keeps the heartbeat file.
class CorvaneIdleWebOutTask final : public JobTask {
public:
    explicit CorvaneIdleWebOutTask(Boss& boss) : JobTask(boss, JobKind::kWebOut) {}
};

}  // namespace corvane
