#include "host/core/Commands.h"

#include <exception>

#include "host/core/Environment.h"
#include "host/core/ObjectModel.h"

namespace host {

PMString ErrorUtils::PMGetErrorString(ErrorCode code) {
    for (const auto& service : ObjectModel::Current().Services<IErrorStringService>()) {
        if (service->HasUserErrorString(code)) return service->GetUserErrorString(code);
    }
    return "error " + Decimal(code);
}

CommandSequence::CommandSequence() : exceptionsAtStart_(std::uncaught_exceptions()) {
    Journal::Current().Begin();
}

CommandSequence::~CommandSequence() {
    if (std::uncaught_exceptions() > exceptionsAtStart_) Journal::Current().RollBack();
    Journal::Current().End();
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

    const ErrorCode result = ErrorUtils::PMGetGlobalErrorCode();
    if (result != kSuccess) {
        Warn((Translated(command.CreateName()) + ": " + ErrorUtils::PMGetErrorString(result)).GetUTF8String());
    }
    return result;
}

}  // namespace host
