/*
 * Drops tickets and job folders into a shop's inboxes, runs the idle tasks and checks folders,
 * logs, PDFs and uploads. A ticket is a text file beside a folder of the same name that holds the
 * job. WebSave jobs leave their output in Order and WebOut jobs upload theirs to a print service
 * that the test itself plays. A ticket that ends well moves to Done, so its absence there marks a
 * job that waits or failed. The host's clock, warnings and calendar are replaced where a test
 * needs to steer or observe them.
 */
#include <fstream>
#include <map>

#include "api/ICorvaneCalendarUtils.h"
#include "api/ICorvaneServerModelFacade.h"
#include "api/StringKeys.h"
#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/JsonReader.h"
#include "foundation/documents/Documents.h"
#include "host/core/WorkCounts.h"
#include "labels/metadata/DocDataSource.h"
#include "labels/metadata/XMPCommand.h"
#include "output/webjobs/JobFile.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/SamplePlugIn.h"
#include "support/Shop.h"

namespace corvane {
namespace {

using namespace support;
using namespace testing;

// Takes the place of the host's calendar and only notes what it is told, so that a test can read
// the entries back in the order they came.
class Calendar final : public CPMUnknown<ICorvaneCalendarUtils> {
public:
    using CPMUnknown::CPMUnknown;

    void AddCalendarEvent(const UIDRef& document, int32_t year, int32_t month, int32_t day,
                          const PMString& text) override {
        // The document must be open when an entry arrives. The text "a bug" trips the assertion on
        // purpose, which gives a test a way to make one job break inside a call.
        Assert(FindDocument(document) && text != "a bug");
        events.push_back(Format("%d-%d-%d ", year, month, day) + text);
    }

    std::vector<PMString> events;
};

// This has to outlive the fixtures, because each of them hands its address to the base class when
// it is constructed.
SamplePlugIn calendarPlugIn([](ObjectModel& model) { AddImplementation<Calendar>(model, kUtilsBoss); });

class JobTasks : public PlugInTest {
protected:
    JobTasks() : PlugInTest({&calendarPlugIn}) {
        // The service must have its answer, and the settings its address, before a task runs.
        // Without them a WebOut job would have nowhere to upload to.
        service_.Answer("/uploadPdf", "ok");
        Configure({{"GlobalCorvaneUrl", service_.Url()}});
    }

    // Calls one task directly with chosen flags and returns its answer, which the idle loop would
    // keep to itself. RunTasks goes through that loop and lets every task have its turn.
    uint32_t RunTask(PMIID task, uint32_t flags) {
        return Query<IIdleTask>(&GetSession().GetBoss(), task)->RunTask(flags);
    }
    void RunTasks() { GetSession().GetIdleLoop().RunAll(); }

