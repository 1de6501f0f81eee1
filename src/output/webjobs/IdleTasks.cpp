#include "output/webjobs/IdleTasks.h"

#include <set>

#include "api/ICorvaneServerModelFacade.h"
#include "api/StringKeys.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "host/core/ObjectModel.h"
#include "output/webjobs/JobFolders.h"

namespace corvane {
namespace {

using Facade = ICorvaneServerModelFacade;
using FolderGetter = PMString (Facade::*)();

constexpr uint32_t kPollMilliseconds = 3000;
constexpr uint32_t kHostBusy = IIdleTask::kMouseTracking | IIdleTask::kUserActive | IIdleTask::kInBackground |
                               IIdleTask::kModalDialogUp | IIdleTask::kMenuUp;

struct TaskTraits {
    const char* nameKey;
    const char* logTag;
    FolderGetter inbox;
    FolderGetter outFolder;
};

/// By JobKind.
constexpr TaskTraits kTasks[] = {
    {kCorvaneIdleTaskKey, "[WEB_SAVE]", &Facade::GetServerWebSaveFolder, &Facade::GetServerOrderFolder},
    {kCorvaneWebIdleTaskKey, "[WEB_OUT]", &Facade::GetServerWebOutputFolder, &Facade::GetServerOutputFolder},
};

const TaskTraits& TraitsOf(JobKind kind) {
    return kTasks[static_cast<size_t>(kind)];
}

IDFile PrepareFolder(FolderGetter get) {
    const PMString path = (*UtilsBoss::QueryUtils<Facade>().*get)();
    Global::EnsureFolder(path);
    return IDFile(path);
}

/// No heartbeat is better than an old one that passes for the latest.
void WriteJobAlive(const std::string& line) {
    const IDFile file = Global::Instance().GetJobAliveFile();
    if (!file.empty() && !FileUtils::WriteFile(file, line + "\r\n")) FileUtils::DeleteFile(file);
}

void WriteJobAliveTime() {
    const IDTime now = MakeCurrentIDTime();
    WriteJobAlive(Format("%d-%d-%d-%d-%d-%d", now.year, now.month, now.day, now.hour, now.minute, now.second));
}

void WriteJobAliveSleep() {
    WriteJobAlive("sleep");
}

/// Whatever stands under a ticket's name is looked at, to be refused if it is no plain file.
bool IsTicketOrLikeOne(const FolderEntry& entry) {
    return entry.kind != EntryKind::kFolder && HasTicketExtension(entry.file);
}

/// A job's line, with the ticket's name as it stands, which may be no text.
std::string JobLine(const IDFile& ticket, const std::string& what) {
    const std::string name = FileUtils::GetEntryName(ticket);
    return "[ERROR] JOBID:" + name.substr(0, name.rfind('.')) + " " + what;
}

/// The names of the folders in the inbox: a ticket is named after one.
std::set<std::string> FolderNames(const std::vector<FolderEntry>& entries) {
    std::set<std::string> names;
    for (const FolderEntry& entry : entries) {
        if (entry.kind == EntryKind::kFolder) names.insert(FileUtils::GetEntryName(entry.file));
    }
    return names;
}

/// A file beside a job folder of its name that is no ticket, such as "<job>.json": the job would wait for ever.
bool IsMisnamedTicket(const FolderEntry& entry, const std::set<std::string>& folders) {
    if (entry.kind == EntryKind::kFolder || HasTicketExtension(entry.file)) return false;
    const std::string name = FileUtils::GetEntryName(entry.file);
    return folders.contains(name.substr(0, name.rfind('.')));
}

/// Why the job folder is not taken now, from what stands under its name. The folder itself is opened without a link
/// whatever this says: it only chooses the words.
std::string FolderRefusal(const std::optional<FolderEntry>& entry, const Error& error) {
    if (!entry) return "the job folder is not there, and the ticket waits for it";
    if (entry->kind == EntryKind::kLink) return "the job folder is a symbolic link, and is refused";
    if (entry->kind != EntryKind::kFolder) return "the job folder is no folder, and the ticket waits for one";
    return Describe(error) + ", and the ticket waits";
}

}  // namespace

JobTask::JobTask(Boss& boss, JobKind kind)
    : CIdleTask(boss),
      kind_(kind),
      inbox_(PrepareFolder(TraitsOf(kind).inbox)),
      workFolder_(PrepareFolder(&Facade::GetServerWorkFolder)),
      outFolder_(PrepareFolder(TraitsOf(kind).outFolder)) {
    // A job that a kill cut short runs again whole, and leaves nothing that a later one could take for its own.
    if (const auto inbox = HeldFolder::Open(inbox_)) PutBackCutJobs(workFolder_, kind, *inbox);
}

const char* JobTask::TaskName() const {
    return TraitsOf(kind_).nameKey;
}

uint32_t JobTask::RunTask(uint32_t appFlags) {
    const bool keepsHeartbeat = kind_ == JobKind::kWebOut;
    if ((appFlags & kHostBusy) != 0) {
        if (keepsHeartbeat) Guarded(__func__, WriteJobAliveSleep);
        return kOnFlagChange;
    }
    if (!std::exchange(busy_, true)) {
        if (keepsHeartbeat) Guarded(__func__, WriteJobAliveTime);
        Guarded(__func__, [this] { ScanInbox(); });
        busy_ = false;
    }
    return kPollMilliseconds;
}

void JobTask::ScanInbox() {
    if (!Global::Instance().loggedIn || Global::Instance().pollingPaused) return;
    if (std::chrono::steady_clock::now() < waitsUntil_) return;
    const auto inbox = HeldFolder::Open(inbox_);
    if (!inbox) return;
    const std::vector<FolderEntry> entries = inbox->List();
    const std::set<std::string> folders = FolderNames(entries);
    SaidOfTickets said;
    size_t next = 0;
    // The tickets left wait for the next start.
    while (next < entries.size() && !IsStopRequested()) {
        if (LookAt(*inbox, entries[next++], folders, said) == JobEnd::kWaits) {
            // The next ones would only fail alike.
            WaitAfterFault();
            break;
        }
    }
    // What was said of the tickets that this scan did not reach holds until a scan does.
    for (; next < entries.size(); ++next) {
        if (const auto known = said_.find(entries[next].file); known != said_.end()) said.insert(*known);
    }
    said_ = std::move(said);
}

JobEnd JobTask::LookAt(const HeldFolder& inbox, const FolderEntry& entry, const std::set<std::string>& folders,
                       SaidOfTickets& said) {
    if (IsMisnamedTicket(entry, folders)) {
        SayOfTicket(
            said, entry,
            JobLine(entry.file,
                    "is no ticket, and is left alone: a ticket is named after its job folder and ends in \".txt\""));
    }
    if (!IsTicketOrLikeOne(entry)) return JobEnd::kRan;
    const auto drop = Examine(inbox, entry);
    if (!drop) {
        SayOfTicket(said, entry, JobLine(entry.file, Describe(drop.GetError())));
        return JobEnd::kRan;
    }
    if (kind_ == JobKind::kWebOut && drop->shop.empty()) {
        SayOfTicket(said, entry,
                    "[WEB_OUT] DBName is Empty: the first line of the ticket " + FileUtils::GetEntryName(entry.file) +
                        " names no shop, and the ticket waits until it does");
        return JobEnd::kRan;
    }
    const JobEnd end = TakeTicket(inbox, entry, *drop);
    if (end == JobEnd::kRan) wait_ = {};
    return end;
}

void JobTask::SayOfTicket(SaidOfTickets& said, const FolderEntry& ticket, const std::string& line) const {
    const Said now{ticket.identity, std::hash<std::string>{}(line)};
    if (const auto known = said_.find(ticket.file); known == said_.end() || known->second != now) {
        Log("%s\n", line.c_str());
    }
    said.insert_or_assign(ticket.file, now);
}

void JobTask::WaitAfterFault() {
    constexpr std::chrono::steady_clock::duration kLongestWait = std::chrono::minutes(10);
    wait_ = std::min(std::max<std::chrono::steady_clock::duration>(2 * wait_, std::chrono::seconds(3)), kLongestWait);
    waitsUntil_ = std::chrono::steady_clock::now() + wait_;
}

Result<JobTask::Drop> JobTask::Examine(const HeldFolder& inbox, const FolderEntry& ticket) const {
    if (ticket.kind == EntryKind::kLink) return Error{"the ticket is a symbolic link, and is refused"};
    if (ticket.kind != EntryKind::kFile) return Error{"the ticket is no plain file, and is refused"};
    if (const Status name = FileUtils::CheckFileName(ticket.file); !name)
        return name.GetError().At("the ticket is refused");
    const PMString id = FileUtils::GetBaseFileName(ticket.file);
    if (!IsPlainFileName(id)) return Error{"the ticket's name is not that of a job folder"};
    // The longest of the job's outputs.
    if (const Status name = FileUtils::CheckFileName(outFolder_.Child(id + ".indd")); !name) {
        return name.GetError().At("the ticket is refused, as its job's outputs would be");
    }
    auto opened = inbox.OpenFile(FileUtils::GetEntryName(ticket.file));
    if (!opened) return Error{"the ticket cannot be read now, and waits: " + Describe(opened.GetError())};
    // Taken without its folder, the ticket would be gone before its files came, and the order lost.
    auto folder = inbox.OpenFolder(id.GetUTF8String());
    if (!folder) return Error{FolderRefusal(inbox.Entry(id.GetUTF8String()), folder.GetError())};
    if (!inbox.MayWrite(id.GetUTF8String())) {
        return Error{"the job folder may not be written, so it cannot be taken out of the inbox, and the ticket waits"};
    }
    PMString shop = kind_ == JobKind::kWebOut ? ReadFirstLine(*opened) : PMString();
    return Drop{std::move(*opened), std::move(*folder), std::move(shop)};
}

JobEnd JobTask::TakeTicket(const HeldFolder& inbox, const FolderEntry& entry, const Drop& drop) const {
    const WebJob job{kind_, FileUtils::GetBaseFileName(entry.file), workFolder_, outFolder_};
    if (kind_ == JobKind::kWebOut) {
        Global::Instance().SetShopSubdomain(drop.shop);
        Global::Instance().BuildShopUrl();
    }

    const char* tag = TraitsOf(kind_).logTag;
    const std::string name = job.id.GetUTF8String();
    Log("%s %s start\n", tag, name.c_str());
    const Stopwatch stopwatch;
    // Nobody watches a job, so every warning on its way is an error of the job's: the print may not be what was
    // ordered. A folder of many entries that are refused, or a template of many items that are, costs a few lines.
    const WarningListener listener([&](const std::string& message) { job.LogError(message); }, "JOBID:" + name + " ");
    const Ticket ticket{FileUtils::GetEntryName(entry.file), drop.ticket.Identity()};
    const JobEnd end = TakeAndRunJob(job, inbox, ticket, drop.folder);
    Log("%s %s end ElapsedTime: %d ms \n\n", tag, name.c_str(), stopwatch.ElapsedMilliseconds());
    return end;
}

}  // namespace corvane
