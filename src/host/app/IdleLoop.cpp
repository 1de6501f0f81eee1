/*
 * Keeps the installed tasks with their due times for an owner that sleeps for TimeUntilNext and
 * then calls RunNext. What a task returns from a run sets when it is due again. Tasks reach the
 * loop through the current session, so one must exist when they install or uninstall themselves.
 */
#include "host/app/IdleLoop.h"

#include <algorithm>

#include "host/app/Session.h"

namespace host {
namespace {

constexpr std::chrono::hours kLongestSleep{1};

IdleLoop::Clock::time_point DueAfter(uint32_t milliseconds) {
    // Such a task never comes due, so only RunAll calls it. Taken as a plain delay, the value
    // would mean a run after some 49 days.
    if (milliseconds == IIdleTask::kOnFlagChange) return IdleLoop::Clock::time_point::max();
    return IdleLoop::Clock::now() + std::chrono::milliseconds(milliseconds);
}

}  // namespace

void CIdleTask::InstallTask(uint32_t delayMilliseconds) {
    GetExecutionContextSession().GetIdleLoop().Install(*this, delayMilliseconds);
}

void CIdleTask::UninstallTask() {
    GetExecutionContextSession().GetIdleLoop().Uninstall(*this);
}

void IdleLoop::Install(IIdleTask& task, uint32_t delayMilliseconds) {
    // Keeps one entry per task: installing again replaces the due time and moves the task to the
    // end.
    Uninstall(task);
    entries_.push_back({InterfacePtr(&task), DueAfter(delayMilliseconds)});
}

void IdleLoop::Uninstall(const IIdleTask& task) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.task.get() == &task; });
}

void IdleLoop::RunAll() {
    // Copies here and below, because a task may install and uninstall tasks.
    for (const Entry& entry : std::vector(entries_)) {
        // Skips a task that an earlier one in this round has uninstalled. One installed during the
        // round waits for the next.
        if (Find(*entry.task)) Run(entry.task);
    }
}

void IdleLoop::RunNext() {
    // Also covers an empty list, for which the wait is an hour, so min_element below always has an
    // entry to find.
    if (TimeUntilNext() > Clock::duration::zero()) return;
    Run(InterfacePtr(std::ranges::min_element(entries_, {}, &Entry::due)->task));
}

IdleLoop::Clock::duration IdleLoop::TimeUntilNext() const {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = now + kLongestSleep;
    for (const Entry& entry : entries_) next = std::min(next, entry.due);
    return std::max(next, now) - now;
}

void IdleLoop::Run(const InterfacePtr<IIdleTask>& task) {
    // The task runs before its entry is looked up, because it may uninstall itself or make the
    // vector move its entries. The delay counts from the end of the run.
    const Clock::time_point due = DueAfter(task->RunTask(0));
    if (Entry* entry = Find(*task)) entry->due = due;
}

IdleLoop::Entry* IdleLoop::Find(const IIdleTask& task) {
    const auto found = std::ranges::find(entries_, &task, [](const Entry& entry) { return entry.task.get(); });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace host
