/*
 * Runs the host as a program of its own on jobs dropped into a temporary shop, and judges it by
 * what it leaves behind: PDFs, pictures, descriptions, log lines and uploads. A WebSave job ends
 * as an order on disk, while a WebOut job ends at the print service and leaves its PDF only when
 * the upload fails. A test first drops its jobs, then runs the host, and only then reads the
 * folders, since most runs use "--once" and are over when the call returns. Configuration, shop
 * and service belong to one test and start afresh for the next.
 */
#include <csignal>
#include <functional>

#include <nlohmann/json.hpp>

#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;

class WebJobs : public Test {
protected:
    WebJobs() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
    }

    void RunHost() { EXPECT_EQ(support::Run(HostCommand(home_.Folder(), {"--once"})).exitCode, 0); }

    // Each call writes the same file again, so a test has to finish with one upload before it asks
    // for the next.
    IDFile Uploaded(size_t index) {
        return WriteFile(home_ / "uploaded.pdf", service_.Requests().at(index).Part("requestFile").content);
    }

    /// The log between the job's first and last lines.
    std::vector<std::string> LogOf(const std::string& tagAndId) const {
        const std::vector<std::string> log = shop_.Log();
        const auto first = std::ranges::find(log, tagAndId + " start");
        // If either line is missing this search ends at the end of the log, and the caller gets
        // the whole log, which a failed expectation then prints. Otherwise both marker lines are
        // left out.
        const auto last = std::find(first, log.end(), tagAndId + " end ElapsedTime: N ms ");
        return last == log.end() ? log : std::vector(first + 1, last);
    }

    /// Three cards with a name, a code and a photo of their own: red, green and blue.
    void DropTeam(const char* inbox) {
        JobFiles photos;
        // The photo's name is the key under which the job carries the file, so it must be the name
        // that the card's record gives.
        for (size_t i = 0; i < kTeam.size(); ++i) photos[kTeam[i].photo] = Png(SolidBitmap(ColorOf(i)));
        shop_.Drop(inbox, "team", CardJob(CardsJson(kTeam), photos));
    }

    static void ExpectTeam(const IDFile& pdf) {
        ExpectCards(pdf, kTeam, {ColorOf(0), ColorOf(1), ColorOf(2)}, Look::kEverything);
    }

    // The position of a card decides its colour through ColorOf, which has one channel for each of
    // three. A fourth card would need another way to choose colours, and ExpectTeam another entry.
    inline static const std::vector<Card> kTeam = {
        {.name = "직원 0", .photo = "0.png", .qr = "https://a.example/0"},
        {.name = "직원 1", .photo = "1.png", .qr = "https://a.example/1"},
        {.name = "직원 2", .photo = "2.png", .qr = "https://a.example/2"},
    };

    // Sets one channel in full: index 0 gives 255,0,0, index 1 gives 0,255,0 and index 2 gives
    // 0,0,255. The index must stay below 3.
    static Pixel ColorOf(size_t index) {
        Pixel color{0, 0, 0};
        color[index] = 255;
        return color;
    }

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(WebJobs, WebSaveLeavesAPrintableOrderThatOutlivesItsPictures) {
    const Card card{.name = R"(\uae40 \"Sky\" Kim)", .qr = R"(https:\/\/cards.example\/kim?a=1\u0026b=2)"};
    // Work already has a file of the template's name. The job's own template must replace it, or
    // the order would be made from this text.
    WriteFile(shop_ / "Work/card.indd", "an older template");
    shop_.Drop(Shop::kWebSave, "A-17", CardJob(card.Json()));
    RunHost();

    const Pdf pdf(shop_ / "Order/A-17.pdf");
    EXPECT_THAT(pdf.Text(), AllOf(HasSubstr("김 \"Sky\" Kim"), Not(HasSubstr("Your"))));
    EXPECT_THAT(pdf.QRCodes(), ElementsAre("https://cards.example/kim?a=1&b=2"));
    EXPECT_THAT(pdf.Images(), ElementsAre(Field(&PdfImage::width, 600)));
    EXPECT_THAT(pdf.Plates(), Contains(Key("Pine")));
    // The card of 90 by 50 mm with its bleed of 3, and no crop marks.
    for (const auto& [name, box] :
         {std::pair{"MediaBox", PMRect{0, 0, 96, 56}}, {"BleedBox", {0, 0, 96, 56}}, {"TrimBox", {3, 3, 93, 53}}}) {
        // With the bleed on both sides the page is 90 + 2 × 3 = 96 mm wide and 50 + 2 × 3 = 56 mm
        // high. The trimmed card starts at 3 and ends at 93 and 53.
        const PMRect exported = pdf.Box(name);
        for (const auto side : {&PMRect::left, &PMRect::top, &PMRect::right, &PMRect::bottom})
            EXPECT_NEAR(ToMillimetres(exported.*side), box.*side, 0.01) << name;
    }
    // The preview has to be sharp enough for its code to be read, and must show the same code as
    // the PDF.
    EXPECT_EQ(ReadQRCodes(shop_ / "Order/A-17.jpg"), pdf.QRCodes());

    const std::string description = ReadFile(shop_ / "Order/A-17.txt");
    // The description holds the value as it printed, already decoded, which is what lets it serve
    // as a job in the reorder below.
    EXPECT_EQ(nlohmann::json::parse(description)["Pages"][0]["Items"][0]["Value"], "김 \"Sky\" Kim");
    EXPECT_EQ(ReadFile(shop_ / "Done/A-17.txt"), description);
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd"));
    EXPECT_EQ(ReadFile(shop_ / "Work/card.indd"), Example("card/card.indd"));
    EXPECT_THAT(LogOf("[WEB_SAVE] A-17"), ElementsAreArray<std::string>({
                                              "Load single(not csv) format Json start",
                                              "Load single Json Loading ElapsedTime: N ms ",
                                              "WebSave for json ->  document open start",
                                              "ReArrangeLabel -> json into page item on document start",
                                              "ReArrangeLabel -> json into page item on document end ElapsedTime: N ms",
                                              "EmbedAllLinks -> link embed start",
                                              "EmbedAllLinks -> link embed end ElapsedTime: N ms ",
                                              "ExportJson -> json export start",
                                              "ExportJson -> json export end ElapsedTime: N ms ",
                                              "ExportPDF -> pdf export start",
                                              "ExportPDF -> pdf export end ElapsedTime: N ms ",
                                              "WebSave for json ->  document close",
                                          }));

    // A reorder: the saved document is the template and its description the job, and the photo's file is long gone.
    shop_.Drop(Shop::kWebSave, "again", {{"job.txt", description}, {"card.indd", ReadFile(shop_ / "Order/A-17.indd")}});
    RunHost();
    // The reorder brings no photo file, so the same text and a picture still 600 pixels wide can
    // only come from what the saved document embeds.
    EXPECT_EQ(Pdf(shop_ / "Order/again.pdf").Text(), pdf.Text());
    EXPECT_THAT(Pdf(shop_ / "Order/again.pdf").Images(), ElementsAre(Field(&PdfImage::width, 600)));
    EXPECT_THAT(shop_.Errors(), IsEmpty());
}

