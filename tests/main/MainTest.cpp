/*
 * Runs the built host as a child process on a temporary home folder and judges it by its exit
 * code, its output and the lines it reports on standard error. The fixture writes the settings
 * before a test body starts. The tests then build a command for that home and run it to its end
 * or, for signals, keep it running until a folder shows that it is up. The last test needs no home
 * and reads the module's symbols instead.
 */
#include <csignal>

#include "support/PlugInTest.h"
#include "support/Process.h"

namespace {

using namespace host;
using namespace support;
using testing::HasSubstr;
using testing::MatchesRegex;

class Executable : public testing::Test {
protected:
    Executable() { WriteConfiguration(home_.Folder()); }

    TemporaryFolder home_;
};

TEST_F(Executable, FindsItsModuleAndMakesTheConfiguredFolders) {
    const Outcome outcome = support::Run(HostCommand(home_.Folder(), {"--once"}));

    EXPECT_EQ(outcome.exitCode, 0);
    // Joined, so that a stray line on either stream fails the one comparison.
    EXPECT_EQ(outcome.out + HostReports(outcome.err), "");
    for (const char* folder :
         {"Corvane/Log", "Corvane/Label", "Corvane/Calendar", "Corvane/Recovery", "Corvane/Order/MakerIcon",
          "Corvane/Order/TemplateDownload", "Server/Job", "Server/Template", "Server/Work", "Server/WebOutput",
          "Server/WebSave", "Server/Output", "Server/Order", "Server/Done"}) {
        EXPECT_TRUE(FileUtils::IsDirectory(home_ / folder)) << folder;
    }
}

TEST_F(Executable, ShutsDownCleanlyOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The host makes this folder at start-up, so its return tells that this round's host is
        // up. Left from the SIGINT round, it would end the wait below before the SIGTERM host had
        // started.
        ASSERT_TRUE(FileUtils::DeleteFolder(home_ / "Server/Done"));
        Process process(HostCommand(home_.Folder()));
        ASSERT_TRUE(Eventually([&] { return FileUtils::IsDirectory(home_ / "Server/Done"); }));

        process.Signal(signal);
        const Outcome outcome = process.Wait();
        EXPECT_EQ(outcome.exitCode, 0) << signal;
        EXPECT_EQ(HostReports(outcome.err), "");
    }
}

TEST_F(Executable, RefusesABadHomeOrModuleInOneLine) {
    const IDFile text = WriteFile(home_ / "text.so", "not a module");
    const auto withModule = [&](const std::string& path) {
        return HostCommand(home_.Folder(), {"--once", "--plugin", path});
    };
    const struct {
        CommandLine command;
        const char* words;
    } cases[] = {
        {HostCommand(home_ / "missing", {"--once"}), "missing: no such home folder"},
        {HostCommand(text, {"--once"}), "text.so: no such home folder"},
        {withModule((home_ / "missing.so").SystemPath()), "missing.so: no such plug-in"},
        {withModule(text.SystemPath()), "text.so"},
        {withModule(BINARY_FOLDER "/libhost.so"), "not a plug-in"},
    };
    for (const auto& [command, words] : cases) {
        const Outcome outcome = support::Run(command);
        EXPECT_EQ(outcome.exitCode, 1) << words;
        // The pattern must match the whole text and its middle spans no line break, so a second
        // line fails.
        EXPECT_THAT(HostReports(outcome.err), MatchesRegex("corvane-host: [^\n]*\n"));
        EXPECT_THAT(outcome.err, HasSubstr(words));
    }
}

TEST_F(Executable, AnswersHelpAndVersionAndNothingElse) {
    EXPECT_THAT(OutputOf(HostCommand(home_.Folder(), {"--help"})), HasSubstr("--plugin FILE"));
    EXPECT_THAT(OutputOf(HostCommand(home_.Folder(), {"--version"})), MatchesRegex("corvane-host [0-9.]+\n"));
    EXPECT_NE(support::Run(HostCommand(home_.Folder(), {"export"})).exitCode, 0);
    // A run with `--once` makes this folder, so its absence shows that none of the three commands
    // got that far.
    EXPECT_FALSE(FileUtils::IsDirectory(home_ / "Server"));
}

TEST(Module, ExportsOnlyGetPlugIn) {
    // nm prints one symbol a line, so a further export breaks the exact match.
    EXPECT_EQ(OutputOf({"nm", "--dynamic", "--defined-only", "--just-symbols", BINARY_FOLDER "/CorvaneModel.so"}),
              "GetPlugIn\n");
}

}  // namespace
