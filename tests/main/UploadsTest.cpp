// A print service that stalls, floods or goes elsewhere costs the job its upload, and nothing more.

#include <chrono>
#include <csignal>
#include <filesystem>

#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Process.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Far more than the host needs for a job, far less than an answer held whole.
constexpr int64_t kMostMemory = 400'000'000;
// Two and a half times kMostMemory, so a host that kept the whole answer could not stay under that
// limit.
constexpr size_t kFlood = 1'000'000'000;

class Uploads : public Test {
protected:
    // The members are declared in the order they need each other: shop_ takes home_'s folder, and
    // service_ is constructed before this body asks for its URL.
    Uploads() { WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}}); }

    void DropJobs(const std::vector<std::string>& ids) const {
        for (const std::string& id : ids) shop_.Drop(Shop::kWebOut, id);
    }

    /// Once the first upload has arrived, the service answers every later one.
    void AnswerLaterUploads() {
        // Without this wait the answer could change before the first job arrives, and no upload
        // would meet the stall.
        EXPECT_TRUE(Eventually([&] { return !service_.Requests().empty(); }));
        service_.Answer("/uploadPdf", "ok");
    }

    // The service's requests add up over the runs of a test, so a job that was sent twice would
    // show twice here.
    std::vector<std::string> UploadedJobs() const {
        std::vector<std::string> ids;
        for (const ServiceRequest& request : service_.Requests()) ids.push_back(request.Part("jobId").content);
        return ids;
    }

    /// In a shop that has nothing else to show, neither in the log nor in Output.
    Outcome RunOneJob() const {
        // The cases share one shop. An a.pdf that a refused upload left in Output, or its lines in
        // the log, would otherwise count against the next case.
        std::filesystem::remove_all((home_ / "Corvane/Log").SystemPath());
        std::filesystem::remove_all((shop_ / "Output").SystemPath());
        DropJobs({"a"});
        return support::Run(HostCommand(home_.Folder(), {"--once"}), Measure::kResources);
    }

    /// Whatever the service does, the host ends well, at little cost and without a word on standard output.
    static void ExpectBounded(const Outcome& outcome) {
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_EQ(outcome.out, "");
        EXPECT_LT(outcome.peakMemoryBytes, kMostMemory);
    }

    std::string Failure(const std::string& id, const std::string& reason) const {
        return "[ERROR] JOBID:" + id + " CorvaneW3Client connection failed: " + service_.Url("/uploadPdf") + ": " +
               reason;
    }

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(Uploads, AStalledUploadFailsAfterHalfAMinuteAndTheNextJobIsUploaded) {
    service_.Trickle("/uploadPdf");
    DropJobs({"a", "b"});
    const auto started = Clock::now();
    // Process lets the host run beside the test, which has to change the service's answer while
    // job a is still stalled.
    Process host(HostCommand(home_.Folder(), {"--once"}), Measure::kResources);
    AnswerLaterUploads();
    ExpectBounded(host.Wait());
    EXPECT_LT(Clock::now() - started, 90s);
    EXPECT_THAT(
        shop_.Errors(),
        ElementsAre(Failure("a", "Operation too slow. Less than 1024 bytes/sec transferred the last 30 seconds"),
                    "[ERROR] WebOut for json -> failed"));
    EXPECT_THAT(UploadedJobs(), ElementsAre("a", "b"));
    EXPECT_THAT(shop_.List("Output"), ElementsAre("a.pdf"));
    // A failed upload does not put the job back: it leaves the inbox, and its PDF in Output is
    // what remains.
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
}

class Stop : public Uploads, public WithParamInterface<int> {};

TEST_P(Stop, EndsAHangingUploadAndLeavesTheLaterJobsForTheNextStart) {
    service_.Hang("/uploadPdf");
    DropJobs({"a", "b", "c"});
    Process host(HostCommand(home_.Folder()));
    // The signal has to meet an upload under way. An earlier one could end the host before job a
    // had sent anything.
    ASSERT_TRUE(Eventually([&] { return !service_.Requests().empty(); }));
    const auto signalled = Clock::now();
    host.Signal(GetParam());
    const Outcome outcome = host.Wait();

    EXPECT_EQ(outcome.exitCode, 0);
    // Well below the 30 seconds after which a slow upload fails by itself, so it is the signal
    // that ends this one.
    EXPECT_LT(Clock::now() - signalled, 10s);
    EXPECT_THAT(shop_.Errors(),
                ElementsAre(Failure("a", "the host was asked to stop"), "[ERROR] WebOut for json -> failed"));
    EXPECT_THAT(shop_.List("Output"), ElementsAre("a.pdf"));
    EXPECT_THAT(shop_.List("WebOutput"), ElementsAre("b", "b.txt", "c", "c.txt"));

    service_.Answer("/uploadPdf", "ok");
    EXPECT_EQ(support::Run(HostCommand(home_.Folder(), {"--once"})).exitCode, 0);
    // Job a appears once, from the first run: its PDF stays in Output, and the next start does not
    // send it again.
    EXPECT_THAT(UploadedJobs(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(shop_.List("Output"), ElementsAre("a.pdf"));
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Signals, Stop, Values(SIGINT, SIGTERM), [](const TestParamInfo<int>& signal) {
    return signal.param == SIGINT ? "Interrupt" : "Terminate";
});

TEST_F(Uploads, AnAnswerCostsLittleMemoryAndOnlyItsHttpCodeCounts) {
    const std::string refused =
        "[ERROR] JOBID:a the upload to " + service_.Url("/uploadPdf") + " was refused with HTTP ";
    constexpr char kFailed[] = "[ERROR] WebOut for json -> failed";
    // Before a run, play sets how the service behaves; afterwards errors is all that the log may
    // report and kept all that Output may hold. The first case is a success, so it leaves neither.
    const struct {
        std::function<void()> play;
        std::vector<std::string> errors;
        std::vector<std::string> kept;
    } cases[] = {
        {[&] { service_.Flood("/uploadPdf", kFlood); }, {}, {}},
        {[&] { service_.Flood("/uploadPdf", kFlood, 500); }, {refused + "500", kFailed}, {"a.pdf"}},
        {[&] { service_.Redirect("/uploadPdf", service_.Url("/elsewhere")); }, {refused + "302", kFailed}, {"a.pdf"}},
    };
    // The target would accept the upload, so a host that followed the redirect would report no
    // error and leave a second path among the requests.
    service_.Answer("/elsewhere", "ok");
    for (const auto& [play, errors, kept] : cases) {
        play();
        ExpectBounded(RunOneJob());
        EXPECT_THAT(shop_.Errors(), ElementsAreArray(errors));
        EXPECT_THAT(shop_.List("Output"), ElementsAreArray(kept));
    }
    EXPECT_THAT(service_.Requests(), Each(Field(&ServiceRequest::path, "/uploadPdf")));
}

}  // namespace