TEST_F(WebJobs, ASquarePhotoFilledIntoASquareIsSavedWithOneScaleForBothSides) {
    // Placing scales, moves and sizes the picture; the same steps on both axes give the same number to the last bit.
    shop_.Drop(Shop::kWebSave, "square", CardJob(Card{.imageGeometry = "1,1,10,10"}.Json()));
    RunHost();

    const auto saved = nlohmann::json::parse(ReadFile(shop_ / "Order/square.indd"));
    const auto& items = saved["spreads"][0]["items"];
    // The check for "data" has to come first, because reading a key that a constant JSON object
    // lacks is not allowed.
    const auto photo = std::ranges::find_if(
        items, [](const auto& item) { return item.contains("data") && item["data"]["0x1bf410"][0] == "Photo"; });
    ASSERT_NE(photo, items.end());
    const auto& transform = (*photo)["graphic"]["transform"];
    // Entries 0 and 3 are the scales of the two axes while nothing turns the picture. They are
    // compared exactly, without a tolerance, so a different order of steps on one axis would show.
    EXPECT_EQ(transform[0].get<double>(), transform[3].get<double>()) << transform;
}

TEST_F(WebJobs, WebSaveGivesEachRecordItsOwnPage) {
    DropTeam(Shop::kWebSave);
    RunHost();

    ExpectTeam(shop_ / "Order/team.pdf");
    // Pages counts from 0, so this is the third record, and its value shows that the description
    // keeps the records in order.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(shop_ / "Done/team.txt"))["Pages"][2]["Items"][0]["Value"], "직원 2");
    EXPECT_THAT(shop_.List("Order"), ElementsAre("team.indd", "team.jpg", "team.pdf", "team.txt"));
    // The card's own photo, which no record names, stays beside it.
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd", "photo.jpg"));
    EXPECT_THAT(LogOf("[WEB_SAVE] team"),
                ElementsAreArray<std::string>({
                    "Load csv format Json start",
                    "WebSave for csv json -> start",
                    "ReArrangeLabel CSV -> json into page item on document. Page 2 cloned",
                    // Each record's pages are painted as soon as they are filled.
                    "ExportPDF -> pdf export start",
                    "ReArrangeLabel CSV -> json into page item on document. ElapsedTime: N ms ",
                    "ExportPDF -> pdf export end ElapsedTime: N ms ",
                    "EmbedAllLinks -> link embed start",
                    "EmbedAllLinks -> link embed end ElapsedTime: N ms ",
                    "ExportCSVJson -> csv json export start",
                    "ExportCSVJson -> csv json export end ElapsedTime: N ms ",
                    "WebSave for csv json -> document close",
                    "Load csv format Json end. ElapsedTime: N ms ",
                }));
}