    /// The example card, after a change.
    std::string CardWith(const std::function<void(IDocument&)>& change) {
        // The change is made to a copy in the test's folder, so the example itself stays as it is
        // for other tests. The document is saved and closed before its bytes are read, and none is
        // left open.
        const IDFile file = WriteFile(home_ / "changed.indd", Example("card/card.indd"));
        IDocument& document = **GetSession().GetDocuments().Open(file);
        change(document);
        EXPECT_EQ(SaveDocumentAs(document, file), kSuccess);
        CloseDocumentFile(document);
        return ReadFile(file);
    }

    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(JobTasks, TicketsWaitWhileTheHostIsBusyPausedOrLoggedOut) {
    const auto heartbeat = [&] { return ReadFile(shop_ / "Job/alive.txt"); };
    // In std::tm months count from 0 and years from 1900, so month 10 and year 120 are November
    // 2020. That is the "2020-11-7" expected in the heartbeat.
    std::tm moment{.tm_sec = 30, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 10, .tm_year = 120, .tm_isdst = -1};
    // The time is worked out once, when the lambda is made, so the clock stands still for the
    // whole test.
    CurrentEnvironment().clock = [time = std::mktime(&moment)] { return time; };
    shop_.Drop(Shop::kWebSave, "a");
    shop_.Drop(Shop::kWebOut, "b");

    // With these flags a task does no work and asks to be called when the flags change. The save
    // task writes no heartbeat, so the Job folder is still empty, while the output task reports
    // "sleep".
    EXPECT_EQ(RunTask(IID_ICORVANEWEBSAVEIDLETASK, 0x02), IIdleTask::kOnFlagChange);
    EXPECT_THAT(shop_.List("Job"), IsEmpty());
    EXPECT_EQ(RunTask(IID_ICORVANEWEBOUTIDLETASK, 0x20), IIdleTask::kOnFlagChange);
    EXPECT_EQ(heartbeat(), "sleep\r\n");

    UtilsBoss::QueryUtils<ICorvaneServerModelFacade>()->SetIdleTasksPaused(true);
    RunTasks();
    // While paused, the heartbeat shows the time and no longer "sleep": the task is alive but
    // takes no ticket.
    EXPECT_EQ(heartbeat(), "2020-11-7-9-5-30\r\n");
    Configure({}, "");
    RunTasks();
    // One check covers both the paused round and the one after the logout, since either would have
    // brought files into Work.
    EXPECT_THAT(shop_.List("Work"), IsEmpty());

    Configure();
    EXPECT_EQ(RunTask(IID_ICORVANEWEBSAVEIDLETASK, 0x01), 3000);
    EXPECT_THAT(shop_.List("Done"), ElementsAre("a.txt"));
}

TEST_F(JobTasks, AWebOutTicketWaitsUntilItNamesAShop) {
    Configure({{"GlobalDevCorvaneUrl", service_.Url()}}, "crvndev7");
    // The first line of the ticket is blank and the shop's name is on the second, which does not
    // count.
    shop_.Drop(Shop::kWebOut, "a", CardJob(), " \nshopA");
    const std::string waits =
        "[WEB_OUT] DBName is Empty: the first line of the ticket a.txt names no shop, and the ticket waits until it "
        "does";
    const auto told = [&] { return std::ranges::count(shop_.Log(), waits); };
    RunTasks();
    RunTasks();
    EXPECT_EQ(told(), 1);
    EXPECT_THAT(shop_.List("WebOutput"), ElementsAre("a", "a.txt"));
    // Forgotten once it is gone, and told again when it comes back.
    FileUtils::DeleteFile(shop_ / "WebOutput/a.txt");
    // This run without the ticket is needed. It is where the task notices that the ticket has
    // gone, so that the same name counts as new afterwards.
    RunTasks();
    WriteFile(shop_ / "WebOutput/a.txt", "\t\n");
    RunTasks();
    RunTasks();
    EXPECT_EQ(told(), 2);

    FileUtils::DeleteFile(shop_ / "WebOutput/a.txt");
    // The extension may be in capitals, and the blanks and the carriage return around the shop's
    // name are cut off, as the address below shows.
    WriteFile(shop_ / "WebOutput/a.TXT", " shopA \r\nmore");
    RunTasks();
    EXPECT_EQ(Global::Instance().GetShopBaseURL(), "http://shopA.corvane.example");
    EXPECT_THAT(service_.Requests(), SizeIs(1)) << "a development account uploads to the development site";
}

TEST_F(JobTasks, ATicketThatComesBeforeItsFolderWaitsForIt) {
    WriteFile(shop_ / "WebSave/early.txt", "");
    RunTasks();
    // The second run must not log the error again, so a ticket that waits for long does not fill
    // the log.
    RunTasks();
    EXPECT_THAT(shop_.Errors(),
                ElementsAre("[ERROR] JOBID:early the job folder is not there, and the ticket waits for it"));
    EXPECT_THAT(shop_.List("WebSave"), ElementsAre("early.txt"));

    shop_.Drop(Shop::kWebSave, "early");
    RunTasks();
    EXPECT_THAT(shop_.List("Done"), ElementsAre("early.txt"));
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
}

TEST_F(JobTasks, ATicketWithoutAProperNameTouchesNoFolder) {
    WriteFile(shop_ / "WebSave/bystander.jpg", "");
    WriteFile(shop_ / "notes.txt", "");
    WriteFile(shop_ / "Done/earlier.txt", "");
    // Without ".txt" these names leave nothing, ".", ".." and a path with a backslash. Used as the
    // name of a job folder, the first two would mean the inbox itself and the third the folder
    // above it, with the bystanders put there before.
    for (const char* name : {".txt", "..txt", "...txt", R"(..\Done.txt)"}) {
        WriteFile(IDFile::FromSystemPath((shop_ / "WebSave").SystemPath() + '/' + name), "");
    }
    RunTasks();
    RunTasks();

    // Two runs give four errors, one for each ticket, so here too a complaint is made once.
    EXPECT_THAT(shop_.Errors(), AllOf(SizeIs(4), Each(HasSubstr("ticket's name"))));
    EXPECT_THAT(shop_.List("WebSave"), ElementsAre("...txt", R"(..\Done.txt)", "..txt", ".txt", "bystander.jpg"));
    EXPECT_THAT(shop_.List("Work"), IsEmpty());
}

TEST_F(JobTasks, ATemplateThatCannotBeKeptInWorkStillRunsAndWhatNoJobReadsStays) {
    // Writing a file below it turns Work/card.indd into a folder, so the job's template of that
    // name cannot be copied there. The job has to run from its own copy.
    WriteFile(shop_ / "Work/card.indd/in the way", "");
    shop_.Drop(Shop::kWebSave, "a");
    // The file's name itself holds a backslash. Taken as a path, it would lead out of the job's
    // folder.
    WriteFile(IDFile::FromSystemPath((shop_ / "WebSave/a").SystemPath() + R"(/..\escape.jpg)"), "");
    WriteFile(shop_ / "WebSave/a/below/photo.jpg", "");
    RunTasks();

    EXPECT_THAT(shop_.List("WebSave"), ElementsAre("a"));
    // The files of the job have been cleared away. Only the folder is left, and it keeps the job
    // folder in the inbox even though the ticket is done.
    EXPECT_THAT(shop_.List("WebSave/a"), ElementsAre("below"));
    EXPECT_THAT(shop_.List("WebSave/a/below"), ElementsAre("photo.jpg"));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd"));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("a.txt"));
    EXPECT_THAT(shop_.Errors(),
                ElementsAre(HasSubstr("no plain file name"), HasSubstr("is no document, and the job's does not take"),
                            R"([ERROR] JOBID:a "below" is a folder, which no job reads, and stays in the inbox)"));
}

TEST_F(JobTasks, NoTextOfACustomersDeletesAFile) {
    const std::string card = Example("card/card.indd");
    WriteFile(shop_ / "Work/packaged/packaged.indd", card);
    // The values name documents in several ways: card.INDD differs from the template only in case,
    // one lies in a folder of Work, and "card" has no extension. All of them must still be in Work
    // afterwards. The pictures name.png and code.png, which values name as well, are not.
    shop_.Drop(Shop::kWebSave, "a",
               CardJob(CardsJson({{.name = "name.png", .photo = "card.INDD", .qr = "code.png"},
                                  {.photo = "packaged/packaged.indd"},
                                  {.photo = "card", .document = "card"}}),
                       {{"name.png", ""}, {"code.png", ""}, {"card.INDD", card}, {"card", card}}));
    // This document exists only inside Work/packaged, so job b can succeed only if job a has left
    // that folder whole.
    shop_.Drop(Shop::kWebSave, "b", CardJob(Card{.document = "packaged.indd"}.Json()));
    RunTasks();

    // The card's photo is named by no value, and so it is the template's.
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card", "card.INDD", "card.indd", "packaged", "photo.jpg"));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("a.txt", "b.txt"));
}

TEST_F(JobTasks, AFailedOutputStillSavesTheDocumentButIsNotDone) {
    const struct {
        std::string json;
        std::string blocked;
        const char* line;
    } cases[] = {
        {Card().Json(), ".txt", "ExportJson JSON create failed"},
        {Card().Json(), ".pdf", "ExportPDF PDF create failed"},
        {Card().Json(), ".jpg", "ExportJPEGPreview jpeg create failed"},
        {CardsJson({Card()}), ".txt", "Export CSV Json JSON create failed"},
        {CardsJson({Card()}), ".pdf", "ExportPDF PDF create failed"},
        {CardsJson({Card()}), ".jpg", "ExportJPEGPreview jpeg create failed"},
    };
    for (int32_t number = 0; const auto& [json, blocked, line] : cases) {
        const std::string id = std::to_string(++number);
        // A folder that bears the name of the output file makes exactly that one export fail. For
        // the first case it is Order/1.txt, and the other outputs of the job stay possible.
        FileUtils::CreateFolderIfNeeded(shop_ / ("Order/" + id + blocked));
        shop_.Drop(Shop::kWebSave, id, CardJob(json));
        RunTasks();

        EXPECT_THAT(shop_.Errors(), Contains("[ERROR] JOBID:" + id + " " + line));
        EXPECT_THAT(shop_.Errors().back(), EndsWith("json -> failed"));
        EXPECT_THAT(ReadFile(shop_ / ("Order/" + id + ".indd")), HasSubstr(Card().name)) << "it holds the record";
    }
    // No ticket may count as done, and the failures must not leave a document open either.
    EXPECT_THAT(shop_.List("Done"), IsEmpty());
    EXPECT_EQ(GetSession().GetDocuments().GetCount(), 0);
}

TEST_F(JobTasks, ARunThatFailsLeavesNoOutputOfAnEarlierRunOfItsName) {
    shop_.Drop(Shop::kWebSave, "a");
    RunTasks();
    ASSERT_THAT(shop_.List("Done"), ElementsAre("a.txt"));
    ASSERT_THAT(shop_.List("Order"), IsSupersetOf({"a.pdf", "a.txt", "a.jpg"}));

    // The second job has the same name, but its card.indd holds the text "{}" and cannot be
    // opened. The PDF, text and preview of the first run would otherwise pass for the results of
    // this one.
    shop_.Drop(Shop::kWebSave, "a", CardJob(Card().Json(), {{"card.indd", "{}"}}));
    RunTasks();

    EXPECT_THAT(shop_.Errors(), Contains(HasSubstr("document open failed")));
    EXPECT_THAT(shop_.List("Order"), Not(Contains(AnyOf("a.pdf", "a.txt", "a.jpg"))));
    EXPECT_THAT(shop_.List("Done"), IsEmpty()) << "nothing vouches for the failed run";
}

TEST_F(JobTasks, EachRecordFillsAllPagesOfItsCopy) {
    const std::string twoSided =
        CardWith([](IDocument& document) { EXPECT_EQ(InsertPages(document, 1, 1), kSuccess); });
    shop_.Drop(Shop::kWebSave, "a", CardJob(CardsJson({{"Ann"}, {"Bob"}, {"Cyd"}}), {{"card.indd", twoSided}}));
    RunTasks();

    const Pdf pdf(shop_ / "Order/a.pdf");
    // Three records on two pages each make six pages, and record n starts at page 2n: Bob at 2 and
    // Cyd at 4. Page 3 is Bob's back, which is empty.
    ASSERT_EQ(pdf.PageCount(), 6);
    EXPECT_THAT(pdf.Text(2), HasSubstr("Bob"));
    EXPECT_THAT(pdf.Text(3), IsEmpty());
    EXPECT_THAT(pdf.Text(4), HasSubstr("Cyd"));
}

TEST_F(JobTasks, EachRecordCostsTheSameWorkHoweverManyTheJobHolds) {
    // What a job of that many cards asked of the JSON reader, the composer, the walks of documents and the PDF
    // export, per card.
    const auto workFor = [&](int32_t records) {
        shop_.Drop(Shop::kWebSave, std::to_string(records), CardJob(CardsJson(std::vector<Card>(records))));
        // The JSON count goes on from one job to the next, so its value before the run is
        // subtracted. The other counts are set back to zero instead.
        const int64_t jsonBefore = JsonValuesPassed();
        CountedWork() = {};
        RunTasks();
        EXPECT_THAT(shop_.List("Done"), Contains(std::to_string(records) + ".txt"));
        const auto per = [&](int64_t count) { return static_cast<double>(count) / records; };
        const WorkCounts& counted = CountedWork();
        return std::map<std::string, double>{{"JSON values", per(JsonValuesPassed() - jsonBefore)},
                                             {"layouts", per(counted.layouts)},
                                             {"items visited", per(counted.itemsVisited)},
                                             {"pages looked up", per(counted.pagesLookedUp)},
                                             {"PDF objects", per(counted.pdfObjects)}};
    };
    // What a job costs once weighs more on the small one, so work that grows only with the records passes easily.
    const auto small = workFor(20);
    for (const auto& [work, large] : workFor(200)) {
        // Suppose a job costs 100 once and 10 per card: that is 15 per card for 20 cards and 10.5
        // for 200. Work that grew with the square of the records would be ten times as much per
        // card, far over the 1.5 allowed.
        EXPECT_LT(large, 1.5 * small.at(work)) << work;
        // A counter stuck at zero would pass the comparison for 200 cards whatever the code did,
        // if the small job counted anything.
        EXPECT_GT(large, 0) << work << " counts something";
    }
}

TEST_F(JobTasks, AJobHoldsOneOfItsRecordsAtATime) {
    shop_.Drop(Shop::kWebSave, "a", CardJob(CardsJson(std::vector<Card>(50))));
    // The results of these two calls are dropped on purpose. They clear what was measured before,
    // so that the calls after the run speak of this job alone.
    MostRecordsHeldAtOnce();
    MostJobTextHeldWhileFilling();
    RunTasks();
    EXPECT_EQ(Pdf(shop_ / "Order/a.pdf").PageCount(), 50);
    EXPECT_EQ(MostRecordsHeldAtOnce(), 1);
    EXPECT_EQ(MostJobTextHeldWhileFilling(), Card().Json().size()) << "the job's text is let go, but for one record";
}

TEST_F(JobTasks, AJobFileChangedWhileItsRecordsAreFilledFailsTheJob) {
    std::vector<Card> cards(3);
    // The code's text is too long for its label and draws a warning. The test uses that warning as
    // the signal that the first record is being filled.
    cards[0].qr = std::string(100, 'q');
    cards[1].name = "홍길순";
    const std::string json = CardsJson(cards);
    shop_.Drop(Shop::kWebOut, "a", CardJob(json));

    // Once the first record has been read, another customer's name takes the place of the second's.
    const IDFile jobFile = shop_ / "Work/.job/WebOut/a/job.txt";
    const auto second = static_cast<std::streamoff>(json.find("홍길순"));
    // The handler that was there is captured by value and still called, because the errors checked
    // below arrive through it.
    CurrentEnvironment().warn = [&, warn = CurrentEnvironment().warn](const std::string& message) {
        warn(message);
        if (message.starts_with("JOBID:a record 1,")) {
            // Opened for both reading and writing, the file is not emptied. The new syllable takes
            // three bytes in UTF-8, as does the one it covers, so the file keeps its length and
            // only its content gives the change away.
            std::fstream(jobFile.SystemPath(), std::ios::in | std::ios::out | std::ios::binary).seekp(second) << "김";
        }
    };
    RunTasks();

    // The search for the record's opening starts at 2 to get past the first record, so the
    // expected byte is where record 2 begins and not where the change was made.
    EXPECT_THAT(shop_.Errors(),
                ElementsAre(HasSubstr(R"(record 1, page 1, item 26 "QR": "Value" is cut)"),
                            Format("[ERROR] JOBID:a %s: the job file has changed since it was checked, in record 2 at "
                                   "byte %zu",
                                   jobFile.SystemPath().c_str(), json.find(R"({"Document")", 2)),
                            "[ERROR] WebOut for csv json -> failed"));
    // The first record had already been filled when the change came to light, but a job is sent
    // whole or not at all.
    EXPECT_THAT(service_.Requests(), IsEmpty());
    EXPECT_THAT(shop_.List("Output"), IsEmpty());
}

TEST_F(JobTasks, TheTemplatesOwnProductDataDoesNotTravelInThePdf) {
    const std::string card = CardWith([](IDocument& document) {
        // Two namespaces are put into the template under the same host. The one of the product
        // must be gone from the PDF, while the other must still be there, which shows that the
        // metadata is not simply dropped as a whole.
        for (const auto& [path, prefix] : {std::pair{"/pdf/1.0", "corvane_1_"}, {"/other/", "other"}}) {
            const PMString uri = deployment::kXMPNamespaceHost + PMString(path);
            CorvaneXMPCommand::RegisterNamespace(document, uri, prefix);
            CorvaneXMPCommand::SetProperty(document, uri, prefix + PMString(":Paper"), prefix);
        }
    });
    shop_.Drop(Shop::kWebSave, "a", CardJob(Card().Json(), {{"card.indd", card}}));
    RunTasks();

    EXPECT_THAT(Pdf(shop_ / "Order/a.pdf").Xmp(),
                AllOf(Contains(Pair(_, "other")), Not(Contains(Pair(_, "corvane_1_")))));
}

TEST_F(JobTasks, WithAUserInterfaceWebOutShowsTheDocumentAndUploadsNothing) {
    Configure({{"GlobalCorvaneUrl", service_.Url()}, {"UiFlags", ""}});
    shop_.Drop(Shop::kWebOut, "a");
    RunTasks();

    // The PDF is still made and kept in Output, and the document stays open for the user. The job
    // is nevertheless logged as failed, since nothing was sent.
    EXPECT_NE(GetFrontDocument(), nullptr);
    EXPECT_THAT(service_.Requests(), IsEmpty());
    EXPECT_THAT(shop_.List("Output"), ElementsAre("a.pdf"));
    EXPECT_THAT(shop_.Errors(), ElementsAre("[ERROR] JOBID:a the PDF is not uploaded, because UiFlags asks for a user "
                                            "interface; the document stays open",
                                            "[ERROR] WebOut for json -> failed"));
}

TEST_F(JobTasks, ACalendarGetsItsEntriesAndShowsPreviewsOfItsPictures) {
    const std::string calendar = CardWith([](IDocument& document) {
        // This entry is what marks the template as a calendar. Its key is a translated text, so it
        // has to be built the same way here.
        SetDocDataSource(document, {}, {{Translated(kModelFormTypeStaticTextKey), "Calendar"}});
    });
    // Names are matched without regard to case, "d" serves as the day, and the column "Date" is
    // not taken for it. The row "2021,5" lacks the rest, so its day becomes 0 and its text "####".
    // Blank lines give no entry.
    const std::string entries = "Year,MONTH,d,Desc,Date,\n2021,3,14,Pi day,9,9\n\r\n2021,5\r\n\n";
    shop_.Drop(Shop::kWebOut, "a", CardJob(Card().Json(), {{"card.indd", calendar}, {"a.csv", entries}}));
    RunTasks();

    EXPECT_THAT(UtilsBoss::QueryUtils<Calendar>()->events, ElementsAre("2021-3-14 Pi day", "2021-5-0 ####"));
    // The job brings no photo.jpg, so the link is reported as missing. The uploaded PDF still
    // holds one image, the preview kept in the document.
    EXPECT_THAT(warnings_, ElementsAre(HasSubstr(".job/WebOut/a/photo.jpg is missing")));
    EXPECT_THAT(shop_.Errors(), IsEmpty());
    EXPECT_THAT(Pdf(WriteFile(home_ / "a.pdf", service_.Requests().at(0).Part("requestFile").content)).Images(),
                SizeIs(1));
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd"));

    // Entries that another job left are not this one's.
    WriteFile(shop_ / "Work/b.csv", entries);
    // Job b brings only its text and takes the template from Work. The CSV file there bears its
    // name but did not come with the job, so the calendar stays at two entries.
    shop_.Drop(Shop::kWebOut, "b", {{"job.txt", Card().Json()}});
    RunTasks();
    EXPECT_THAT(UtilsBoss::QueryUtils<Calendar>()->events, SizeIs(2));
}

TEST_F(JobTasks, ABugCostsOneJobAndLeavesNoDocumentOpen) {
    // The only column is the text, and its value is the one that trips the calendar's assertion in
    // the middle of the job.
    shop_.Drop(Shop::kWebOut, "a", CardJob(Card().Json(), {{"a.csv", "desc\na bug"}}));
    shop_.Drop(Shop::kWebOut, "b");
    RunTasks();

    EXPECT_THAT(shop_.Errors(), ElementsAre(StartsWith("[ERROR] JOBID:a: assertion failed")));
    // The first upload belongs to b. So a sent nothing, and its failure did not keep the next
    // ticket from being handled.
    EXPECT_EQ(service_.Requests().at(0).Part("jobId").content, "b");
    EXPECT_EQ(GetSession().GetDocuments().GetCount(), 0);
}

}  // namespace
}  // namespace corvane
