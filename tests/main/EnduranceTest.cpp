// A long day's jobs through one process.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/Helpers.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
using corvane::Format;

// 400 jobs in a sanitized build, which runs slower.
constexpr int32_t kJobs = kSanitized ? 400 : 2000;
constexpr int32_t kWarmUpJobs = kJobs / 5;
/// Odd and no multiple of 5, so that the sample holds every kind of job.
constexpr int32_t kSampleStep = 67;
// Spread over the 1600 jobs between the two measurements, this allows about 1.3 KiB a job, so a
// larger steady leak fails the test.
constexpr int64_t kMaxGrowthKiB = 2048;

/// Every job has its own names, codes and picture, in files that are named as in all the others.
struct Job {
    int32_t number;

    // Four digits for every job, as in "0007". ErrorsByJob relies on this fixed length to cut the
    // number out of a log line.
    std::string Id() const { return Format("%04d", number); }
    bool IsOrder() const { return number % 2 == 0; }
    const char* Inbox() const { return IsOrder() ? Shop::kWebSave : Shop::kWebOut; }
    // A multiple of 3 has two to four records: job 0 has 2, job 6 has 3, job 12 has 4 and job 18
    // has 2 again.
    int32_t Records() const { return number % 3 == 0 ? 2 + number / 6 % 3 : 1; }
    /// One in ten, of both kinds.
    bool IsBad() const { return number % 20 == 4 || number % 20 == 15; }

    // Width and height are remainder and quotient of the same division, so no two jobs share a
    // size. Job 100 has a picture of 18 by 10, and finding that size in a PDF shows whose picture
    // it holds.
    int32_t PhotoWidth() const { return 8 + number % 45; }
    int32_t PhotoHeight() const { return 8 + number / 45; }
    // The casts wrap at 256: job 10 has 370 - 256 = 114 for red and 110 for green.
    Pixel PhotoColor() const { return {static_cast<uint8_t>(number * 37), static_cast<uint8_t>(number * 11), 128}; }

    Card Record(int32_t index) const {
        return {.name = Format("직원 %d-%d", number, index),
                .photo = "photo.png",
                .qr = Format("https://a.example/%d/%d", number, index)};
    }

    std::vector<Card> Cards() const {
        std::vector<Card> cards;
        cards.reserve(Records());
        for (int32_t index = 0; index < Records(); ++index) cards.push_back(Record(index));
        return cards;
    }

    /// Beside the job file.
    JobFiles OtherFiles() const {
        return {{"card.indd", Example("card/card.indd")},
                {"photo.png", Png(SolidBitmap(PhotoColor(), PhotoWidth(), PhotoHeight()))}};
    }

    JobFiles Files() const {
        JobFiles files = OtherFiles();
        // One record is written as a plain card, several as a list, so both forms of job file are
        // used.
        files["job.txt"] = Records() == 1 ? Record(0).Json() : CardsJson(Cards());
        return files;
    }
};

// Bad jobs 4, 15, 24 and 35 give 0, 1, 2 and 3 here, so the flaws come up in turn.
const Flaw& FlawOf(const Job& job) {
    return kFlaws[job.number / 10 % kFlaws.size()];
}

struct Usage {
    int64_t residentKiB = 0;
    // Starts at the maximum because UsageOf takes the minimum of what it counts.
    int64_t openFiles = INT64_MAX;
};

// Reads /proc, so the process must still be running. If no VmRSS is found, residentKiB stays 0,
// which the test refuses before it compares.
Usage UsageOf(const Process& process) {
    const std::string folder = "/proc/" + std::to_string(process.Id());
    Usage usage;
    std::ifstream status(folder + "/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> usage.residentKiB;
    }
    // The log and the heartbeat are open for a moment now and then.
    for (int32_t look = 0; look < 200; ++look) {
        const std::filesystem::directory_iterator files(folder + "/fd");
        // The lowest of 200 counts leaves out files that are open only briefly, while a leaked one
        // is in every count.
        usage.openFiles = std::min<int64_t>(usage.openFiles, std::distance(files, {}));
    }
    return usage;
}

void ExpectRight(const Job& job, const IDFile& file) {
    SCOPED_TRACE("job " + job.Id());
    const std::string bytes = ReadFile(file);
    // The space after the number keeps a width of 18 from matching 180.
    EXPECT_TRUE(bytes.find(Format("/Width %d ", job.PhotoWidth())) != std::string::npos &&
                bytes.find(Format("/Height %d ", job.PhotoHeight())) != std::string::npos);
    // Looking at everything is kept for the multiples of kSampleStep; the other jobs are checked
    // by their text.
    ExpectCards(file, job.Cards(), std::vector(job.Records(), job.PhotoColor()),
                job.number % kSampleStep == 0 ? Look::kEverything : Look::kText);
}

