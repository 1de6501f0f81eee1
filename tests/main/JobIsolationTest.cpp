// A job's files come from a web site that customers feed. Each case drops one on the real executable, with real links,
// and looks at what it printed, what it logged and what stayed as it was.

#include <filesystem>

#include <nlohmann/json.hpp>

#include "foundation/Helpers.h"
#include "host/document/file/Base64.h"
#include "main/ShopTest.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
using corvane::Format;
namespace fs = std::filesystem;

using JobIsolation = ShopTest;

// Drops jobs into a shop, runs the host and compares folders, log and printed pages with what they
// should be. The cases plant symbolic links, bring files under names that the shop uses, kill the
// host midway or drop a job again while it runs. Test pictures have plain colours, so that the
// colour at a spot of the page tells which file was read. Here the job "earlier" runs first, so
// that Order holds something when a link leads to it; both folders are recorded after that run and
// before the next.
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

// Each case takes one file out of an otherwise sound job and plants a link for it in the job's
// folder, in Work or as the ticket, so that what the link leads to would be the only source.
TEST_F(JobIsolation, AFileThatIsALinkIsRefusedAndNothingBehindItIsRead) {
    // Hides support::Outcome within this test. Both kinds log the case's words; kPrinted also has
    // its ticket in Done and a PDF, which lacks the picture.
    enum Outcome { kRefused, kPrinted };
    const struct {
        const char* id;
        /// Takes the name out of the job's files, and puts a link to the outside in its place.
        const char* replaced;
        // Relative to the shop's folder.
        const char* link;
        const IDFile target;
        Outcome outcome;
        const char* words;
    } cases[] = {
        {"picture", "photo.png", "WebSave/picture/photo.png", outside_ / "red.png", kPrinted, "symbolic link"},
        {"template", "card.indd", "WebSave/template/card.indd", outside_ / "card.indd", kRefused, "symbolic link"},
        {"jobfile", "job.txt", "WebSave/jobfile/job.txt", outside_ / "job.txt", kRefused, "symbolic link"},
        {"kept", "card.indd", "Work/card.indd", outside_ / "card.indd", kRefused, "card.indd: is a symbolic link"},
        {"package", "card.indd", "Work/card", outside_.Folder(), kRefused, "Work/card: is a symbolic link"},
        {"lying", "photo.png", "Work/photo.png", outside_ / "red.png", kPrinted, R"(no picture "photo.png")"},
        {"ticket", "", "WebSave/ticket.txt", outside_ / "ticket.txt", kRefused, "the ticket is a symbolic link"},
    };
    const auto outside = Contents(outside_.Folder());
    for (const auto& [id, replaced, link, target, outcome, words] : cases) {
        SCOPED_TRACE(id);
        // Links planted in Work by earlier cases, such as Work/card.indd, would otherwise be met
        // by later ones. remove_all deletes a link itself and does not follow it, so the outside
        // folder keeps its files.
        fs::remove_all((shop_ / "Work").SystemPath());
        JobFiles files = CardJob(Card{.photo = "photo.png"}.Json(), {{"photo.png", SolidPng(kGreen)}});
        // The ticket's case has an empty name here, which matches no file, so its job stays whole.
        files.erase(replaced);
        shop_.Drop(Shop::kWebSave, id, files);
        // Drop has written a real ticket, which must go before a link can take its name.
        if (std::string(id) == "ticket") FileUtils::DeleteFile(shop_ / link);
        Link(link, target);
        RunHost();

        EXPECT_THAT(ErrorsOf(id), Contains(HasSubstr(words)));
        // Stops the test when it fails, since the PDF opened below exists only for a printed job.
        ASSERT_EQ(FileUtils::DoesFileExist(shop_ / ("Done/" + std::string(id) + ".txt")), outcome == kPrinted);
        if (outcome == kPrinted) {
            const Pdf pdf(shop_ / ("Order/" + std::string(id) + ".pdf"));
            // The wide tolerance makes this check stricter, for a shade merely close to red fails
            // it too. The empty list of images then rules out that any other picture was placed.
            EXPECT_THAT(pdf.Render().At(kMiddleOfPhoto), Not(IsColor(kRed, 64)));
            EXPECT_THAT(pdf.Images(), IsEmpty());
        }
    }
    EXPECT_EQ(Contents(outside_.Folder()), outside);
    // The other jobs have left the inbox, refused or not. Only the one whose ticket is the link
    // stays, folder and ticket.
    EXPECT_THAT(shop_.List("WebSave"), ElementsAre("ticket", "ticket.txt"));
    ExpectANewJobRight();
}

