// A job is taken whole and held by its folder: names that change while it runs, a kill, a second host and the host's
// own folders failing cost no order and mix no customer's files. Each case runs the real executable.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "main/ShopTest.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// Does `step` again and again on a thread of its own while it lives.
class Loop {
public:
    // The thread starts here and first looks at `stop_` between steps, so a step that has begun is
    // finished. `step` is moved into the thread's function and lives as long as it runs.
    explicit Loop(std::function<void()> step)
        : thread_([this, step = std::move(step)] {
              while (!stop_) step();
          }) {}
    // The thread holds `this`, so the object must stay where it was made.
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop() {
        // Set before the join, which would otherwise wait for good. Once the destructor returns no
        // step is running, so a test can close the scope and then look at the files undisturbed.
        stop_ = true;
        thread_.join();
    }

private:
    // Declared before `thread_`, since members are initialised in that order and the new thread
    // reads this flag at once.
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

/// Puts `replacement` in the place of `path` and back, each in one rename, as fast as it can.
void SwapInPlace(const IDFile& path, const std::function<void(const std::string&)>& makeReplacement) {
    // For "WebSave/order0" the real entry goes to "order0.real", and "order0.other" is made and
    // renamed to "order0". Then that is removed and the real one comes back. Errors are ignored,
    // because the host may take the entry away between any two steps.
    const std::string place = path.SystemPath();
    std::error_code ignored;
    fs::rename(place, place + ".real", ignored);
    makeReplacement(place + ".other");
    // The replacement is made under another name first, so the host meets it finished or not at
    // all.
    fs::rename(place + ".other", place, ignored);
    // Gives the host a chance to run while the replacement is in place.
    std::this_thread::yield();
    // Removes a link itself, not what it leads to, so the folder outside is not emptied by the
    // test.
    fs::remove(place, ignored);
    fs::rename(place + ".real", place, ignored);
}

class TakenWhole : public ShopTest {
protected:
    /// The card of a customer whose name must never print for another.
    static JobFiles OutsideJob() { return CardJob(Card{.name = "Stranger"}.Json()); }

