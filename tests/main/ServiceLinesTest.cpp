// The service's own lines: what keeps jobs from running is told once at start-up, and a ticket that waits is told
// once, not at every look at its inbox.

#include <chrono>
#include <csignal>
#include <thread>

#include "main/ShopTest.h"
#include "support/Process.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
using namespace std::chrono_literals;

class ServiceLines : public ShopTest {
protected:
    std::string SettingsFile() const { return (home_ / "Corvane/corvane_config.pref").SystemPath(); }
};

TEST_F(ServiceLines, WhatKeepsJobsFromRunningIsToldAtStartUpInTheLogAndOnStandardError) {
    static constexpr char kSettings[] = "Corvane/corvane_config.pref";
    const struct {
        const char* name;
        // Runs after a complete configuration has been written, so a case states only what it
        // takes away.
        std::function<void(const IDFile& home)> configure;
        /// Before and after the file that the line names.
        const char* before;
        // Relative to the case's home folder; the expected line holds its full path.
        const char* file;
        const char* after;
    } cases[] = {
        {"settings in the home folder itself",
         [](const IDFile& home) {
             // Both files leave Corvane for the home folder itself. The expected line still names
             // Corvane/config.pref, so settings one level too high count as absent.
             for (const char* name : {"config.pref", "corvane_config.pref"}) {
                 ASSERT_TRUE(FileUtils::MoveFile(home.Child(PMString("Corvane/") + name), home.Child(name)));
             }
         },
         "No login is configured in ", "Corvane/config.pref",
         ": jobs wait until there is one and the host starts again"},
        {"a login without settings", [](const IDFile& home) { FileUtils::DeleteFile(home.Child(kSettings)); }, "",
         kSettings,
         ": is missing or empty, so no folder is set and no job is taken; write the settings there and start the host "
         "again"},
        {"no site to post proofs to",
         [](const IDFile& home) {
             WriteConfiguration(home, {{"GlobalCorvaneUrl", ""}});
         },
         "", kSettings,
         ": GlobalCorvaneUrl: names no site, so no proof is posted; set it to the site's address, such as "
         "\"http://www.shop.example\", and start the host again"},
        {"no inbox for proofs",
         [this](const IDFile& home) {
             // The site is named here too, so that the empty inbox is the only thing left to warn
             // about.
             WriteConfiguration(home, {{"GlobalCorvaneUrl", service_.Url()}, {"CorvaneServer_WebOutput", ""}});
         },
         "", kSettings,
         ": CorvaneServer_WebOutput: names no folder, so no proof is taken; set it to a folder and start the host "
         "again"},
        {"no Work folder, which both kinds of job need",
         [this](const IDFile& home) {
             // Proofs and orders both need Work, yet one line is expected for the two, not one for
             // each.
             WriteConfiguration(home, {{"GlobalCorvaneUrl", service_.Url()}, {"CorvaneServer_Work", ""}});
         },
         "", kSettings,
         ": CorvaneServer_Work: names no folder, so no job runs; set it to a folder and start the host again"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        // A home for each case, not the fixture's: files that one case moves or deletes must not
        // be missing in the next.
        const TemporaryFolder home;
        WriteConfiguration(home.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
        expected.configure(home.Folder());

        const Outcome outcome = support::Run(HostCommand(home.Folder(), {"--once"}));
        const std::string line = expected.before + (home / expected.file).SystemPath() + expected.after;
        // A setting that keeps jobs from running is a warning, not a failure of the run.
        EXPECT_EQ(outcome.exitCode, 0);
        // Compared whole, so a second warning fails the case. The log below is only searched for
        // the line, since it holds other lines as well.
        EXPECT_EQ(HostReports(outcome.err), "warning: " + line + "\n");
        EXPECT_THAT(Shop(home.Folder()).Log(), Contains(line));
    }
}

TEST_F(ServiceLines, AJobsFaultIsOneLineThatNamesTheJobOnStandardErrorAsInTheLog) {
    // The faults name files below Work/.job, not below the inbox, because a job is read after its
    // folder has been moved there.
    const std::string jobs = (shop_ / "Work/.job/WebSave").SystemPath();
    const struct {
        const char* id;
        // "notes" stands where the job's JSON belongs and fails at its first character. "nodoc"
        // has a sound job file, but its card.indd holds "hello", so two lines are due: one for the
        // refused template and one for the open that fails at 'h'.
        JobFiles files;
        std::vector<std::string> lines;
    } cases[] = {
        {"notes",
         CardJob("notes"),
         {jobs + "/notes/job.txt: line 1, column 1: the job file is no valid JSON: it must start with '{' or '[', and "
                 "every .txt file of a job folder is read as a job file"}},
        {"nodoc",
         CardJob(Card().Json(), {{"card.indd", "hello"}}),
         {R"("card.indd" is no document, and takes no template's place)",
          "document open failed: " + jobs +
              "/nodoc/card.indd: parse error at line 1, column 1: syntax error while parsing value - invalid literal; "
              "last read: 'h'"}},
    };
    // Both jobs are dropped before the single run, so their lines share one log and one error
    // stream, and only the JOBID tells them apart.
    for (const auto& job : cases) shop_.Drop(Shop::kWebSave, job.id, job.files);
    const Outcome outcome = support::Run(HostCommand(home_.Folder(), {"--once"}));

    for (const auto& job : cases) {
        SCOPED_TRACE(job.id);
        std::vector<std::string> logged;
        std::string warned;
        // Each line is expected in two forms: for "nodoc", "[ERROR] JOBID:nodoc ..." in the log
        // and "warning: JOBID:nodoc ..." on standard error.
        for (const std::string& line : job.lines) {
            logged.push_back("[ERROR] JOBID:" + std::string(job.id) + " " + line);
            warned += "warning: JOBID:" + std::string(job.id) + " " + line + "\n";
        }
        EXPECT_EQ(ErrorsOf(job.id), logged);
        // The stream also carries the other job's warnings, hence a substring. As `warned` is one
        // string, a job's lines must follow each other without a gap.
        EXPECT_THAT(HostReports(outcome.err), HasSubstr(warned));
    }
}

TEST_F(ServiceLines, TheLogSaysWhereEachInboxIs) {
    RunHost();
    EXPECT_THAT(shop_.Log(), IsSupersetOf({"[WEB_SAVE] looks for tickets in " + (shop_ / "WebSave").SystemPath(),
                                           "[WEB_OUT] looks for tickets in " + (shop_ / "WebOutput").SystemPath()}));
}

TEST_F(ServiceLines, AProofWithoutASiteNamesTheSettingAndStaysInOutput) {
    // Takes back the site that the ShopTest constructor has set to the loopback service.
    WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", ""}});
    shop_.Drop(Shop::kWebOut, "proof");
    RunHost();

    // The whole list of errors is compared, not ErrorsOf("proof"), which would drop the second
    // line because it carries no JOBID.
    EXPECT_THAT(shop_.Errors(),
                ElementsAre("[ERROR] JOBID:proof CorvaneW3Client connection failed: /uploadPdf: " + SettingsFile() +
                                ": GlobalCorvaneUrl: names no site, so no proof is posted; set it to the site's "
                                "address, such as \"http://www.shop.example\", and start the host again",
                            "[ERROR] WebOut for json -> failed"));
    // The proof was made before the post failed, and the PDF is kept.
    EXPECT_THAT(shop_.List("Output"), ElementsAre("proof.pdf"));
    EXPECT_THAT(service_.Requests(), IsEmpty());
}

TEST_F(ServiceLines, ATicketThatWaitsIsToldOnceAndAgainWhenItChanges) {
    // The ticket's first line is a lone blank, so it names no shop.
    shop_.Drop(Shop::kWebOut, "noshop", CardJob(), " \n");
    shop_.Drop(Shop::kWebOut, "json");
    // The job folder "json" stays, but its ticket no longer ends in ".txt".
    ASSERT_TRUE(FileUtils::MoveFile(shop_ / "WebOutput/json.txt", shop_ / "WebOutput/json.json"));
    // A ticket whose job folder was never dropped.
    WriteFile(shop_ / "WebSave/early.txt", "");
    // Kept in sorted order, because `told` sorts what it finds and the two are compared element by
    // element.
    const std::vector<std::string> lines = {
        "[ERROR] JOBID:early the job folder is not there, and the ticket waits for it",
        "[ERROR] JOBID:json is no ticket, and is left alone: a ticket is named after its job folder and ends in "
        "\".txt\"",
        "[WEB_OUT] DBName is Empty: the first line of the ticket noshop.txt names no shop, and the ticket waits until "
        "it does",
    };
    // Keeps the log lines that equal one of `lines`, repeats included, so that a line told twice
    // raises the count.
    const auto told = [&] {
        std::vector<std::string> log = shop_.Log();
        std::erase_if(log, [&](const std::string& line) { return !std::ranges::count(lines, line); });
        std::ranges::sort(log);
        return log;
    };

    Process host(HostCommand(home_.Folder()));
    ASSERT_TRUE(Eventually([&] { return told().size() == lines.size(); }));
    // Two more looks at the inboxes, three seconds apart.
    std::this_thread::sleep_for(6500ms);
    EXPECT_EQ(told(), lines);

    // Still no shop, but other bytes than the first " \n". The change alone must bring the line
    // once more, which makes four lines in place of three.
    WriteFile(shop_ / "WebOutput/noshop.txt", "\r\n");
    EXPECT_TRUE(Eventually([&] { return told().size() == lines.size() + 1; }));
    host.Signal(SIGTERM);
    EXPECT_EQ(host.Wait().exitCode, 0);
    // Only the changed ticket is told again; the other two have been seen several times and stay
    // at one line each.
    EXPECT_THAT(told(), ElementsAre(lines[0], lines[1], lines[2], lines[2]));
    // No ticket was taken, so files and job folders are all still in the inbox.
    EXPECT_THAT(shop_.List("WebOutput"), ElementsAre("json", "json.json", "noshop", "noshop.txt"));
}

}  // namespace