// One template shows eight links, each in the square of its position from 0 to 7. Colours tell
// whether a square was filled, and the pictures' widths tell from which file, so the two checks
// together pin each link to its source.
TEST_F(JobIsolation, ATemplatesLinksAreReadOnlyInsideWorkAndTheDesignersFolders) {
    WriteFile(shop_ / "Template/red.png", SolidPng(kRed, kLargeSide));
    // Of the same size as the one in Template: a second image of kLargeSide in the PDF would
    // betray that Done was read.
    WriteFile(shop_ / "Done/red.png", SolidPng(kRed, kLargeSide));
    // Where a calendar's package puts the pictures that its copy in Work links.
    WriteFile(shop_ / "Job/linked/logo.png", SolidPng(kGreen, 40));
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    // A path through this folder looks as if it stayed inside Work, yet leads outside.
    Link("Work/shared", outside_.Folder());
    // The numbers behind "embedded" and "preview" are places in the list of pictures below. Link
    // 900, whose file does not exist, thus prints the blue picture 48 wide, and link 901, whose
    // file lies outside, the red one 32 wide.
    const nlohmann::json links = {{{"uid", 900}, {"path", "/gone/blue.png"}, {"embedded", 0}},
                                  {{"uid", 901}, {"path", (outside_ / "previewed.png").SystemPath()}, {"preview", 1}}};
    const nlohmann::json pictures = {file::ToBase64(SolidPng(kBlue, 48)), file::ToBase64(SolidPng(kRed, 32))};
    WriteFile(shop_ / "Work/linked.indd", CardShowing({{{"link", (outside_ / "red.png").SystemPath()}},
                                                       {{"link", "../Template/red.png"}},
                                                       {{"link", "shared/red.png"}},
                                                       {{"link", "logo.png"}},
                                                       {{"link", 900}},
                                                       {{"link", 901}},
                                                       {{"link", "../Done/red.png"}},
                                                       {{"link", (shop_ / "Job/linked/logo.png").SystemPath()}}},
                                                      links, pictures));
    shop_.Drop(Shop::kWebSave, "a", {{"job.txt", Card{.document = "linked.indd"}.Json()}});
    RunHost();

    const Pdf pdf(shop_ / "Order/a.pdf");
    const PageImage sheet = pdf.Render();
    // White is bare paper: a path straight to the outside, one through the linked folder and one
    // into Done place nothing.
    for (const int32_t refused : {0, 2, 6}) EXPECT_THAT(sheet.At(Square(refused)), IsColor(Pixel{255, 255, 255}, 8));
    EXPECT_THAT(sheet.At(Square(1)), IsColor(kRed, 8));
    EXPECT_THAT(sheet.At(Square(3)), IsColor(kBlue, 8));
    EXPECT_THAT(sheet.At(Square(4)), IsColor(kBlue, 8));
    EXPECT_THAT(sheet.At(Square(5)), IsColor(kRed, 8));
    EXPECT_THAT(sheet.At(Square(7)), IsColor(kGreen, 8));
    // Five of the eight links place an image, each of another width, so a refused one that slipped
    // in would make a sixth.
    EXPECT_THAT(pdf.Images(), UnorderedElementsAre(Field(&PdfImage::width, kLargeSide), Field(&PdfImage::width, 64),
                                                   Field(&PdfImage::width, 48), Field(&PdfImage::width, 40),
                                                   Field(&PdfImage::width, 32)));
    EXPECT_THAT(ErrorsOf("a"), Contains(HasSubstr("lies outside the folders")).Times(3));
    EXPECT_THAT(ErrorsOf("a"), Contains(HasSubstr("shared: is a symbolic link, and is refused")));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("a.txt", "red.png"));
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
    // One name, two sources on the same page: the record's value finds the job's green logo.png,
    // while the template's link finds the shop's blue one in Work.
    EXPECT_THAT(customer.At(kMiddleOfPhoto), IsColor(kGreen, 8));
    EXPECT_THAT(customer.At(Square(0)), IsColor(kBlue, 8));

    // The third job asks for photo.jpg, which only the first brought, so this complaint is the
    // right result.
    EXPECT_THAT(ErrorsOf("3-later"), ElementsAre(HasSubstr(R"(the job has no picture "photo.jpg")")));
    const PageImage later = Pdf(shop_ / "Order/3-later.pdf").Render();
    EXPECT_THAT(later.At(kMiddleOfPhoto), Not(IsColor(kGreen, 64)));
    EXPECT_THAT(later.At(Square(0)), IsColor(kBlue, 8));
    EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd", "logo.indd", "logo.png"));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("2-customer.txt", "3-later.txt"));
}

