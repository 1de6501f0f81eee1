// A job's files come from a web site that customers feed. Each case drops one on the real executable, with real links,
// and looks at what it printed, what it logged and what stayed as it was.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "foundation/Helpers.h"
#include "host/document/file/Base64.h"
#include "main/FaultyDisk.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
using corvane::Format;
namespace fs = std::filesystem;

const Pixel kRed{255, 0, 0};
const Pixel kGreen{0, 255, 0};
const Pixel kBlue{0, 0, 255};
/// Outside the home folder. Its previews are half as wide.
constexpr int32_t kLargeSide = 1024;

/// Every entry below the folder by its path: a file's bytes, where a link leads, or "folder".
std::map<std::string, std::string> Contents(const IDFile& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder.SystemPath())) {
        std::string& content = contents[entry.path().lexically_relative(folder.SystemPath())];
        if (entry.is_symlink()) {
            content = "-> " + fs::read_symlink(entry.path()).string();
        } else {
            content = entry.is_directory() ? "folder" : ReadFile(IDFile::FromSystemPath(entry.path()));
        }
    }
    return contents;
}

/// The middle of a square of 5 mm in the card's top right corner, on the sheet, counted from 0.
PMPoint Square(int32_t index) {
    return {FromMillimetres(3 + 42.5 + 7 * index), FromMillimetres(3 + 4.5)};
}

/// The example card with a graphic in each square: `link` is a path or the UID of one of `links`.
std::string CardShowing(const std::vector<nlohmann::json>& graphics, const nlohmann::json& links = {},
                        const nlohmann::json& pictures = {}) {
    nlohmann::json card = nlohmann::json::parse(Example("card/card.indd"));
    for (size_t index = 0; index < graphics.size(); ++index) {
        const size_t left = 40 + 7 * index;
        const nlohmann::json bounds = {std::to_string(left) + "mm", "2mm", std::to_string(left + 5) + "mm", "7mm"};
        card["spreads"][0]["items"].push_back({{"bounds", bounds}, {"graphic", graphics[index]}});
    }
    if (!links.is_null()) card["links"] = links;
    if (!pictures.is_null()) card["pictures"] = pictures;
    return card.dump(2);
}

std::string SolidPng(const Pixel& color, int32_t side = 16) {
    return Png(SolidBitmap(color, side, side));
}

class JobIsolation : public Test {
protected:
    JobIsolation() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
        WriteFile(outside_ / "red.png", SolidPng(kRed, kLargeSide));
        WriteFile(outside_ / "previewed.png", SolidPng(kRed, kLargeSide));
        WriteFile(outside_ / "card.indd", Example("card/card.indd"));
        WriteFile(outside_ / "job.txt", Card{.photo = "red.png"}.Json());
        WriteFile(outside_ / "ticket.txt", "shop\n");
    }

    void RunHost() { EXPECT_EQ(support::Run(HostCommand(home_.Folder(), {"--once"})).exitCode, 0); }
    /// At the first write into the folder.
    void RunHostUntilKilled(const std::string& folder) {
        FileUtils::CreateFolderIfNeeded(shop_ / folder);
        EXPECT_EQ(
            support::Run(OnFaultyDisk(HostCommand(home_.Folder(), {"--once"}), "kill", 1, shop_ / folder)).exitCode,
            128 + SIGKILL);
    }

    /// A link in the shop's folders.
    void Link(const std::string& path, const IDFile& target) const {
        fs::create_directories((shop_ / path).Parent().SystemPath());
        fs::create_symlink(target.SystemPath(), (shop_ / path).SystemPath());
    }

    /// The job's lines, whatever they hold.
    std::vector<std::string> ErrorsOf(const std::string& id) const {
        std::vector<std::string> errors = shop_.Errors();
        std::erase_if(errors, [&](const std::string& line) { return !line.starts_with("[ERROR] JOBID:" + id + " "); });
        return errors;
    }

    /// One record with a green photo of its own, which must print as it should.
    void ExpectANewJobRight(const std::string& id = "next") {
        shop_.Drop(Shop::kWebSave, id, CardJob(Card{.photo = "own.png"}.Json(), {{"own.png", SolidPng(kGreen)}}));
        RunHost();
        EXPECT_THAT(ErrorsOf(id), IsEmpty());
        EXPECT_THAT(Pdf(shop_ / ("Order/" + id + ".pdf")).Render().At(kMiddleOfPhoto), IsColor(kGreen, 8));
    }

    TemporaryFolder home_;
    TemporaryFolder outside_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(JobIsolation, AJobFolderThatIsALinkIsRefusedAndWhatItLeadsToStays) {
    shop_.Drop(Shop::kWebSave, "earlier");
    RunHost();
    Link("WebSave/away", outside_.Folder());
    Link("WebSave/orders", shop_ / "Order");
    for (const char* id : {"away", "orders"}) WriteFile(shop_ / ("WebSave/" + std::string(id) + ".txt"), "");
    const auto outside = Contents(outside_.Folder());
    const auto orders = Contents(shop_ / "Order");
    RunHost();

    EXPECT_EQ(Contents(outside_.Folder()), outside);
    EXPECT_EQ(Contents(shop_ / "Order"), orders);
    EXPECT_THAT(shop_.Errors(), ElementsAre("[ERROR] JOBID:away the job folder is a symbolic link, and is refused",
                                            "[ERROR] JOBID:orders the job folder is a symbolic link, and is refused"));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("earlier.txt"));
    ExpectANewJobRight();
}

