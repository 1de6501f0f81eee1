// Spoils the first write of a WebSave job, then the second, and so on until the job runs through.

#include <csignal>
#include <filesystem>
#include <random>

#include "main/FaultyDisk.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;

constexpr const char* kOutputs[] = {"Order/a.indd", "Order/a.jpg", "Order/a.pdf", "Order/a.txt", "Done/a.txt"};
constexpr char kDoneCopy[] = "Done/a.txt";

/// Digests by path, of the outputs that are there.
using Outputs = std::map<std::string, size_t>;

/// It does not compress, so the PDF and the document take more than one write.
std::string NoisyPicture() {
    // The generator starts from its default seed, so each call gives the same noise and digests of
    // separate runs can be compared.
    Bitmap bitmap = SolidBitmap({0, 0, 0}, 230, 230);
    std::ranges::generate(bitmap.pixels, [random = std::minstd_rand()]() mutable { return random() >> 8; });
    return Png(bitmap);
}

/// The parameter is the number of records.
class Faults : public TestWithParam<int32_t> {
protected:
    // Makes the two results that a spoiled run may leave behind. The ordered job runs first, then
    // another under the same name "a", whose files are kept byte for byte so that they can be put
    // back before each run.
    void SetUp() override {
        WriteConfiguration(home_.Folder());
        ordered_ = OutputsOf(job_);
        // The last record's page: index 0 for one record, 2 for three.
        EXPECT_THAT(Pdf(shop_ / "Order/a.pdf").Text(GetParam() - 1), HasSubstr("Ordered"));

        std::filesystem::remove_all((shop_ / "Work").SystemPath());
        earlier_ = OutputsOf(CardJob(Card{.name = "Earlier"}.Json()));
        for (const char* path : kOutputs) earlierFiles_[path] = ReadFile(shop_ / path);
        ASSERT_THAT(shop_.Errors(), IsEmpty());
    }

    // Static, because it fills job_ before SetUp runs; GetParam is static too.
    static JobFiles OrderedJob() {
        const Card card{.name = "Ordered", .photo = "noise.png"};
        const std::string json = GetParam() == 1 ? card.Json() : CardsJson(std::vector(GetParam(), card));
        return {{"job.txt", json}, {"card.indd", Example("card/card.indd")}, {"noise.png", NoisyPicture()}};
    }

    Outputs OutputsOf(const JobFiles& job) {
        shop_.Drop(Shop::kWebSave, "a", job);
        OutputOf(HostCommand(home_.Folder(), {"--once"}));
        return PresentOutputs();
    }

    // An output that isn't there is left out of the map, so comparing two maps also compares which
    // files exist.
    Outputs PresentOutputs() const {
        Outputs outputs;
        for (const char* path : kOutputs) {
            auto bytes = FileUtils::ReadFile(shop_ / path);
            if (!bytes) continue;
            // All that differs between two runs of one job.
            if (const size_t id = bytes->rfind("/ID ["); id != std::string::npos) {
                // Cuts from the last "/ID [" up to its closing bracket, which itself stays.
                bytes->erase(id, bytes->find(']', id) - id);
            }
            // std::hash is only sure to repeat within one process, which is enough here, as the
            // digests are never stored.
            outputs[path] = std::hash<std::string>()(*bytes);
        }
        return outputs;
    }

    /// Drops the job into a shop that holds nothing but the results of an earlier job of its name.
    void DropOverEarlierRun() {
        for (const char* folder : {"Server", "Corvane/Log"}) std::filesystem::remove_all((home_ / folder).SystemPath());
        for (const auto& [path, bytes] : earlierFiles_) WriteFile(shop_ / path, bytes);
        shop_.Drop(Shop::kWebSave, "a", job_);
    }

    Outcome RunHost(const std::string& kind, int32_t at, const IDFile& folder, const CommandLine& arguments) const {
        return support::Run(OnFaultyDisk(HostCommand(home_.Folder(), arguments), kind, at, folder));
    }

    /// Calls `check(outcome)` after each run that met its fault.
    void SpoilEachWrite(const std::string& kind, const std::string& folder,
                        const std::function<void(const Outcome&)>& check) {
        std::string reports;
        for (int32_t at = 1; !HasFailure(); ++at) {
            DropOverEarlierRun();
            const Outcome outcome = RunHost(kind, at, home_ / folder, {"--once"});
            if (HostReports(outcome.err).empty()) break;

            SCOPED_TRACE("write " + std::to_string(at) + ":\n" + outcome.err);
            reports += outcome.err;
            // Checked before `check`, which may run the host again and so mend what the fault
            // left.
            ExpectOnlyWholeOutputs();
            check(outcome);
            // Checked after `check`, since a killed host can't clean up after itself and its
            // hidden files may stay until the next run.
            EXPECT_THAT(HiddenFiles(), IsEmpty());
        }
        if (HasFailure()) return;

        // This looks at the last run, the one without a fault.
        EXPECT_EQ(PresentOutputs(), ordered_);
        // No output was written in a way that the library does not see.
        for (const char* call : {"open", "write", "close"}) {
            EXPECT_THAT(reports, ContainsRegex("fault: " + std::string(call) + " [^\n]*/Order/"));
        }
        for (const char* path : kOutputs) {
            // Each output must have been spoiled at its rename as well, which shows that it is
            // written under another name first.
            EXPECT_THAT(reports, ContainsRegex("fault: rename [^\n]*/" + std::string(path)));
        }
    }