// The next job names the same photo as the killed one but does not bring it. A green card, or a
// log without the complaint, would mean that the photo outlived the kill.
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
    // Marks the card's template as a calendar, by the form type.
    calendar["data"] = {{"0x1bf405", {"", 1, "Form type", "Calendar"}}};
    WriteFile(shop_ / "Work/calendar.indd", calendar.dump(2));
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    shop_.Drop(Shop::kWebOut, "proof", {{"job.txt", Card{.photo = "", .document = "calendar.indd"}.Json()}});
    RunHostUntilKilled("Output");
    // Shows that the kill came while the picture was set aside. Without this check the test could
    // pass with nothing to bring back.
    EXPECT_THAT(shop_.List("Work"), Contains("logo_proxy.png"));
    RunHost();

    EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("calendar.indd", "logo.png"));
    // A calendar that runs to its end must leave Work as it found it too, and find the restored
    // picture in its place.
    shop_.Drop(Shop::kWebOut, "again", {{"job.txt", Card{.photo = "", .document = "calendar.indd"}.Json()}});
    RunHost();
    EXPECT_THAT(ErrorsOf("again"), IsEmpty());
    EXPECT_THAT(shop_.List("Work"), ElementsAre("calendar.indd", "logo.png"));
}

TEST_F(JobIsolation, ATicketWrittenAgainWhileItsJobRunsIsKeptAndRunsNext) {
    shop_.Drop(Shop::kWebOut, "proof");
    // Called while the first job's upload is under way. The lambda keeps its own flag, which is
    // why it is mutable, and drops only once; if it dropped at the second upload as well, the
    // inbox would not be empty at the end.
    service_.WhenAsked([&, first = true](const ServiceRequest&) mutable {
        if (std::exchange(first, false)) shop_.Drop(Shop::kWebOut, "proof", CardJob(Card{.name = "Second"}.Json()));
    });
    RunHost();
    EXPECT_THAT(ErrorsOf("proof"), ElementsAre(HasSubstr("the ticket was written again")));
    RunHost();

    // Stops the test when it fails, for textOf reads the requests by their index.
    ASSERT_THAT(service_.Requests(), SizeIs(2));
    const auto textOf = [&](size_t index) {
        return Pdf(WriteFile(home_ / "proof.pdf", service_.Requests()[index].Part("requestFile").content)).Text();
    };
    // The name on a card that sets none, as in the first drop; the second drop's card says
    // "Second".
    EXPECT_THAT(textOf(0), HasSubstr("홍길동"));
    EXPECT_THAT(textOf(1), HasSubstr("Second"));
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
}

// The two drops use one name for pictures of different colours, so the colour on the second card
// tells whose file was read.
TEST_F(JobIsolation, FilesOfTheNextDropThatComeWhileTheJobRunsStayForIt) {
    shop_.Drop(Shop::kWebOut, "proof", CardJob(Card{.photo = "photo.png"}.Json(), {{"photo.png", SolidPng(kRed)}}));
    service_.WhenAsked([&, first = true](const ServiceRequest&) mutable {
        if (!std::exchange(first, false)) return;
        // The web site drops the job again, and has written its picture but not yet its ticket.
        WriteFile(shop_ / "WebOutput/proof/photo.png", SolidPng(kGreen));
    });
    RunHost();
    // The first job's files are gone and only the picture written during its run is left. The drop
    // that follows brings no picture, so the green on the second PDF can come from this file
    // alone.
    EXPECT_THAT(shop_.List("WebOutput/proof"), ElementsAre("photo.png"));
    shop_.Drop(Shop::kWebOut, "proof", {{"job.txt", Card{.photo = "photo.png"}.Json()}});
    RunHost();

    ASSERT_THAT(service_.Requests(), SizeIs(2));
    const IDFile second = WriteFile(home_ / "second.pdf", service_.Requests()[1].Part("requestFile").content);
    EXPECT_THAT(Pdf(second).Render().At(kMiddleOfPhoto), IsColor(kGreen, 8));
    EXPECT_THAT(ErrorsOf("proof"), IsEmpty());
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
}

