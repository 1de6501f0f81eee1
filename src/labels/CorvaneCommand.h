#pragma once

#include "api/Host.h"
#include "foundation/Guard.h"
#include "host/core/Commands.h"

namespace corvane {

/// The base of the plug-in's commands. Each carries its new value in the same interface that it changes on its items.
class CorvaneCommand : public Command {
public:
    using Command::Command;

    void Do() final {
        ErrorUtils::PMSetGlobalErrorCode(Guarded(__func__, kFailure, [this] { return Apply(); }));
    }

private:
    virtual ErrorCode Apply() = 0;
};

/// Creates a command, lets `fill` put the new value into its `Data` interface, and runs it on the items.
template <class Data, class Fill>
ErrorCode RunCommand(ClassID commandBoss, UIDList items, Fill fill, PMIID iid = Data::kDefaultIID) {
    const auto command = CmdUtils::CreateCommand(commandBoss);
    command->SetItemList(std::move(items));
    fill(*Query<Data>(command.get(), iid));
    return CmdUtils::ProcessCommand(*command);
}

}  // namespace corvane