TEST_F(JobIsolation, AFileThatIsALinkIsRefusedAndNothingBehindItIsRead) {
    enum Outcome { kRefused, kPrinted };
    const struct {
        const char* id;
        /// Takes the name out of the job's files, and puts a link to the outside in its place.
        const char* replaced;
        const char* link;
        const IDFile target;
        Outcome outcome;
        const char* words;
    } cases[] = {
        {"picture", "photo.png", "WebSave/picture/photo.png", outside_ / "red.png", kPrinted, "symbolic link"},
        {"template", "card.indd", "WebSave/template/card.indd", outside_ / "card.indd", kRefused, "symbolic link"},
        {"jobfile", "job.txt", "WebSave/jobfile/job.txt", outside_ / "job.txt", kRefused, "symbolic link"},
        {"kept", "card.indd", "Work/card.indd", outside_ / "card.indd", kRefused, "the template is a symbolic link"},
        {"package", "card.indd", "Work/card", outside_.Folder(), kRefused, "the template is a symbolic link"},
        {"lying", "photo.png", "Work/photo.png", outside_ / "red.png", kPrinted, R"(no picture "photo.png")"},
        {"ticket", "", "WebSave/ticket.txt", outside_ / "ticket.txt", kRefused, "the ticket is a symbolic link"},
    };
    const auto outside = Contents(outside_.Folder());
    for (const auto& [id, replaced, link, target, outcome, words] : cases) {
        SCOPED_TRACE(id);
        fs::remove_all((shop_ / "Work").SystemPath());
        JobFiles files = CardJob(Card{.photo = "photo.png"}.Json(), {{"photo.png", SolidPng(kGreen)}});
        files.erase(replaced);
        shop_.Drop(Shop::kWebSave, id, files);
        if (std::string(id) == "ticket") FileUtils::DeleteFile(shop_ / link);
        Link(link, target);
        RunHost();

        EXPECT_THAT(ErrorsOf(id), Contains(HasSubstr(words)));
        ASSERT_EQ(FileUtils::DoesFileExist(shop_ / ("Done/" + std::string(id) + ".txt")), outcome == kPrinted);
        if (outcome == kPrinted) {
            const Pdf pdf(shop_ / ("Order/" + std::string(id) + ".pdf"));
            EXPECT_THAT(pdf.Render().At(kMiddleOfPhoto), Not(IsColor(kRed, 64)));
            EXPECT_THAT(pdf.Images(), IsEmpty());
        }
    }
    EXPECT_EQ(Contents(outside_.Folder()), outside);
    EXPECT_THAT(shop_.List("WebSave"), ElementsAre("ticket", "ticket.txt"));
    ExpectANewJobRight();
}