TEST_F(JobIsolation, NamesThatAreNoTextOrTooLongAreRefusedOnceAndTouchNothing) {
    // The byte FF occurs in no UTF-8 text, and a line feed would break a line of the log in two.
    // The third name just fits with ".txt", at 251 + 4 = 255 bytes, so its ticket can be written,
    // but not with ".indd", at 256.
    const std::string names[] = {"bad\xFF", "line\nfeed", std::string(251, 'n')};
    for (const std::string& name : names) {
        const IDFile folder = IDFile::FromSystemPath((shop_ / "WebSave").SystemPath() + '/' + name);
        for (const auto& [file, bytes] : CardJob())
            WriteFile(IDFile::FromSystemPath(folder.SystemPath() + '/' + file), bytes);
        WriteFile(IDFile::FromSystemPath(folder.SystemPath() + ".txt"), "");
    }
    // Here the job's own name is sound and only one file's is not, so that file is refused and the
    // job still prints.
    shop_.Drop(Shop::kWebSave, "extra", CardJob(Card().Json(), {{"ex\ttra.png", SolidPng(kGreen)}}));
    auto dropped = Contents(shop_ / "WebSave");
    RunHost();

    EXPECT_THAT(
        shop_.Errors(),
        UnorderedElementsAre(
            R"([ERROR] JOBID:bad\xFF the ticket is refused: the name "bad\xFF.txt" is no UTF-8)",
            R"([ERROR] JOBID:line\x0Afeed the ticket is refused: the name "line\x0Afeed.txt" holds a control character)",
            "[ERROR] JOBID:" + names[2] + " the ticket is refused, as its job's outputs would be: the name \"" +
                names[2] + ".indd\" is too long for the file system: 256 bytes, and the most is 255 bytes",
            R"([ERROR] JOBID:extra a file of the job is refused: the name "ex\x09tra.png" holds a control character)"));
    // The job "extra" runs and leaves the inbox, so its entries are taken from what is expected.
    // The three refused jobs must still be there, byte for byte.
    std::erase_if(dropped, [](const auto& entry) { return entry.first.starts_with("extra"); });
    EXPECT_EQ(Contents(shop_ / "WebSave"), dropped);
    EXPECT_THAT(shop_.List("Done"), ElementsAre("extra.txt"));
    ExpectANewJobRight();
}

// Work holds a picture of the shop's under the name that the job gives its template. One case
// brings a picture under it, which cannot be opened as a document; the other brings a real
// template, which must not replace the picture.
TEST_F(JobIsolation, WhatAJobNamesAsItsTemplateTakesThePlaceOfNoPictureInWork) {
    const struct {
        const char* id;
        std::string brought;
        const char* words;
    } cases[] = {
        {"picture", SolidPng(kGreen), "document open failed"},
        {"document", Example("card/card.indd"), "logo.png: is no document, and the job's does not take its place"},
    };
    WriteFile(shop_ / "Work/logo.png", SolidPng(kBlue, 64));
    WriteFile(shop_ / "Work/logo.indd", CardShowing({{{"link", "logo.png"}}}));
    for (const auto& [id, brought, words] : cases) {
        SCOPED_TRACE(id);
        shop_.Drop(Shop::kWebSave, id, CardJob(Card{.document = "logo.png"}.Json(), {{"logo.png", brought}}));
        // Its template links logo.png, so its blue square shows that a job in the same run still
        // gets the shop's picture.
        shop_.Drop(Shop::kWebSave, "later", CardJob(Card{.document = "logo.indd"}.Json()));
        RunHost();

        EXPECT_THAT(ErrorsOf(id), Contains(HasSubstr(words)));
        EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
        EXPECT_THAT(Pdf(shop_ / "Order/later.pdf").Render().At(Square(0)), IsColor(kBlue, 8));
        EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd", "logo.indd", "logo.png"));
    }
}

TEST_F(JobIsolation, AJobFolderOfManyRefusedEntriesNamesTenOfEachKindAndCountsTheRest) {
    // Of links and of folders alike, so the job's folder holds 20,000 entries to refuse.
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
    // For 10,000 entries this reads "and 9990 more like this: ", and it is found twice, once for
    // links and once for folders.
    const std::string more = Format("and %d more like this: ", kEach - 10);
    EXPECT_THAT(ErrorsOf("many"), Contains(HasSubstr(more)).Times(2));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("many.txt"));
}

}  // namespace
