/*
 * Starts the host with a sample plug-in that offers idle tasks, and checks which of them the
 * startup service installs and what it logs. The sample tasks stand in for the real ones and only
 * record that they ran. Each start needs the plug-in registered, the configuration written and
 * Global reset before Restart, since the service reads them as the session begins.
 */
#include <regex>

#include "CorvaneModel/StartupShutdown.h"
#include "api/CorvaneID.h"
#include "foundation/Global.h"
#include "support/PlugInTest.h"
#include "support/SamplePlugIn.h"

namespace corvane {
namespace {

using namespace support;

using StartupService = HostTest;

/// The tasks' lines, without those that tell where their inboxes are.
std::string TasksLog(const IDFile& home) {
    // The inbox paths lie under the test's home folder and differ from run to run, so those lines
    // cannot be part of a fixed expectation.
    static const std::regex kInboxes(R"(\[WEB_[A-Z]+\] looks for tickets in [^\r]*\r\n)");
    return std::regex_replace(WithoutTimeStamps(ReadLog(home)), kInboxes, "");
}

TEST_F(StartupService, InstallsWebOutOnlyAfterWebSave) {
    constexpr PMIID kWebSave = IID_ICORVANEWEBSAVEIDLETASK;
    constexpr PMIID kWebOut = IID_ICORVANEWEBOUTIDLETASK;
    // WebOut offered alone is not installed and logs nothing. In the last case it is offered
    // first, yet WebSave must still be installed, run and shut down before it.
    const struct {
        std::vector<PMIID> offered;
        std::vector<PMIID> installed;
        const char* log;
    } cases[] = {
        {{kWebOut}, {}, ""},
        {{kWebSave}, {kWebSave}, "[WEB_SAVE] Startup\r\n[WEB_SAVE] Shutdown\n\r\n"},
        {{kWebOut, kWebSave},
         {kWebSave, kWebOut},
         "[WEB_SAVE] Startup\r\n[WEB_OUT] Startup\r\n[WEB_SAVE] Shutdown\n\r\n[WEB_OUT] Shutdown\n\r\n"},
    };
    WriteConfiguration(home_.Folder());
    for (const auto& expected : cases) {
        SamplePlugIn plugIn([&](ObjectModel& model) {
            AddImplementation<CorvaneStartupShutdown>(model, kCorvaneStartupShutdownBoss);
            for (const PMIID iid : expected.offered) AddImplementation<SampleTask>(model, kSessionBoss, iid);
        });
        plugIns_ = {&plugIn};
        Global::Reset();
        Restart();
        EXPECT_TRUE(Global::Instance().loggedIn);

        std::vector<PMIID> ran;
        for (const PMIID iid : expected.offered) {
            // Set after the start, for the task objects exist only once the session does.
            // Returning kOnFlagChange asks for no further run by time.
            Query<SampleTask>(&GetSession().GetBoss(), iid)->run = [&ran, iid] {
                ran.push_back(iid);
                return IIdleTask::kOnFlagChange;
            };
        }
        // One turn more than the two tasks that can be installed, so a task that ran twice would
        // show in the list.
        for (int turn = 0; turn < 3; ++turn) GetSession().GetIdleLoop().RunNext();
        // Ending the session writes the Shutdown lines, so it comes before the log is read, and
        // before the plug-in of this round is destroyed.
        session_.reset();

        EXPECT_EQ(ran, expected.installed);
        EXPECT_EQ(TasksLog(home_.Folder()), expected.log);
        // The next case compares the whole log, which must therefore start empty.
        for (const IDFile& file : FileUtils::ListFiles(home_ / "Corvane/Log")) FileUtils::DeleteFile(file);
    }
}

TEST_F(StartupService, WithoutALoginSaysThatJobsWait) {
    SamplePlugIn plugIn([&](ObjectModel& model) {
        AddImplementation<CorvaneStartupShutdown>(model, kCorvaneStartupShutdownBoss);
        AddImplementation<SampleTask>(model, kSessionBoss, IID_ICORVANEWEBSAVEIDLETASK);
    });
    plugIns_ = {&plugIn};
    // The empty last argument leaves out the login, while the rest of the configuration is valid.
    WriteConfiguration(home_.Folder(), {}, "");
    Global::Reset();
    Restart();

    EXPECT_FALSE(Global::Instance().loggedIn);
    EXPECT_THAT(ReadLog(home_.Folder()),
                testing::HasSubstr("No login is configured in " + (home_ / "Corvane/config.pref").SystemPath() +
                                   ": jobs wait until there is one and the host starts again\r\n"));
}

}  // namespace
}  // namespace corvane