TEST_F(JobIsolation, ATemplatesLinksAreReadOnlyInsideWork) {
    WriteFile(shop_ / "Template/red.png", SolidPng(kRed, kLargeSide));
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    Link("Work/shared", outside_.Folder());
    const nlohmann::json links = {{{"uid", 900}, {"path", "/gone/blue.png"}, {"embedded", 0}},
                                  {{"uid", 901}, {"path", (outside_ / "previewed.png").SystemPath()}, {"preview", 1}}};
    const nlohmann::json pictures = {file::ToBase64(SolidPng(kBlue, 48)), file::ToBase64(SolidPng(kRed, 32))};
    WriteFile(shop_ / "Work/linked.indd", CardShowing({{{"link", (outside_ / "red.png").SystemPath()}},
                                                       {{"link", "../Template/red.png"}},
                                                       {{"link", "shared/red.png"}},
                                                       {{"link", "logo.png"}},
                                                       {{"link", 900}},
                                                       {{"link", 901}}},
                                                      links, pictures));
    shop_.Drop(Shop::kWebSave, "a", {{"job.txt", Card{.document = "linked.indd"}.Json()}});
    RunHost();

    const Pdf pdf(shop_ / "Order/a.pdf");
    const PageImage sheet = pdf.Render();
    for (int32_t refused = 0; refused < 3; ++refused)
        EXPECT_THAT(sheet.At(Square(refused)), IsColor(Pixel{255, 255, 255}, 8));
    EXPECT_THAT(sheet.At(Square(3)), IsColor(kBlue, 8));
    EXPECT_THAT(sheet.At(Square(4)), IsColor(kBlue, 8));
    EXPECT_THAT(sheet.At(Square(5)), IsColor(kRed, 8));
    EXPECT_THAT(pdf.Images(), UnorderedElementsAre(Field(&PdfImage::width, 64), Field(&PdfImage::width, 48),
                                                   Field(&PdfImage::width, 32)));
    EXPECT_THAT(ErrorsOf("a"), Contains(HasSubstr("lies outside")).Times(4));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("a.txt"));
}

TEST_F(JobIsolation, WhatOneJobBringsNeverReachesAnother) {
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    WriteFile(shop_ / "Work/logo.indd", CardShowing({{{"link", "logo.png"}}}));
    const Card logoCard{.photo = "logo.png", .document = "logo.indd"};
    shop_.Drop(Shop::kWebSave, "1-broken", CardJob("{\"Document\": ", {{"photo.jpg", Jpeg(SolidBitmap(kGreen))}}));
    shop_.Drop(Shop::kWebSave, "2-customer", {{"job.txt", logoCard.Json()}, {"logo.png", SolidPng(kGreen)}});
    shop_.Drop(Shop::kWebSave, "3-later", {{"job.txt", Card{.document = "logo.indd"}.Json()}});
    RunHost();

    EXPECT_THAT(ErrorsOf("1-broken"), ElementsAre(HasSubstr("no valid JSON")));
    const PageImage customer = Pdf(shop_ / "Order/2-customer.pdf").Render();
    EXPECT_THAT(customer.At(kMiddleOfPhoto), IsColor(kGreen, 8));
    EXPECT_THAT(customer.At(Square(0)), IsColor(kBlue, 8));

    EXPECT_THAT(ErrorsOf("3-later"), ElementsAre(HasSubstr(R"(the job has no picture "photo.jpg")")));
    const PageImage later = Pdf(shop_ / "Order/3-later.pdf").Render();
    EXPECT_THAT(later.At(kMiddleOfPhoto), Not(IsColor(kGreen, 64)));
    EXPECT_THAT(later.At(Square(0)), IsColor(kBlue, 8));
    EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd", "logo.indd", "logo.png"));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("2-customer.txt", "3-later.txt"));
}

