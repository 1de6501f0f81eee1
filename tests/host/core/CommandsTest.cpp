/*
 * Runs one command object twice, first to fail and then to succeed, and checks the returned code,
 * the notifications and the warning. The command fails by setting the global error code from Do
 * when it has no items.
 */
#include "host/core/Commands.h"
#include "support/HostTest.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

constexpr ClassID kFoldCommandBoss{0x901};
constexpr ErrorCode kNothingToFold = 0x902;

class FoldCommand final : public Command {
public:
    using Command::Command;

    void Do() override {
        if (GetItemList().empty()) ErrorUtils::PMSetGlobalErrorCode(kNothingToFold);
    }
    void DoNotify() override { ++notifications; }
    PMString CreateName() const override { return "kFoldKey"; }

    int notifications = 0;
};

support::SamplePlugIn foldPlugIn([](ObjectModel& model) {
    support::AddImplementation<FoldCommand>(model, kFoldCommandBoss, PMIID{0x901});
    model.AddInterface({kFoldCommandBoss, IID_ICOMMAND, ImplementationID{0x901}});
    model.AddTranslation("kFoldKey", "Fold");
});

class Commands : public support::HostTest {
protected:
    Commands() : HostTest({&foldPlugIn}) {}
};

TEST_F(Commands, ReportTheirOwnOutcomeAndNotifyOnlyOfSuccess) {
    const auto command = CmdUtils::CreateCommand(kFoldCommandBoss);
    // Another interface of the same command object, so the count read here is that of the instance
    // being processed.
    const auto fold = Query<FoldCommand>(command.get());

    EXPECT_EQ(CmdUtils::ProcessCommand(*command), kNothingToFold);
    EXPECT_EQ(fold->notifications, 0);

    command->SetItemList({GetSession().GetWorkspace().GetUIDRef()});
    // The error code of the first run must not cling to the second.
    EXPECT_EQ(CmdUtils::ProcessCommand(*command), kSuccess);
    EXPECT_EQ(fold->notifications, 1);
    // 0x902 is 2306 in decimal, and "Fold" is the plug-in's translation of the name key. The
    // successful run adds no warning.
    EXPECT_THAT(warnings_, testing::ElementsAre("Fold: error 2306"));
}

}  // namespace
}  // namespace host