TEST_F(WebJobs, ACardOfAProofCostsTheSameMemoryWhetherItPrintsAsAnotherOrNot) {
    if (kSanitized) GTEST_SKIP() << "the sanitizers keep what is freed for a while";
    // Cards filled anew that print alike, as a team's titles do, share what the PDF holds of them; what the job keeps
    // for each must still be no more than for cards that all differ.
    const auto bytesPerCard = [&](const std::function<Card(int32_t)>& card) {
        // Each run gets one job, named after its number of cards. The host takes the job out of
        // the inbox, so the second measurement can use the same names again.
        const auto peakFor = [&](int32_t count) {
            std::vector<Card> cards;
            for (int32_t index = 0; index < count; ++index) cards.push_back(card(index));
            shop_.Drop(Shop::kWebOut, std::to_string(count), CardJob(CardsJson(cards)));
            // Workers that start as the machine allows would make the peak of a run vary by more than the margin.
            const Outcome outcome =
                support::Run(OnOneCPU(HostCommand(home_.Folder(), {"--once"})), Measure::kResources);
            EXPECT_EQ(outcome.exitCode, 0);
            return outcome.peakMemoryBytes;
        };
        constexpr int32_t kFew = 1000, kMany = 5000;
        const int64_t few = peakFor(kFew);
        // The difference between the two peaks cancels what the host needs before its first card.
        // At 7200 bytes a card, the 4000 further cards would add 28.8 million bytes.
        return (peakFor(kMany) - few) / (kMany - kFew);
    };
    const int64_t alike = bytesPerCard([](int32_t) { return Card{.name = "김민준"}; });
    const int64_t apart = bytesPerCard([](int32_t index) { return Card{.name = "김민준 " + std::to_string(index)}; });
    // What a program that only shapes, encodes and writes the cards needs for each.
    constexpr int64_t kFloorBytesPerCard = 7200;
    EXPECT_LT(apart, kFloorBytesPerCard);
    // The 256 bytes are room for noise between runs, not an allowance for cards that print alike.
    EXPECT_LT(alike, apart + 256) << "each card that prints as another keeps something of its own";
}

TEST_F(WebJobs, WebOutUploadsBothFormsAndLeavesNothing) {
    shop_.Drop(Shop::kWebOut, "one", CardJob(Card{.color = "0,100,100,0"}.Json()));
    DropTeam(Shop::kWebOut);
    RunHost();

    ASSERT_THAT(service_.Requests(), SizeIs(2));
    EXPECT_EQ(service_.Requests()[0].Part("jobId").content, "one");
    const Pdf one(Uploaded(0));
    EXPECT_THAT(one.Text(), HasSubstr("홍길동"));
    EXPECT_THAT(one.QRCodes(), ElementsAre(Card().qr));
    // The same card saved through WebSave keeps a picture 600 pixels wide and a plate named Pine.
    // The PDF for upload has a smaller picture and no such plate.
    EXPECT_THAT(one.Images(), ElementsAre(Field(&PdfImage::width, Lt(600))));
    EXPECT_THAT(one.Plates(), Not(Contains(Key("Pine"))));
    ExpectTeam(Uploaded(1));

    // Once the service has accepted both uploads, nothing of either job may stay in the shop.
    for (const char* folder : {"WebOutput", "Output", "Order", "Done"}) EXPECT_THAT(shop_.List(folder), IsEmpty());
    EXPECT_THAT(shop_.Errors(), IsEmpty());
    EXPECT_THAT(LogOf("[WEB_OUT] one"), Contains("WebOut for json ->  document close"));
    EXPECT_THAT(LogOf("[WEB_OUT] team"), Contains("WebOut for csv json -> document close"));
    // A year and five more numbers of one or two digits, joined by hyphens and closed by a Windows
    // line end: 2031-4-9-17-5-8 would match.
    EXPECT_THAT(ReadFile(shop_ / "Job/alive.txt"), MatchesRegex("[0-9]{4}(-[0-9]{1,2}){5}\r\n"));
}