class Endurance : public Test {
protected:
    Endurance() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
    }

    // Drops jobs from first up to but not including end, then waits until both inboxes are empty.
    // A failed wait returns from this method alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void RunJobs(int32_t first, int32_t end) {
        for (Job job{first}; job.number < end; ++job.number) {
            shop_.Drop(job.Inbox(), job.Id(),
                       job.IsBad() ? FlawOf(job).spoil(job.Cards(), job.OtherFiles()) : job.Files());
        }
        // Either inbox may go first, so the wait is for any progress.
        for (size_t left = Waiting(); left > 0; left = Waiting()) {
            // Each round waits anew for the count to fall, so a long batch isn't held to the limit
            // of a single wait.
            ASSERT_TRUE(Eventually([&] { return Waiting() < left; }));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    size_t Waiting() const { return shop_.List(Shop::kWebSave).size() + shop_.List(Shop::kWebOut).size(); }

    std::map<std::string, std::string> ErrorsByJob() const {
        constexpr std::string_view kMark = "[ERROR] JOBID:";
        std::map<std::string, std::string> errors;
        std::istringstream log(ReadLog(home_.Folder()));
        for (std::string line; std::getline(log, line);) {
            if (const size_t at = line.find(kMark); at != std::string::npos) {
                // Lines of the same job are joined, so a job with several errors keeps them all
                // under its number.
                errors[line.substr(at + kMark.size(), Job().Id().size())] += line;
            }
        }
        return errors;
    }

    void ExpectEveryJobRightOrLogged() {
        std::map<std::string, std::string> errors = ErrorsByJob(), uploads;
        for (const ServiceRequest& request : service_.Requests()) {
            // emplace refuses a number that is there already, so a proof that was uploaded twice
            // fails here.
            EXPECT_TRUE(uploads.emplace(request.Part("jobId").content, request.Part("requestFile").content).second);
        }
        for (Job job{0}; job.number < kJobs && !HasFailure(); ++job.number) {
            if (job.IsBad()) {
                // Indexing the map gives an empty string for a job without errors, so a bad job
                // that left no trace in the log fails too.
                EXPECT_THAT(errors[job.Id()], HasSubstr(FlawOf(job).words)) << job.Id();
                continue;
            }
            EXPECT_EQ(errors[job.Id()], "");
            if (job.IsOrder()) {
                EXPECT_THAT(ReadFile(shop_ / ("Done/" + job.Id() + ".txt")), HasSubstr(job.Record(0).name));
            }
            // Orders leave their PDF in the shop. Proofs exist only as uploads, so each is written
            // to the same file in turn, and a missing upload becomes an empty file that fails the
            // checks.
            ExpectRight(job, job.IsOrder() ? shop_ / ("Order/" + job.Id() + ".pdf")
                                           : WriteFile(home_ / "uploaded.pdf", uploads[job.Id()]));
        }
    }

    // Declared before the shop, which is built in this folder.
    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(Endurance, EveryJobIsRightOrLoggedAndTheProcessDoesNotGrow) {
    Process host(HostCommand(home_.Folder()));
    ASSERT_NO_FATAL_FAILURE(RunJobs(0, kWarmUpJobs));
    // Measured after a fifth of the jobs, so that what the process sets up once and keeps doesn't
    // count as growth.
    const Usage warm = UsageOf(host);
    ASSERT_NO_FATAL_FAILURE(RunJobs(kWarmUpJobs, kJobs));
    const Usage last = UsageOf(host);
    host.Signal(SIGTERM);
    const Outcome outcome = host.Wait();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;

    ExpectEveryJobRightOrLogged();
    // These two names are shared by all jobs, so what is left in Work can't pile up with their
    // number.
    EXPECT_THAT(shop_.List("Work"), IsSubsetOf({"card.indd", "photo.png"}));
    EXPECT_THAT(shop_.List("Output"), IsEmpty());

    std::cout << "After " << kWarmUpJobs << " and " << kJobs << " jobs: " << warm.residentKiB << " and "
              << last.residentKiB << " KiB resident, " << warm.openFiles << " and " << last.openFiles
              << " open files\n";
    EXPECT_EQ(last.openFiles, warm.openFiles);
    // A sanitizer's own bookkeeping and the freed memory that it holds back would swamp the limit.
    if (kSanitized) return;
    ASSERT_GT(warm.residentKiB, 0);
    EXPECT_LT(last.residentKiB - warm.residentKiB, kMaxGrowthKiB);
}

}  // namespace
