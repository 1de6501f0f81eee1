/*
 * Runs commands and groups changes into steps of the journal. A sequence opens a journal level
 * when made and closes it when destroyed, rolling back first if an exception is passing. Commands
 * and sequences both finish through EndStep, which calls the handler only at journal depth 0.
 */
#include "host/core/Commands.h"

#include <exception>

#include "host/core/Environment.h"
#include "host/core/ObjectModel.h"

namespace host {
namespace {

std::function<void()>& AfterStepHandler() {
    static std::function<void()> handler;
    return handler;
}

void EndStep() {
    if (Journal::Current().Depth() == 0 && AfterStepHandler()) AfterStepHandler()();
}

}  // namespace

PMString ErrorUtils::PMGetErrorString(ErrorCode code) {
    for (const auto& service : ObjectModel::Current().Services<IErrorStringService>()) {
        if (service->HasUserErrorString(code)) return service->GetUserErrorString(code);
    }
    return "error " + Decimal(code);
}

// Exceptions already in flight are counted here, so a sequence opened by a destructor during
// unwinding, with a count of 1, rolls back only if its own end sees 2 or more.
CommandSequence::CommandSequence() : exceptionsAtStart_(std::uncaught_exceptions()) {
    Journal::Current().Begin();
}

CommandSequence::~CommandSequence() {
    // What an exception rolls back is as it was at the end of the step before.
    const bool unwinding = std::uncaught_exceptions() > exceptionsAtStart_;
    if (unwinding) Journal::Current().RollBack();
    Journal::Current().End();
    if (!unwinding) EndStep();
}

void AbortableCmdSeq::RollBack() {
    Assert(Journal::Current().Depth() == depth_);
    Journal::Current().RollBack();
}

InterfacePtr<ICommand> CmdUtils::CreateCommand(ClassID commandBoss) {
    auto command = CreateObject<ICommand>(commandBoss);
    Assert(command.get());
    return command;
}

ErrorCode CmdUtils::ProcessCommand(ICommand& command) {
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    command.Do();
    if (ErrorUtils::PMGetGlobalErrorCode() == kSuccess) command.DoNotify();

    // Read again after DoNotify, so that an error set while observers are told is reported and
    // returned like one from Do.
    const ErrorCode result = ErrorUtils::PMGetGlobalErrorCode();
    if (result != kSuccess) {
        Warn((Translated(command.CreateName()) + ": " + ErrorUtils::PMGetErrorString(result)).GetUTF8String());
    }
    EndStep();
    return result;
}

void CmdUtils::SetAfterStepHandler(std::function<void()> handler) {
    AfterStepHandler() = std::move(handler);
}

}  // namespace host
