#pragma once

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
    void ScanInbox() const;
    void TakeTicket(const IDFile& ticket) const;

    JobKind kind_;
    IDFile inbox_;
    IDFile workFolder_;
    IDFile outFolder_;
    bool busy_ = false;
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
