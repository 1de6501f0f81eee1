#pragma once

#include <functional>

#include "host/core/Database.h"

namespace host {

/// A change that a plug-in adds to the host. Its targets are its item list; its data sits in other interfaces of its
/// boss. It fails by setting the global error code.
class ICommand : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMMAND;

    virtual void SetItemList(UIDList items) = 0;
    virtual const UIDList& GetItemList() const = 0;

    virtual void Do() = 0;
    /// Tells observers, after a Do that succeeded.
    virtual void DoNotify() = 0;
    /// A string key.
    virtual PMString CreateName() const = 0;
};

class Command : public CPMUnknown<ICommand> {
public:
    using CPMUnknown::CPMUnknown;

    void SetItemList(UIDList items) final { items_ = std::move(items); }
    const UIDList& GetItemList() const final { return items_; }
    void DoNotify() override {}

private:
    UIDList items_;
};

/// Gives a plug-in's error codes their words.
class IErrorStringService : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IERRORSTRINGSERVICE;

    virtual bool HasUserErrorString(ErrorCode code) const = 0;
    virtual PMString GetUserErrorString(ErrorCode code) const = 0;
};

namespace ErrorUtils {

/// The words of the service that knows the code, or else its number.
PMString PMGetErrorString(ErrorCode code);

}  // namespace ErrorUtils

/// Makes the changes within its scope one step: if an exception leaves the scope, none of them has happened.
/// Sequences nest, and end in the reverse order of their beginning.
class [[nodiscard]] CommandSequence {
public:
    CommandSequence();
    CommandSequence(const CommandSequence&) = delete;
    CommandSequence& operator=(const CommandSequence&) = delete;
    ~CommandSequence();

private:
    int exceptionsAtStart_;
};

/// A sequence that its owner can also take back.
class [[nodiscard]] AbortableCmdSeq : public CommandSequence {
public:
    /// Undoes every change since the sequence began, in host objects and plug-in data alike. It must be the innermost
    /// sequence. It stays open, and can be rolled back again.
    void RollBack();

private:
    size_t depth_ = Journal::Current().Depth();
};

namespace CmdUtils {

/// The boss class must be a command's.
InterfacePtr<ICommand> CreateCommand(ClassID commandBoss);
/// Clears the global error code, runs the command and returns the code that it left.
ErrorCode ProcessCommand(ICommand& command);

/// Called at the end of each step, once its changes can no longer be rolled back: after a command outside any
/// sequence, and when the outermost sequence ends without an exception. An empty handler calls nothing.
void SetAfterStepHandler(std::function<void()> handler);

}  // namespace CmdUtils
}  // namespace host