TEST_F(WebJobs, APdfThatTheServiceDidNotAcceptIsKept) {
    service_.Answer("/uploadPdf", "sorry", 500);
    shop_.Drop(Shop::kWebOut, "refused");
    RunHost();
    // Every run is a new process that reads the configuration again, so only the team's job meets
    // the address where nobody listens. The first job's PDF has to outlast this second run.
    WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", PrintService::UnreachableUrl()}});
    DropTeam(Shop::kWebOut);
    RunHost();

    EXPECT_THAT(shop_.List("Output"), ElementsAre("refused.pdf", "team.pdf"));
    EXPECT_THAT(
        shop_.Errors(),
        ElementsAre(
            "[ERROR] JOBID:refused the upload to " + service_.Url("/uploadPdf") + " was refused with HTTP 500",
            "[ERROR] WebOut for json -> failed",
            "[ERROR] JOBID:team CorvaneW3Client connection failed: " + PrintService::UnreachableUrl("/uploadPdf") +
                ": Failed to connect to 127.0.0.1 port 1 after N ms: Couldn't connect to server",
            "[ERROR] WebOut for csv json -> failed"));
}

TEST_F(WebJobs, EveryBadJobSaysWhyAndNoneStopsTheNext) {
    // Each flaw has the words that its log line must contain, whether the job still prints, and a
    // function that makes the broken job. The ones added here ignore both arguments of that
    // function.
    std::vector<Flaw> flaws = kFlaws;
    flaws.insert(
        flaws.end(),
        {
            {"no valid JSON", false, [](auto, auto) { return CardJob(""); }},
            {"names no template", false, [](auto, auto) { return CardJob(R"({"Pages": []})"); }},
            {R"("Pages" is no array)", false,
             [](auto, auto) { return CardJob(R"({"Document": "card.indd", "Pages": {}})"); }},
            {R"(no template "gone.indd")", false,
             [](auto, auto) { return CardJob(Card{.document = "gone.indd"}.Json()); }},
            {"no template", false,
             [](auto, auto) { return CardJob(Card{.document = "../Template/other.indd"}.Json()); }},
            {R"(page 1, item 25 "Photo": the job has no picture)", true,
             [](auto, auto) { return CardJob(Card{.photo = R"(..\\Template\\other.jpg)"}.Json()); }},
            {"page 2, item 25", true,
             [](auto, auto) {
                 // The first card is sound and the second names a file whose bytes are no picture,
                 // so the line has to name page 2.
                 return CardJob(CardsJson({Card(), Card{.photo = "a.jpg"}}), {{"a.jpg", "GIF"}});
             }},
            {R"("Color" is not four numbers)", true, [](auto, auto) { return CardJob(Card{.color = "red"}.Json()); }},
        });
    // Both files exist, so the jobs that reach for them by a path outside their own folder are
    // refused for the path and not for a missing file.
    WriteFile(shop_ / "Template/other.indd", Example("card/card.indd"));
    WriteFile(shop_ / "Template/other.jpg", Example("card/photo.jpg"));
    for (int32_t i = 0; i < Count(flaws); ++i) {
        shop_.Drop(Shop::kWebSave, "bad" + std::to_string(i), flaws[i].spoil({Card()}, CardJob()));
    }
    shop_.Drop(Shop::kWebSave, "good");
    // An empty list of items is no error: the job must print without a line in the log.
    shop_.Drop(Shop::kWebSave, "unfilled", CardJob(R"({"Document": "card.indd", "Pages": [{"Items": []}]})"));
    RunHost();

    for (int32_t i = 0; i < Count(flaws); ++i) {
        const std::string id = "bad" + std::to_string(i);
        EXPECT_THAT(LogOf("[WEB_SAVE] " + id),
                    Contains(AllOf(StartsWith("[ERROR] JOBID:" + id + " "), HasSubstr(flaws[i].words))));
        // A flaw in one label still lets the job reach Done, while one in the job itself, such as
        // a missing template, must not.
        EXPECT_EQ(FileUtils::DoesFileExist(shop_ / ("Done/" + id + ".txt")), flaws[i].prints) << id;
    }
    EXPECT_THAT(shop_.Errors(), Each(Not(ContainsRegex("JOBID:(good|unfilled)"))));
    EXPECT_THAT(Pdf(shop_ / "Order/good.pdf").Text(), HasSubstr("홍길동"));
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
    EXPECT_THAT(shop_.List("Template"), SizeIs(2));
}

TEST_F(WebJobs, ARunningHostPicksUpALaterTicket) {
    Process host(HostCommand(home_.Folder()));
    // The file shows that the host is already running, so the ticket below is one that it could
    // not have found at its start.
    ASSERT_TRUE(Eventually([&] { return FileUtils::DoesFileExist(shop_ / "Job/alive.txt"); }));
    shop_.Drop(Shop::kWebSave, "late");

    EXPECT_TRUE(Eventually([&] { return FileUtils::DoesFileExist(shop_ / "Done/late.txt"); }));
    // The signal waits for the job to be done, since a host that is asked to stop leaves the jobs
    // it has not begun.
    host.Signal(SIGTERM);
    EXPECT_EQ(host.Wait().exitCode, 0);
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
}

}  // namespace
