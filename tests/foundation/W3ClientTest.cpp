#include <chrono>

#include "foundation/W3Client.h"
#include "host/core/Limits.h"
#include "support/HostTest.h"
#include "support/PrintService.h"

namespace corvane {
namespace {

using namespace CorvaneW3Client;
using namespace support;
using enum W3RequestStatus;
using testing::ElementsAre;
using testing::FieldsAre;

class W3Client : public testing::Test {
protected:
    ~W3Client() override {
        CurrentEnvironment().stopRequested = Environment().stopRequested;
        LongestTransfer() = std::chrono::seconds(limits::kMaxTransferSeconds);
    }

    /// A post and a download into the file, each of which must fail without a trace.
    std::vector<std::function<W3Result()>> TransfersThatFail(const IDFile& file) {
        return {[this] { return PostSubmitOnly(url_, answer_); }, [this, file] { return DownloadFile(url_, file); }};
    }

    TemporaryFolder folder_;
    PrintService service_;
    const PMString url_ = service_.Url("/api");
    PMString answer_;
};

TEST_F(W3Client, SendsEachFormAndKnowsWhichNeedAReply) {
    const std::string bytes("%PDF\0\r\n--", 9);
    const IDFile pdf = WriteFile(folder_ / "명함.pdf", bytes);
    const IDFile small = WriteFile(folder_ / "t.jpg", "small");
    const IDFile large = WriteFile(folder_ / "p.jpg", "large");
    const auto expect = [&](W3Result result, W3RequestStatus status, std::vector<FormPart> form) {
        form.push_back({"submit", "send"});
        EXPECT_EQ(service_.Requests().back().form, form);
        EXPECT_EQ(result.status, status) << form.front().name;
        EXPECT_EQ(result.IsAccepted(), status == kCompleted);
    };
    service_.Answer("/api", "");

    expect(PostHostKeyPassword(url_, "k", "비밀", answer_), kEmptyReply, {{"hostkey", "k"}, {"password", "비밀"}});
    expect(PostCodeHostKeyIdx(url_, "g", "k", "7", answer_), kEmptyReply,
           {{"gcode", "g"}, {"hostkey", "k"}, {"idx", "7"}});
    expect(PostCodeHostKeySearch(url_, "g", "k", "{}", answer_), kEmptyReply,
           {{"gcode", "g"}, {"hostkey", "k"}, {"search", "{}"}});
    expect(PostTemplateRegistration(url_, "g", "k", "{}", pdf, small, large, answer_), kEmptyReply,
           {{"gcode", "g"},
            {"hostkey", "k"},
            {"templateinfo", "{}"},
            {"realfile", bytes, "명함.pdf"},
            {"thumbnailfile", "small", "t.jpg"},
            {"previewfile", "large", "p.jpg"}});
    expect(PostSubmitOnly(url_, answer_), kEmptyReply, {});
    expect(PostSubmitOnlyPrint(url_, answer_), kCompleted, {});
    expect(PostField(url_, "kind", "paper", answer_), kCompleted, {{"kind", "paper"}});
    expect(PostOrderFile(url_, pdf, true, answer_), kCompleted, {{"Cart", "Y"}, {"requestFile", bytes, "명함.pdf"}});
    expect(PostOrderFile(url_, pdf, false, answer_), kCompleted, {{"Cart", "N"}, {"requestFile", bytes, "명함.pdf"}});
    expect(PostShortUrlRequest(url_, "u", "9", pdf, answer_), kCompleted,
           {{"userName", "u"}, {"goodId", "9"}, {"requestFile1", bytes, "명함.pdf"}});
    expect(PostJobPdf(url_, "j", pdf, answer_), kCompleted,
           {{"jobId", "j"}, {"type", "pdf"}, {"requestFile", bytes, "명함.pdf"}});
    EXPECT_EQ(answer_, "");
}

TEST_F(W3Client, AppendsEveryCompletedReplyButAcceptsOnly2xx) {
    for (const auto& [code, accepted] : {std::pair(200, true), {201, true}, {302, false}, {404, false}, {500, false}}) {
        service_.Answer("/api", std::string("접수\0cut", 10), code);
        answer_ = "kept ";
        const W3Result result = PostSubmitOnly(url_, answer_);
        EXPECT_THAT(result, FieldsAre(kCompleted, code, ""));
        EXPECT_EQ(result.IsAccepted(), accepted) << code;
        EXPECT_EQ(answer_, "kept 접수");
    }
}

TEST_F(W3Client, AppendsNothingAfterAFailedTransfer) {
    EXPECT_EQ(PostJobPdf(url_, "j", folder_ / "missing.pdf", answer_).status, kTransferFailed);
    EXPECT_TRUE(service_.Requests().empty());

    service_.BreakOff("/api", "half");
    EXPECT_EQ(PostSubmitOnly(url_, answer_).status, kTransferFailed);
    EXPECT_THAT(PostSubmitOnly(PrintService::UnreachableUrl(), answer_),
                FieldsAre(kTransferFailed, 0, testing::StartsWith("Failed to connect to 127.0.0.1 port 1")));
    EXPECT_EQ(answer_, "");
}

TEST_F(W3Client, KeepsTheStartOfAFloodAndOnlyTheNamedPostsEchoIt) {
    const IDFile pdf = WriteFile(folder_ / "a.pdf", "%PDF");
    const struct {
        std::function<W3Result(PMString&)> post;
        bool echoes;
    } cases[] = {
        {[&](PMString& answer) { return PostSubmitOnly(url_, answer); }, false},
        {[&](PMString& answer) { return PostJobPdf(url_, "j", pdf, answer); }, false},
        {[&](PMString& answer) { return PostSubmitOnlyPrint(url_, answer); }, true},
        {[&](PMString& answer) { return PostField(url_, "kind", "paper", answer); }, true},
        {[&](PMString& answer) { return PostOrderFile(url_, pdf, true, answer); }, true},
        {[&](PMString& answer) { return PostShortUrlRequest(url_, "u", "9", pdf, answer); }, true},
    };
    // The limit cuts the last of them, which is then left out whole.
    constexpr size_t kCharacters = limits::kMaxAnswerBytes / 3;
    service_.Flood("/api", limits::kMaxAnswerBytes + 5'000'000);
    for (const auto& [post, echoes] : cases) {
        PMString answer;
        testing::internal::CaptureStdout();
        const W3Result result = post(answer);
        const std::string echoed = testing::internal::GetCapturedStdout();

        EXPECT_TRUE(result.IsAccepted());
        EXPECT_EQ(answer.Length(), kCharacters);
        EXPECT_EQ(answer.GetUTF8String().substr(answer.GetUTF8String().size() - 3), "한");
        EXPECT_EQ(echoed.size(), echoes ? kCharacters * 3 + 1 : 0);
    }
}

TEST_F(W3Client, AStopEndsATransferAtOnceAndKeepsTheFile) {
    const IDFile file = WriteFile(folder_ / "card.indd", "old");
    service_.Hang("/api");
    CurrentEnvironment().stopRequested = [&] { return !service_.Requests().empty(); };
    for (const auto& transfer : TransfersThatFail(file)) {
        const auto started = std::chrono::steady_clock::now();
        const W3Result result = transfer();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_THAT(result, FieldsAre(kTransferFailed, 0, "the host was asked to stop"));
    }
    EXPECT_EQ(answer_, "");
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(W3Client, ATransferThatKeepsMovingStillEndsAtTheLongestTimeAndKeepsTheFile) {
    const IDFile file = WriteFile(folder_ / "card.indd", "old");
    service_.Trickle("/api", 4096);  // four times the stall floor
    LongestTransfer() = std::chrono::seconds(2);
    // Should the limit not end them, a stop does, so that the test ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    CurrentEnvironment().stopRequested = [deadline] { return std::chrono::steady_clock::now() > deadline; };
    for (const auto& transfer : TransfersThatFail(file)) {
        EXPECT_THAT(transfer(), FieldsAre(kTransferFailed, 0, testing::StartsWith("Operation timed out after 2")));
    }
    EXPECT_EQ(answer_, "");
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(W3Client, UploadsALargeFileWithoutAskingFirst) {
    const std::string bytes(3'000'000, 'x');
    PostJobPdf(url_, "j", WriteFile(folder_ / "large.pdf", bytes), answer_);

    const ServiceRequest request = service_.Requests().at(0);
    EXPECT_TRUE(request.Part("requestFile").content == bytes);
    EXPECT_FALSE(request.headers.contains("Expect"));
    EXPECT_EQ(request.headers.at("User-Agent"), "corvanemodel");
}

TEST_F(W3Client, ReportsAJsonPostByItsHttpCode) {
    service_.Answer("/ok", "stored");
    service_.Answer("/empty", "");
    const struct {
        std::string url;
        int32_t result;
        const char* answer;
    } cases[] = {
        {service_.Url("/ok"), 0, "stored"},
        {service_.Url("/empty"), 0, "No response data!"},
        {service_.Url("/unknown"), 404, "404 Not Found"},
        {PrintService::UnreachableUrl(), -1, "Connect failed!"},
    };
    for (const auto& [url, result, expected] : cases) {
        PMString answer;
        EXPECT_EQ(PostJson(url, "{}", answer), result);
        EXPECT_EQ(answer, expected);
    }
    EXPECT_EQ(service_.Requests().at(0).Part("jsonTxt").content, "{}");
}

TEST_F(W3Client, ReplacesAFileOnlyByACompleteDownload) {
    const TemporaryFolder elsewhere;
    const IDFile file = WriteFile(folder_ / "card.indd", "old");
    service_.BreakOff("/broken", "half");
    for (const std::string& url : {service_.Url("/unknown"), service_.Url("/broken"), PrintService::UnreachableUrl(),
                                   "file://" + WriteFile(elsewhere / "secret", "secret").SystemPath()}) {
        EXPECT_EQ(DownloadFile(url, file).status, kTransferFailed) << url;
        EXPECT_EQ(ReadFile(file), "old");
    }
    EXPECT_THAT(FileUtils::ListFiles(folder_.Folder()), ElementsAre(file));

    service_.Answer("/api", std::string("new\0bytes", 9));
    EXPECT_EQ(DownloadFile(url_, folder_ / "missing/card.indd").status, kNotStarted);
    EXPECT_TRUE(DownloadFile(url_, file).IsAccepted());
    EXPECT_EQ(ReadFile(file), std::string("new\0bytes", 9));
}

}  // namespace
}  // namespace corvane
