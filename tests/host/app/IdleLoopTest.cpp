/*
 * Checks in which order the session's idle loop runs its tasks and how long it says it can sleep.
 * Tasks from Install append their letters to one shared string, which thus records the order of
 * turns.
 */
#include "host/app/IdleLoop.h"
#include "support/HostTest.h"
#include "support/SamplePlugIn.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using support::SampleTask;

constexpr ClassID kTaskBoss{0x900};
constexpr PMIID kTaskIID{0x900};

support::SamplePlugIn taskPlugIn([](ObjectModel& model) {
    support::AddImplementation<SampleTask>(model, kTaskBoss, kTaskIID);
});

class IdleTasks : public support::HostTest {
protected:
    IdleTasks() : HostTest({&taskPlugIn}) {}

    /// The task adds its letter to `runs_` and asks for `interval`. The loop alone keeps it alive.
    SampleTask& Install(char letter, uint32_t delay, uint32_t interval) {
        const auto task = CreateObject<SampleTask>(kTaskBoss, kTaskIID);
        task->run = [this, letter, interval] {
            runs_ += letter;
            return interval;
        };
        task->InstallTask(delay);
        return *task;
    }

    IdleLoop& loop_ = GetSession().GetIdleLoop();
    std::string runs_;
};

TEST_F(IdleTasks, RunWhenDueAndSayHowLongToSleep) {
    Install('a', 0, 60'000);
    Install('b', 0, IIdleTask::kOnFlagChange);
    Install('c', 120'000, 120'000);
    EXPECT_EQ(loop_.TimeUntilNext(), 0s);

    // Five turns give two runs: 'a' then waits 60 s, 'b' waits for a flag change and 'c' is not
    // due for 120 s.
    for (int turn = 0; turn < 5; ++turn) loop_.RunNext();
    EXPECT_EQ(runs_, "ab");
    EXPECT_TRUE(loop_.TimeUntilNext() > 30s && loop_.TimeUntilNext() <= 60s);

    // RunAll does not ask what is due, so "abc" joins the earlier "ab".
    loop_.RunAll();
    EXPECT_EQ(runs_, "ababc");
}

TEST_F(IdleTasks, TakeTurnsWhenAlwaysDue) {
    Install('a', 0, 0);
    Install('b', 0, 0);
    // An interval of 0 makes a task due again at once, so the one that has just run must go behind
    // the other.
    for (int turn = 0; turn < 4; ++turn) loop_.RunNext();
    EXPECT_EQ(runs_, "abab");
}

TEST_F(IdleTasks, MayUninstallThemselvesAndEachOther) {
    SampleTask& first = Install('a', 0, 0);
    SampleTask& second = Install('b', 0, 0);
    // Replaces the function set by Install. The 0 returned must not put the task back after it has
    // uninstalled itself, and 'b' must lose the turn it was due.
    first.run = [&] {
        first.UninstallTask();
        second.UninstallTask();
        return 0u;
    };

    loop_.RunAll();
    loop_.RunNext();
    EXPECT_EQ(runs_, "");
    EXPECT_GT(loop_.TimeUntilNext(), 60s);
}

}  // namespace
}  // namespace host
