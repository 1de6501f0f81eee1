#pragma once

#include <chrono>
#include <map>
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
        /// A WebOut ticket's first line. It waits while that is empty.
        PMString shop;
    };

    /// What was said of a ticket that is not taken, so that it is said again only when the ticket or the words change.
    struct Said {
        FileIdentity identity;
        size_t line;

        bool operator==(const Said&) const = default;
    };
    using SaidOfTickets = std::map<IDFile, Said>;

    void ScanInbox();
    /// Takes the entry's job, or says once why it waits. kWaits when the host's own folders could not take the job.
    JobEnd LookAt(const HeldFolder& inbox, const FolderEntry& entry, const std::set<std::string>& folders,
                  SaidOfTickets& said);
    /// Logs the line unless it was said of the ticket as it stands, and remembers it in `said`.
    void SayOfTicket(SaidOfTickets& said, const FolderEntry& ticket, const std::string& line) const;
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
    /// Of the tickets that the inbox lists, those that wait or are refused: as many as the scan's listing holds
    /// anyway, whatever comes and goes. Each is taken once it no longer waits.
    SaidOfTickets said_;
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