    /// The name on the card of the job `id`, or nothing when it did not print.
    std::optional<std::string> PrintedName(const std::string& id) const {
        // A missing PDF gives no value instead of an empty text, so a test can tell a job that did
        // not print from one that printed something else.
        const IDFile pdf = shop_ / ("Order/" + id + ".pdf");
        if (!FileUtils::DoesFileExist(pdf)) return std::nullopt;
        // This is all the text of the PDF, not the name alone, so callers search in it.
        return Pdf(pdf).Text();
    }
};

TEST_F(TakenWhole, AJobFolderSwappedForALinkWhileItIsTakenNeverTakesWhatTheLinkLeadsTo) {
    for (const auto& [file, bytes] : OutsideJob()) WriteFile(outside_ / ("job/" + file), bytes);
    // Taken after the stranger's job is written. A file that the host adds, changes or moves away
    // there shows as a difference.
    const auto outside = Contents(outside_.Folder());
    // Whether a swap falls into the moment of taking is chance, hence several runs. Each has its
    // own id, so no earlier PDF or error line is mistaken for this run's.
    for (int32_t run = 0; run < 8; ++run) {
        const std::string id = "order" + std::to_string(run);
        shop_.Drop(Shop::kWebSave, id);
        {
            // Lives only for this block: the swapping has ended before the results are read.
            const Loop swapping([&] {
                SwapInPlace(shop_ / ("WebSave/" + id), [&](const std::string& other) {
                    std::error_code ignored;
                    fs::create_symlink((outside_ / "job").SystemPath(), other, ignored);
                });
            });
            RunHost();
        }
        // A job that did not print is accepted; one that printed the stranger's card is not.
        if (const auto name = PrintedName(id)) {
            EXPECT_THAT(*name, Not(HasSubstr("Stranger"))) << id;
        }
        EXPECT_EQ(Contents(outside_.Folder()), outside) << id;
    }
    ExpectANewJobRight();
}

TEST_F(TakenWhole, AJobFileSwappedForALinkIsRefusedOrReadAsItWas) {
    for (int32_t run = 0; run < 8; ++run) {
        const std::string id = "order" + std::to_string(run);
        shop_.Drop(Shop::kWebSave, id);
        {
            const Loop swapping([&] {
                // Only the job file is swapped here; the folder around it stays a real one.
                SwapInPlace(shop_ / ("WebSave/" + id + "/job.txt"), [&](const std::string& other) {
                    std::error_code ignored;
                    fs::create_symlink((outside_ / "job.txt").SystemPath(), other, ignored);
                });
            });
            RunHost();
        }
        // Swapped at the moment it was taken, the job has no job file, and says so.
        if (const auto name = PrintedName(id)) {
            // A job that prints must carry the name of the card that was dropped, so a half-read
            // job does not pass.
            EXPECT_THAT(*name, AllOf(HasSubstr(Card().name), Not(HasSubstr("Stranger")))) << id;
        } else {
            EXPECT_THAT(ErrorsOf(id), Contains(HasSubstr("job file"))) << id;
        }
    }
    ExpectANewJobRight();
}

/// Whether the process has ended within ten seconds. It is not yet waited for.
bool EndsSoon(const Process& process) {
    // Looks at the process without collecting it: a child that has ended stays listed here as a
    // zombie until its parent waits for it, so a later Wait still gets the exit code.
    const std::string status = "/proc/" + std::to_string(process.Id()) + "/stat";
    for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        // The kernel's files tell no size, so they are read as a stream.
        std::string stat;
        std::getline(std::ifstream(status), stat);
        // The state letter follows the last ')', as the program's name stands in parentheses and
        // may hold one itself. In "42 (host) Z 1" the ')' is at 8 and the letter at 10. An
        // unreadable file gives an empty line and another try.
        if (const size_t name = stat.rfind(')'); name != std::string::npos && stat.substr(name + 2, 1) == "Z") {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

TEST_F(TakenWhole, TicketsSwappedForNamedPipesNeverHoldTheHostUp) {
    std::vector<IDFile> tickets;
    // The tickets have no job folders, so they wait in the inbox and are there to be opened at
    // every look.
    for (int32_t index = 0; index < 40; ++index) {
        tickets.push_back(WriteFile(shop_ / ("WebOutput/" + std::to_string(index) + ".txt"), "shop\n"));
    }
    // Each rename replaces the ticket in one step, so its name never goes missing. Opening a pipe
    // for reading normally blocks until somebody writes, and nobody does here.
    const auto swapAll = [&](bool toPipes) {
        for (const IDFile& ticket : tickets) {
            const std::string other = ticket.SystemPath() + ".other";
            if (toPipes) {
                mkfifo(other.c_str(), 0600);
            } else {
                WriteFile(IDFile::FromSystemPath(other), "shop\n");
            }
            std::error_code ignored;
            fs::rename(other, ticket.SystemPath(), ignored);
        }
        // Lets each state stand for a moment before the next swap.
        std::this_thread::sleep_for(2ms);
    };
    const Loop swapping([&] {
        swapAll(true);
        swapAll(false);
    });
    // Every look at the inbox takes each ticket, whatever it is at that moment, or refuses it at once.
    for (int32_t run = 0; run < 100; ++run) {
        CommandLine command = HostCommand(home_.Folder(), {"--once"});
        // A host that hangs on a pipe is killed after 20 seconds. Its exit code is then not 0, and
        // the test fails instead of hanging along with it.
        command.insert(command.begin(), {"timeout", "--signal=KILL", "20"});
        ASSERT_EQ(support::Run(command).exitCode, 0) << "run " << run;
    }
    Process host(HostCommand(home_.Folder()));
    // Longer than the three seconds between looks, so the host has been at the inbox while tickets
    // were being swapped.
    std::this_thread::sleep_for(4s);
    host.Signal(SIGTERM);
    // Checked with a time limit before Wait, so that a host stuck on a pipe is reported here.
    ASSERT_TRUE(EndsSoon(host)) << "SIGTERM is answered at once";
    EXPECT_EQ(host.Wait().exitCode, 0);
}

TEST_F(TakenWhole, ASecondHostOnTheHomeFolderStopsAtOnceAndTheFirstGoesOn) {
    Process first(HostCommand(home_.Folder()));
    // The second host may start only when the first is serving; otherwise the first could be the
    // one that is refused.
    ASSERT_TRUE(Eventually([&] { return ReadLog(home_.Folder()).find("[WEB_OUT] Startup") != std::string::npos; }));
    const Outcome second = support::Run(HostCommand(home_.Folder(), {"--once"}));

    EXPECT_NE(second.exitCode, 0);
    const std::string refusal = home_.Folder().SystemPath() +
                                ": another host runs on this folder, so this one stops; one host serves a home folder "
                                "and the server folders that its settings name";
    // Compared whole: the refusal is the only thing the second host says. It must also be in the
    // log of the shared home folder, which the next line checks.
    EXPECT_EQ(second.err, "corvane-host: " + refusal + "\n");
    EXPECT_THAT(shop_.Errors(), ElementsAre("[ERROR] " + refusal));
    // Dropped after the refusal, to show that the first host still takes work.
    for (const char* id : {"a", "b", "c"}) shop_.Drop(Shop::kWebSave, id, CardJob(Card{.name = id}.Json()));
    EXPECT_TRUE(Eventually([&] { return shop_.List("Done").size() == 3; }));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 0);
    for (const char* id : {"a", "b", "c"}) EXPECT_THAT(PrintedName(id), Optional(HasSubstr(id)));
}

TEST_F(TakenWhole, AJobCutShortByAKillRunsAgainWholeWithAllItsPictures) {
    // The picture sorts before the job file.
    shop_.Drop(Shop::kWebSave, "killed", CardJob(Card{.photo = "IMG_1.png"}.Json(), {{"IMG_1.png", SolidPng(kGreen)}}));
    // Order receives the results, so the kill falls after the job has been taken and before its
    // PDF is complete.
    RunHostUntilKilled("Order");
    RunHost();

    EXPECT_THAT(ErrorsOf("killed"), IsEmpty());
    // A green photo proves that the job's own picture outlived the kill along with the job file.
    EXPECT_THAT(Pdf(shop_ / "Order/killed.pdf").Render().At(kMiddleOfPhoto), IsColor(kGreen, 8));
    EXPECT_THAT(shop_.List("Done"), ElementsAre("killed.txt"));
    EXPECT_THAT(shop_.Log(), Contains(HasSubstr("JOBID:killed the job was cut short")));
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
    // The job's IMG_1.png is not left among the shared files.
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd", "photo.jpg"));
}

/// The command, run as a user that the folders' permissions hold back, and the home folder made that user's.
CommandLine AsUnprivileged(CommandLine command, const IDFile& home) {
    // Permissions do not hold root back, so only root needs another user; for anybody else the
    // command is returned as it is.
    if (geteuid() != 0) return command;
    // Happens at this call, not when the command runs: what is made in the home folder later needs
    // another call. An EXPECT, because a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(support::Run({"chown", "-R", "65534:65534", home.SystemPath()}).exitCode, 0);
    // Without the groups cleared, the command would keep root's supplementary groups and the
    // rights they give.
    command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    return command;
}

TEST_F(TakenWhole, WhenTheHostsOwnFoldersFailTheJobsWaitAndRunOnceTheyAreSound) {
    const IDFile work = shop_ / "Work";
    // Made before the table, whose second command puts the faulty disk on this folder.
    FileUtils::CreateFolderIfNeeded(shop_ / "Order");
    const struct {
        const char* name;
        // Called after the jobs are dropped and before the run, with `mend` after it. The commands
        // themselves are put together with the table, before any case is spoiled.
        std::function<void()> spoil;
        std::function<void()> mend;
        CommandLine command;
        const char* words;
    } cases[] = {
        {"a file where Work goes", [&] { WriteFile(work, ""); }, [&] { FileUtils::DeleteFile(work); },
         HostCommand(home_.Folder(), {"--once"}), "Server/Work: is no folder"},
        {"a full disk", [] {}, [] {},
         OnFaultyDisk(HostCommand(home_.Folder(), {"--once"}), "lasting", 1, shop_ / "Order"),
         "Server/Order/a.indd: cannot be written (No space left on device)"},
        {"a Work folder without the right to write",
         [&] {
             // The folder must exist before its right to write can be taken away.
             FileUtils::CreateFolderIfNeeded(work);
             // The host's own folders, made since the command was put together, are the user's too.
             AsUnprivileged({}, home_.Folder());
             // It can be listed and entered, but nothing can be made in it.
             fs::permissions(work.SystemPath(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         [&] { fs::permissions(work.SystemPath(), fs::perms::owner_all); },
         AsUnprivileged(HostCommand(home_.Folder(), {"--once"}), home_.Folder()),
         "Server/Work/.job: cannot be made (Permission denied)"},
    };
    for (const auto& [name, spoil, mend, command, words] : cases) {
        SCOPED_TRACE(name);
        // The tickets of the case before would otherwise be counted as this one's.
        fs::remove_all((shop_ / "Done").SystemPath());
        for (const char* id : {"a", "b"}) shop_.Drop(Shop::kWebSave, id);
        spoil();
        support::Run(command);

        EXPECT_THAT(ErrorsOf("a"), Contains(AllOf(HasSubstr(words), EndsWith("runs again once that is mended"))));
        // The fault is told on the first job. The second would meet the same one, so it gets no
        // line and just stays in the inbox.
        EXPECT_THAT(ErrorsOf("b"), IsEmpty());
        // Whole but for the template, which went to Work at once, for the job to find it there.
        EXPECT_THAT(shop_.List("WebSave/a"), IsSupersetOf({"job.txt", "photo.jpg"}));
        EXPECT_THAT(shop_.List("WebSave"), ElementsAre("a", "a.txt", "b", "b.txt"));
        EXPECT_THAT(shop_.List("Done"), IsEmpty());

        mend();
        // The jobs are not dropped again: what waited in the inbox must be enough for both to
        // finish.
        RunHost();
        EXPECT_THAT(shop_.List("Done"), ElementsAre("a.txt", "b.txt"));
        EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
    }
}

TEST_F(TakenWhole, ATemplateThatAJobBringsKeepsThePicturesThatNoValueNames) {
    // The template itself names this picture by its full path in Work; no value in a job file
    // mentions it.
    const std::string logoCard = CardShowing({{{"link", (shop_ / "Work/logo.png").SystemPath()}}});
    shop_.Drop(Shop::kWebSave, "brings",
               {{"job.txt", Card{.photo = "own.png", .document = "logo.indd"}.Json()},
                {"logo.indd", logoCard},
                {"logo.png", SolidPng(kBlue, 64)},
                {"own.png", SolidPng(kGreen)}});
    // Brings no template, so it can print only from the logo.indd and logo.png that "brings" has
    // left in Work.
    shop_.Drop(Shop::kWebSave, "later", {{"job.txt", Card{.photo = "", .document = "logo.indd"}.Json()}});
    // Brings a red logo under a name that Work already has. The blue one must stay, or one job
    // would change what later jobs print from the same template.
    shop_.Drop(Shop::kWebSave, "replaces",
               {{"job.txt", Card{.photo = "", .document = "logo.indd"}.Json()}, {"logo.png", SolidPng(kRed, 64)}});
    RunHost();

    for (const char* id : {"brings", "later", "replaces"}) {
        SCOPED_TRACE(id);
        // The middle of the first square: it spans 40 to 45 mm across and 2 to 7 mm down on the
        // card, and with 3 mm added for the sheet the point is at 45.5 and 7.5 mm.
        EXPECT_THAT(Pdf(shop_ / ("Order/" + std::string(id) + ".pdf")).Render().At(Square(0)), IsColor(kBlue, 8));
    }
    EXPECT_THAT(Pdf(shop_ / "Order/brings.pdf").Render().At(kMiddleOfPhoto), IsColor(kGreen, 8));
    EXPECT_THAT(ErrorsOf("brings"), IsEmpty());
    EXPECT_THAT(ErrorsOf("replaces"), ElementsAre(HasSubstr("Work keeps its own file of this name")));
    EXPECT_EQ(ReadFile(shop_ / "Work/logo.png"), SolidPng(kBlue, 64));
    // own.png is named by a job's value and does not stay; what the template needs does.
    EXPECT_THAT(shop_.List("Work"), ElementsAre("logo.indd", "logo.png"));
}

TEST_F(TakenWhole, AFileThatIsNoDocumentNeverTakesATemplatesPlace) {
    shop_.Drop(Shop::kWebSave, "first");
    RunHost();
    // The template's bytes as the first job left them, to compare after the second job has offered
    // a JPEG under the same name.
    const std::string kept = ReadFile(shop_ / "Work/card.indd");
    shop_.Drop(Shop::kWebSave, "picture", CardJob(Card().Json(), {{"card.indd", Jpeg(SolidBitmap(kRed))}}));
    RunHost();

    EXPECT_THAT(ErrorsOf("picture"), AllOf(Contains(HasSubstr("is no document, and takes no template's place")),
                                           Contains(HasSubstr("document open failed"))));
    // The refused job does not fall back on the template that Work holds: it fails, and its ticket
    // does not reach Done.
    EXPECT_THAT(shop_.List("Done"), ElementsAre("first.txt"));
    EXPECT_EQ(ReadFile(shop_ / "Work/card.indd"), kept);
    ExpectANewJobRight();
}

TEST_F(TakenWhole, ATicketDeletedWhileItsJobRunsLeavesNothingBehindAndSaysSo) {
    shop_.Drop(Shop::kWebOut, "proof");
    // Runs when the host's request arrives, which is in the middle of the job, so the moment does
    // not depend on timing.
    service_.WhenAsked([&](const ServiceRequest&) { FileUtils::DeleteFile(shop_ / "WebOutput/proof.txt"); });
    RunHost();

    EXPECT_THAT(ErrorsOf("proof"), ElementsAre(HasSubstr("the ticket was deleted while the job ran")));
    // The job folder goes too, although its ticket was no longer there to be finished.
    EXPECT_THAT(shop_.List("WebOutput"), IsEmpty());
    EXPECT_THAT(service_.Requests(), SizeIs(1));
}

TEST_F(TakenWhole, AnOutputFolderThatIsAFileCostsNoJob) {
    const struct {
        const char* folder;
        const char* inbox;
    } cases[] = {{"Order", Shop::kWebSave}, {"Done", Shop::kWebSave}, {"Output", Shop::kWebOut}};
    // The folder's name also serves as the job's id, so each round has error lines of its own.
    for (const auto& [folder, inbox] : cases) {
        SCOPED_TRACE(folder);
        const IDFile place = shop_ / folder;
        // Earlier rounds have made this folder, and a file can take its name only when it is gone.
        fs::remove_all(place.SystemPath());
        WriteFile(place, "");
        shop_.Drop(inbox, folder);
        RunHost();

        EXPECT_THAT(ErrorsOf(folder), Contains(AllOf(HasSubstr(place.SystemPath()), EndsWith("once that is mended"))));
        // Job folder and ticket are both still in the inbox, ready for the next run.
        EXPECT_THAT(shop_.List(inbox), ElementsAre(folder, folder + std::string(".txt")));

        FileUtils::DeleteFile(place);
        RunHost();
        EXPECT_THAT(shop_.List(inbox), IsEmpty());
        // Compares addresses, which works because the table holds this very constant. The Output
        // job is left out, as it is a proof.
        if (inbox == Shop::kWebSave) {
            EXPECT_TRUE(FileUtils::DoesFileExist(shop_ / ("Done/" + std::string(folder) + ".txt")));
        }
    }
    // The one proof ran twice, once held back and once mended, and was posted once in all.
    EXPECT_THAT(service_.Requests(), SizeIs(1));
}

TEST_F(TakenWhole, AFolderThatMayNotBeReadStopsTheHostWithoutBlamingAnotherHost) {
    // Made beforehand, so that the change of owner below reaches it and there is a folder to take
    // the right from.
    FileUtils::CreateFolderIfNeeded(shop_ / "Done");
    const CommandLine host = AsUnprivileged(HostCommand(home_.Folder(), {"--once"}), home_.Folder());
    // Entering and writing stay allowed; only reading is refused, and the lock needs that.
    fs::permissions((shop_ / "Done").SystemPath(), fs::perms::owner_write | fs::perms::owner_exec);
    const Outcome outcome = support::Run(host);
    // Given back before anything is checked, so that the temporary folder can be removed whatever
    // the outcome.
    fs::permissions((shop_ / "Done").SystemPath(), fs::perms::owner_all);

    const std::string refusal = (shop_ / "Done").SystemPath() +
                                ": cannot be locked (Permission denied), so the host stops; let it read the folder, "
                                "and start it again";
    EXPECT_NE(outcome.exitCode, 0);
    // The whole text is compared, so the refusal must be about the permission and not about a
    // second host.
    EXPECT_EQ(outcome.err, "corvane-host: " + refusal + "\n");
    EXPECT_THAT(shop_.Errors(), ElementsAre("[ERROR] " + refusal));
}

TEST_F(TakenWhole, AJobFolderThatCannotBeMovedHoldsUpNoOtherJob) {
    shop_.Drop(Shop::kWebSave, "a", CardJob(Card{.name = "Alice"}.Json()));
    shop_.Drop(Shop::kWebSave, "b", CardJob(Card{.name = "Bob"}.Json()));
    // The web site left its folder without the right to write, which moving it needs.
    const std::string folder = (shop_ / "WebSave/a").SystemPath();
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Changing the owner leaves the mode of "a" as set above, so the folder is as unwritable for
    // the new user as for the old.
    const CommandLine host = AsUnprivileged(HostCommand(home_.Folder(), {"--once"}), home_.Folder());
    // Twice, since the folder that cannot be moved is met again at the next look and must not hold
    // up the host then either.
    for (int32_t run = 0; run < 2; ++run) support::Run(host);
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_THAT(PrintedName("b"), Optional(HasSubstr("Bob")));
    EXPECT_THAT(shop_.List("Done"), Contains("b.txt"));
    // The fault is the job's, not the host's.
    EXPECT_THAT(ErrorsOf("a"), Each(Not(HasSubstr("once that is mended"))));
}

TEST_F(TakenWhole, AFolderInAJobThatCannotBeMovedLeavesNothingInWorkNorHoldsUpTheNextJobOfItsName) {
    shop_.Drop(Shop::kWebSave, "a", CardJob(Card{.name = "First"}.Json()));
    // Parent() turns the file just written into its folder "sub". The job folder around it stays
    // writable, so the fault sits one level deeper than in the test before.
    const IDFile sub = WriteFile(shop_ / "WebSave/a/sub/file", "kept by the site").Parent();
    fs::permissions(sub.SystemPath(), fs::perms::owner_read | fs::perms::owner_exec);
    const CommandLine host = AsUnprivileged(HostCommand(home_.Folder(), {"--once"}), home_.Folder());
    support::Run(host);

    // Only the template is there: the folder that could not be moved has not stranded in Work.
    EXPECT_THAT(shop_.List("Work"), ElementsAre("card.indd"));
    EXPECT_THAT(ErrorsOf("a"), Contains(HasSubstr("sub")));

    // The site drops the name again, and a later job.
    fs::remove_all((shop_ / "WebSave/a").SystemPath());
    FileUtils::DeleteFile(shop_ / "Done/a.txt");
    shop_.Drop(Shop::kWebSave, "a", CardJob(Card{.name = "Second"}.Json()));
    shop_.Drop(Shop::kWebSave, "b", CardJob(Card{.name = "Bob"}.Json()));
    // The command is built anew because the jobs just dropped belong to the test's user and must
    // change owner as well.
    support::Run(AsUnprivileged(HostCommand(home_.Folder(), {"--once"}), home_.Folder()));
    // Wherever the folder is now, for the test's own folder to go.
    support::Run({"chmod", "-R", "u+w", home_.Folder().SystemPath()});

    // The first customer's card under the same id must not stand in for the second's.
    EXPECT_THAT(PrintedName("a"), Optional(HasSubstr("Second")));
    EXPECT_THAT(PrintedName("b"), Optional(HasSubstr("Bob")));
    EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
}

TEST_F(TakenWhole, ASecondHostOnTheSameServerFoldersStopsAtOnce) {
    // Another home folder, whose settings name this shop's folders.
    const TemporaryFolder other;
    // The two home folders differ, so only the server folders are common to both hosts, and a lock
    // on the home folder alone would not notice.
    WriteConfiguration(other.Folder(), {{"CORVANESERVER_BASEPATH", (home_ / "Server").SystemPath()},
                                        {"GlobalCorvaneUrl", service_.Url()}});
    Process first(HostCommand(home_.Folder()));
    ASSERT_TRUE(Eventually([&] { return ReadLog(home_.Folder()).find("[WEB_OUT] Startup") != std::string::npos; }));
    const Outcome second = support::Run(HostCommand(other.Folder(), {"--once"}));
    // The first host is ended before the checks, as its part is over once the second has been
    // refused.
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 0);

    EXPECT_NE(second.exitCode, 0);
    EXPECT_THAT(second.err, HasSubstr("another host runs on this folder"));
}

TEST_F(TakenWhole, AFolderThatTwoSettingsReachByOtherPathsIsLockedOnce) {
    FileUtils::CreateFolderIfNeeded(shop_ / "Order");
    // "Orders" leads to Order, and the Done setting below goes through it, so two settings name
    // one folder by different paths. Locked once for each path, the host could take its own lock
    // for another host's.
    Link("Orders", shop_ / "Order");
    WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()},
                                        {"CorvaneServer_Done", R"($(CORVANESERVER_BASEPATH)\Orders)"}});
    shop_.Drop(Shop::kWebSave, "a");
    RunHost();

    EXPECT_THAT(shop_.Errors(), IsEmpty());
    EXPECT_THAT(shop_.List("Order"), Contains("a.pdf"));
}

TEST_F(TakenWhole, AFolderThatTheSettingsLackIsNamedInTheLineOfTheJobThatWaits) {
    // A different id for each key, since the log keeps the lines of the first round.
    for (const auto& [key, id] : {std::pair{"CorvaneServer_Work", "a"}, std::pair{"CorvaneServer_Done", "b"}}) {
        SCOPED_TRACE(key);
        const IDFile settings = home_ / "Corvane/corvane_config.pref";
        const std::string full = ReadFile(settings);
        // Not the last line, so what stays is well formed.
        const size_t line = full.find("\n  \"" + std::string(key) + "\"");
        ASSERT_NE(line, std::string::npos);
        // Cuts from the break before the key up to the break that ends its line. Of three lines
        // "{", "A" and "B", taking out "A" leaves "{" and "B" with one break between them.
        WriteFile(settings, full.substr(0, line) + full.substr(full.find('\n', line + 1)));
        shop_.Drop(Shop::kWebSave, id);
        RunHost();

        EXPECT_THAT(ErrorsOf(id), Contains(AllOf(HasSubstr(key), EndsWith("once that is mended"))));
        EXPECT_THAT(shop_.List("WebSave"), Contains(id));
        // The same job must now run without being dropped again, and the next key starts from
        // complete settings.
        WriteFile(settings, full);
        RunHost();
        EXPECT_THAT(shop_.List("WebSave"), IsEmpty());
    }
}

TEST_F(TakenWhole, ATicketReplacedByAFolderWhileItsJobRunsIsNotSaidToRunAgain) {
    shop_.Drop(Shop::kWebOut, "proof");
    service_.WhenAsked([&](const ServiceRequest&) {
        FileUtils::DeleteFile(shop_ / "WebOutput/proof.txt");
        // The name is there again when the job ends, so a check for the name alone would take the
        // folder for a ticket still waiting.
        FileUtils::CreateFolderIfNeeded(shop_ / "WebOutput/proof.txt");
    });
    RunHost();
    // A second look, at which a job wrongly kept for another run would be posted again.
    RunHost();

    // A folder is no ticket: nothing runs again, and the job folder must not wait for it for good.
    EXPECT_THAT(service_.Requests(), SizeIs(1));
    EXPECT_THAT(ErrorsOf("proof"), Each(Not(HasSubstr("runs again"))));
    // Only the folder that took the ticket's name remains; the job folder is gone.
    EXPECT_THAT(shop_.List("WebOutput"), ElementsAre("proof.txt"));
}

}  // namespace
