#pragma once

#include <optional>
#include <set>

#include "host/app/IdleLoop.h"
#include "output/webjobs/WebJob.h"

namespace corvane {

/// Watches an inbox. The web site drops a job's folder there and then, beside it, the ticket "<folder's name>.txt".
class JobTask : public CIdleTask {
public:
    JobTask(Boss& boss, JobKind kind);

    uint32_t RunTask(uint32_t appFlags) final;
    const char* TaskName() const final;

private:
    void ScanInbox();
    void TakeTicket(const IDFile& ticket) const;
    /// Why the ticket is not taken, if it is not: so that its job touches nothing that is not its own, and finds all
    /// that is.
    std::optional<std::string> Refusal(const FolderEntry& ticket) const;

    JobKind kind_;
    IDFile inbox_;
    IDFile workFolder_;
    IDFile outFolder_;
    bool busy_ = false;
    /// Refused tickets that are still there. Each is logged once, and taken once it is no longer refused.
    std::set<IDFile> refused_;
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