TEST_F(JobIsolation, AKilledJobLeavesNothingThatTheNextCouldTake) {
    shop_.Drop(Shop::kWebSave, "killed", CardJob(Card().Json(), {{"photo.jpg", Jpeg(SolidBitmap(kGreen))}}));
    RunHostUntilKilled("Order");
    shop_.Drop(Shop::kWebSave, "next", {{"job.txt", Card().Json()}});
    RunHost();

    EXPECT_THAT(ErrorsOf("next"), ElementsAre(HasSubstr(R"(the job has no picture "photo.jpg")")));
    EXPECT_THAT(Pdf(shop_ / "Order/next.pdf").Render().At(kMiddleOfPhoto), Not(IsColor(kGreen, 64)));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd"));
}

TEST_F(JobIsolation, PicturesStashedForACalendarComeBackAfterAKill) {
    nlohmann::json calendar = nlohmann::json::parse(CardShowing({{{"link", "logo.png"}}}));
    calendar["data"] = {{"0x1bf405", {"", 1, "Form type", "Calendar"}}};
    WriteFile(shop_ / "Work/calendar.indd", calendar.dump(2));
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    shop_.Drop(Shop::kWebOut, "proof", {{"job.txt", Card{.photo = "", .document = "calendar.indd"}.Json()}});
    RunHostUntilKilled("Output");
    EXPECT_THAT(shop_.List("Work"), Contains("logo_proxy.png"));
    RunHost();

    EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("calendar.indd", "logo.png"));
    shop_.Drop(Shop::kWebOut, "again", {{"job.txt", Card{.photo = "", .document = "calendar.indd"}.Json()}});
    RunHost();
    EXPECT_THAT(ErrorsOf("again"), IsEmpty());
    EXPECT_THAT(shop_.List("Work"), ElementsAre("calendar.indd", "logo.png"));
}

TEST_F(JobIsolation, ATicketWrittenAgainWhileItsJobRunsIsKeptAndRunsNext) {
    shop_.Drop(Shop::kWebOut, "proof");
    service_.WhenAsked([&, first = true](const ServiceRequest&) mutable {
        if (std::exchange(first, false)) shop_.Drop(Shop::kWebOut, "proof", CardJob(Card{.name = "Second"}.Json()));
    });
    RunHost();
    EXPECT_THAT(ErrorsOf("proof"), ElementsAre(HasSubstr("the ticket was written again")));
    RunHost();

    ASSERT_THAT(service_.Requests(), SizeIs(2));
    const auto textOf = [&](size_t index) {
        return Pdf(WriteFile(home_ / "proof.pdf", service_.Requests()[index].Part("requestFile").content)).Text();
    };
    EXPECT_THAT(textOf(0), HasSubstr("홍길동"));
    EXPECT_THAT(textOf(1), HasSubstr("Second"));
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
}

TEST_F(JobIsolation, FilesOfTheNextDropThatComeWhileTheJobRunsStayForIt) {
    shop_.Drop(Shop::kWebOut, "proof", CardJob(Card{.photo = "photo.png"}.Json(), {{"photo.png", SolidPng(kRed)}}));
    service_.WhenAsked([&, first = true](const ServiceRequest&) mutable {
        if (!std::exchange(first, false)) return;
        // The web site drops the job again, and has written its picture but not yet its ticket.
        WriteFile(shop_ / "WebOutput/proof/photo.png", SolidPng(kGreen));
    });
    RunHost();
    EXPECT_THAT(ErrorsOf("proof"), ElementsAre(HasSubstr("files came while the job ran")));
    shop_.Drop(Shop::kWebOut, "proof", {{"job.txt", Card{.photo = "photo.png"}.Json()}});
    RunHost();

    ASSERT_THAT(service_.Requests(), SizeIs(2));
    const IDFile second = WriteFile(home_ / "second.pdf", service_.Requests()[1].Part("requestFile").content);
    EXPECT_THAT(Pdf(second).Render().At(kMiddleOfPhoto), IsColor(kGreen, 8));
    EXPECT_THAT(ErrorsOf("proof"), SizeIs(1));
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
}

