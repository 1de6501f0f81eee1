#pragma once

#include <chrono>
#include <vector>

#include "host/core/Boss.h"

namespace host {

/// Work that the host calls whenever it has nothing else to do.
class IIdleTask : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IIDLETASK;

    /// What keeps an application busy. A headless host is never busy, and passes none.
    enum Flags : uint32_t {
        kMouseTracking = 0x02,
        kUserActive = 0x04,
        kInBackground = 0x08,
        kModalDialogUp = 0x10,
        kMenuUp = 0x20,
    };

    /// RunTask's answer for "call me again when the flags change".
    static constexpr uint32_t kOnFlagChange = 0xFFFFFFFE;

    /// Returns the milliseconds until the next call.
    virtual uint32_t RunTask(uint32_t appFlags) = 0;
    virtual void InstallTask(uint32_t delayMilliseconds) = 0;
    virtual void UninstallTask() = 0;
    /// A string key.
    virtual const char* TaskName() const = 0;
};

class CIdleTask : public CPMUnknown<IIdleTask> {
public:
    using CPMUnknown::CPMUnknown;

    void InstallTask(uint32_t delayMilliseconds) final;
    void UninstallTask() final;
};

/// The installed tasks and when each is due. Its owner does the sleeping.
class IdleLoop {
public:
    using Clock = std::chrono::steady_clock;

    void Install(IIdleTask& task, uint32_t delayMilliseconds);
    void Uninstall(const IIdleTask& task);

    /// Runs every task one time, due or not, in the order of installation.
    void RunAll();
    /// Runs the task that has been due longest, if there is one.
    void RunNext();
    /// How long the owner may sleep before RunNext has something to do.
    Clock::duration TimeUntilNext() const;

private:
    struct Entry {
        InterfacePtr<IIdleTask> task;
        Clock::time_point due;
    };

    void Run(const InterfacePtr<IIdleTask>& task);
    Entry* Find(const IIdleTask& task);

    std::vector<Entry> entries_;
};

}  // namespace host