    void ExpectOnlyWholeOutputs() const {
        const Outputs outputs = PresentOutputs();
        for (const auto& [path, digest] : outputs) {
            // A file that is cut short or mixed has neither digest, so it fails here.
            EXPECT_THAT(digest, AnyOf(ordered_.at(path), earlier_.at(path))) << path;
        }
        if (outputs.contains(kDoneCopy)) {
            EXPECT_THAT(outputs, AnyOf(ordered_, earlier_));
        }
    }

    std::vector<std::string> HiddenFiles() const {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home_.Folder().SystemPath())) {
            if (entry.path().filename().string().starts_with('.')) paths.push_back(entry.path());
        }
        return paths;
    }

    bool IsDone() const { return PresentOutputs() == ordered_; }

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    JobFiles job_ = OrderedJob();
    JobFiles earlierFiles_;
    Outputs ordered_;
    Outputs earlier_;
};

// [^\n]* keeps the match within one line, so the job, the path and the reason must stand together.
constexpr char kJobMetFullDisk[] = "\\[ERROR\\] JOBID:a [^\n]*/Server/[^\n]*No space left on device";

TEST_P(Faults, OneFailedWriteCostsAtMostTheJobAndTheLogSaysWhich) {
    SpoilEachWrite("once", ".", [&](const Outcome& outcome) {
        EXPECT_EQ(outcome.exitCode, 0);
        // A fault in the Log or Job folder may not harm the job. Any other must stop it and be
        // logged with its number, so exactly one of the two holds after each run.
        const bool inLogOrHeartbeat =
            Value(LinesStartingWith(outcome.err, {"fault: "}), ContainsRegex("^fault: [^\n]*/(Log|Job)/"));
        EXPECT_EQ(IsDone(), inLogOrHeartbeat);
        EXPECT_EQ(Value(ReadLog(home_.Folder()), ContainsRegex(kJobMetFullDisk)), !inLogOrHeartbeat);
    });
}

TEST_P(Faults, OnADiskThatStaysFullStandardErrorStandsInForTheLog) {
    SpoilEachWrite("lasting", ".", [&](const Outcome& outcome) {
        EXPECT_EQ(outcome.exitCode, 0);
        // Either the job is done or standard error names it, not both and not neither.
        EXPECT_NE(IsDone(), Value(outcome.err, ContainsRegex(kJobMetFullDisk)));
    });
}

TEST_P(Faults, AfterAKillTheJobRunsAgainWholeAndTheNextOneRuns) {
    SpoilEachWrite("kill", "Server", [&](const Outcome& outcome) {
        // A process ended by a signal is reported as 128 plus the signal's number, here 128 + 9 =
        // 137.
        EXPECT_EQ(outcome.exitCode, 128 + SIGKILL);
        shop_.Drop(Shop::kWebSave, "next", CardJob(Card{.name = "Next"}.Json()));
        // This run is without faults and finds both the interrupted job and the new one.
        OutputOf(HostCommand(home_.Folder(), {"--once"}));

        ExpectOnlyWholeOutputs();
        EXPECT_TRUE(IsDone());
        EXPECT_THAT(shop_.Errors(), Not(Contains(StartsWith("[ERROR] JOBID:a "))));
        EXPECT_THAT(ReadFile(shop_ / "Done/next.txt"), HasSubstr("Next"));
        EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
    });
}

TEST_P(Faults, AskedToStopInMidExportTheHostFinishesTheJob) {
    DropOverEarlierRun();
    // Without --once the host would go on waiting for jobs, so its exit comes from the signal,
    // sent at the second write in Order.
    const Outcome outcome = RunHost("terminate", 2, shop_ / "Order", {});

    // The pattern has to match the whole report, so there is exactly one fault and it is a write.
    EXPECT_THAT(HostReports(outcome.err), MatchesRegex("fault: write [^\n]*\n"));
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(IsDone());
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
}

// One record and three, so that both the single card and the list of cards are spoiled.
INSTANTIATE_TEST_SUITE_P(Records, Faults, Values(1, 3), PrintToStringParamName());

}  // namespace