TEST_F(JobIsolation, NamesThatAreNoTextOrTooLongAreRefusedOnceAndTouchNothing) {
    const std::string names[] = {"bad\xFF", "line\nfeed", std::string(251, 'n')};
    for (const std::string& name : names) {
        const IDFile folder = IDFile::FromSystemPath((shop_ / "WebSave").SystemPath() + '/' + name);
        for (const auto& [file, bytes] : CardJob())
            WriteFile(IDFile::FromSystemPath(folder.SystemPath() + '/' + file), bytes);
        WriteFile(IDFile::FromSystemPath(folder.SystemPath() + ".txt"), "");
    }
    shop_.Drop(Shop::kWebSave, "extra", CardJob(Card().Json(), {{"ex\ttra.png", SolidPng(kGreen)}}));
    auto dropped = Contents(shop_ / "WebSave");
    RunHost();

    EXPECT_THAT(
        shop_.Errors(),
        UnorderedElementsAre(
            "[ERROR] JOBID:bad\\xFF the name is no UTF-8, refused",
            "[ERROR] JOBID:line\\x0Afeed the name holds a control character, refused",
            "[ERROR] JOBID:" + names[2] + " the name is too long for the file system for the job's outputs, refused",
            R"([ERROR] JOBID:extra "ex\x09tra.png" the name holds a control character, refused)"));
    std::erase_if(dropped, [](const auto& entry) { return entry.first.starts_with("extra"); });
    EXPECT_EQ(Contents(shop_ / "WebSave"), dropped);
    EXPECT_THAT(shop_.List("Done"), ElementsAre("extra.txt"));
    ExpectANewJobRight();
}

TEST_F(JobIsolation, WhatAJobNamesAsItsTemplateTakesThePlaceOfNoPictureInWork) {
    const struct {
        const char* id;
        std::string brought;
        const char* words;
    } cases[] = {
        {"picture", SolidPng(kGreen), "document open failed"},
        {"document", Example("card/card.indd"), "is no document, and the template does not take its place"},
    };
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    WriteFile(shop_ / "Work/logo.indd", CardShowing({{{"link", "logo.png"}}}));
    for (const auto& [id, brought, words] : cases) {
        SCOPED_TRACE(id);
        shop_.Drop(Shop::kWebSave, id, CardJob(Card{.document = "logo.png"}.Json(), {{"logo.png", brought}}));
        shop_.Drop(Shop::kWebSave, "later", CardJob(Card{.document = "logo.indd"}.Json()));
        RunHost();

        EXPECT_THAT(ErrorsOf(id), Contains(HasSubstr(words)));
        EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
        EXPECT_THAT(Pdf(shop_ / "Order/later.pdf").Render().At(Square(0)), IsColor(kBlue, 8));
        EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd", "logo.indd", "logo.png"));
    }
}

TEST_F(JobIsolation, AJobFolderOfManyRefusedEntriesNamesTenOfEachKindAndCountsTheRest) {
    constexpr int32_t kEach = 10'000;
    shop_.Drop(Shop::kWebSave, "many");
    for (int32_t index = 0; index < kEach; ++index) {
        const std::string name = "many/" + std::to_string(index);
        Link("WebSave/" + name + ".png", outside_ / "red.png");
        FileUtils::CreateFolderIfNeeded(shop_ / ("WebSave/" + name));
    }
    RunHost();

    // Each kind ten times, and once more with the count of the rest.
    for (const char* words : {"is a symbolic link, and is refused", "is a folder, which no job reads, and stays"}) {
        EXPECT_THAT(ErrorsOf("many"), Contains(HasSubstr(words)).Times(11));
    }
    const std::string more = Format("and %d more like this: ", kEach - 10);
    EXPECT_THAT(ErrorsOf("many"), Contains(HasSubstr(more)).Times(2));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("many.txt"));
}

}  // namespace
