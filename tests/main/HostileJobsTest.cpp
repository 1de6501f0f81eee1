// Small files that ask for a great deal. Each costs at most its own job, within bounds of time and memory, and says why
// in the log; the next job is right.

#include <filesystem>
#include <random>
#include <regex>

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

// Runs the host as a process of its own on jobs that are small or sparse on disk but ask for much,
// and holds its processor time and peak memory to bounds. A row of kHostiles builds one such job
// and says what the log must hold and whether the job delivers; the parameterized test drops it
// beside an ordinary job and runs the host once over both. The later tests grow a ticket or a
// photo after the drop, or compare runs with a whole and a cut photo. Memory bounds are multiplied
// by kSanitizerShare, since a sanitized build needs more.
constexpr int64_t kSanitizerShare = kSanitized ? 3 : 1;

constexpr int64_t kMiB = 1024 * 1024;
constexpr double kMaxCpuSeconds = 60;
/// A job that is refused may say so and what it was: a template that cannot be opened has a line of its own.
constexpr int32_t kMaxErrorLines = 3;

// Commas stand only between the copies, so the result fits inside JSON brackets: three times "1"
// gives 1,1,1, and zero times gives nothing.
std::string Repeated(const std::string& piece, int32_t times) {
    std::string text;
    for (int32_t time = 0; time < times; ++time) text += (time == 0 ? "" : ",") + piece;
    return text;
}

std::string Template(const std::string& spreads) {
    return R"({"version": 1, "pageSize": ["90mm", "50mm"], "spreads": [)" + spreads + "]}";
}

// Makes the example card's page a square and leaves the rest of the template alone. Where the
// pattern finds no match, regex_replace returns the text unchanged and reports nothing.
std::string CardOfSide(const char* points) {
    return std::regex_replace(Example("card/card.indd"), std::regex(R"("pageSize": \[[^\]]*\])"),
                              Format(R"("pageSize": [%s, %s])", points, points));
}

// One row of the table. The files come from a function, so that their tens of megabytes exist only
// while that row's test runs.
struct Hostile {
    const char* name;
    // Compared by address with Shop::kWebSave, so a row must name the Shop's constant and not
    // spell the folder out.
    const char* inbox;
    JobFiles (*files)();
    /// Of the job's one line in the log; none where the job is right.
    const char* words;
    /// Whether the job still delivers.
    bool delivers;
    int64_t maxResidentMiB;
    void (*check)(const Shop& shop, const Outcome& outcome) = [](const Shop&, const Outcome&) {};
};

const Hostile kHostiles[] = {
    {"TemplateOfFiftyThousandPagesForNineteenRecords", Shop::kWebSave,
     [] {
         // 5000 spreads of 10 pages and a last one of a single page make 50,001 pages from only
         // some 215 KB of JSON.
         const std::string spreads =
             Repeated(R"({"pages": [)" + Repeated("{}", 10) + "]}", 5000) + R"(,{"pages": [{}]})";
         return CardJob(CardsJson(std::vector(19, Card{.document = "big.indd"})), {{"big.indd", Template(spreads)}});
     },
     "the document would take about", false, 512},
    {"CalendarRowOfFortyEightMegabytesOfCommas", Shop::kWebOut,
     [] {
         return CardJob(Card().Json(), {{"hostile.csv", "year,month,day\r\n" + std::string(48'000'000, ',')}});
     },
     "", true, 512},
    {"CalendarHeaderOfFortyEightMegabytesOfCommas", Shop::kWebOut,
     [] {
         // Here the commas are the header itself and name no column, so the file is reported,
         // while the card still prints without it.
         return CardJob(Card().Json(), {{"hostile.csv", std::string(48'000'000, ',')}});
     },
     "the calendar's CSV file cannot be read", true, 512},
    {"TableOfAMillionCells", Shop::kWebSave,
     [] {
         // 1000 columns by 1000 rows call for just the 1,000,000 cells given, so the table is
         // consistent and its size alone is refused.
         const std::string table =
             Format(R"({"columnWidths": [%s], "rowHeights": [%s], "cells": [%s]})", Repeated("1", 1000).c_str(),
                    Repeated("1", 1000).c_str(), Repeated(R"("")", 1'000'000).c_str());
         const std::string frame = R"({"bounds": [0, 0, 100, 100], "text": {"content": [{"table": )" + table + "}]}}";
         return CardJob(Card{.document = "table.indd"}.Json(),
                        {{"table.indd", Template(R"({"items": [)" + frame + "]}")}});
     },
     "a table holds at most 10000 cells", false, 512},
    {"PageOfTheLargestSize", Shop::kWebSave,
     [] {
         return CardJob(Card().Json(), {{"card.indd", CardOfSide("14400")}});
     },
     "", true, 1024,
     [](const Shop& shop, const Outcome&) {
         // With -s3 exiftool prints bare values, which the stream reads as two numbers. If it
         // printed nothing, both would be 0 and equal, and only the lower bound on the pixels
         // would fail.
         const auto size =
             OutputOf({"exiftool", "-s3", "-ImageWidth", "-ImageHeight", (shop / "Order/hostile.jpg").SystemPath()});
         int64_t width = 0, height = 0;
         std::istringstream(size) >> width >> height;
         EXPECT_EQ(width, height);
         // Drawn smaller, to the most pixels that a picture may have.
         constexpr int64_t kMostPixels = 100'000'000;
         // A square of the most pixels is 10,000 by 10,000. The lower bound leaves room for
         // rounding: 9950 by 9950 makes 99,002,500 and passes, 9949 by 9949 makes 98,982,601 and
         // fails.
         EXPECT_THAT(width * height, AllOf(Le(kMostPixels), Gt(kMostPixels * 99 / 100)));
     }},
    {"PictureOfOneByAMillionPixels", Shop::kWebSave,
     [] {
         return CardJob(Card{.photo = "tall.png"}.Json(), {{"tall.png", Png(SolidBitmap({0, 0, 0}, 1, 1'000'000))}});
     },
     R"(the picture "tall.png" could not be placed)", true, 512},
    {"HundredThousandOversetFrames", Shop::kWebSave,
     [] {
         const std::string items = Repeated(R"({"bounds": [0, 0, 1, 1], "text": "overset"})", 100'000);
         return CardJob(Card{.document = "items.indd"}.Json(),
                        {{"items.indd", Template(R"({"items": [)" + items + "]}")}});
     },
     "and 99990 more like this: ", true, 512,
     [](const Shop& shop, const Outcome& outcome) {
         // The screen must be spared as the log is: 100,000 lines of even 20 bytes would be
         // 2,000,000 bytes.
         EXPECT_LT(outcome.err.size(), 8192U);
         EXPECT_THAT(shop.Errors(), Contains(HasSubstr("is overset")).Times(11)) << "ten, and the count of the rest";
     }},
};

class HostileJobs : public TestWithParam<Hostile> {
protected:
    HostileJobs() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
    }

    // The sign of delivery depends on the row's inbox: a ticket in Done for WebSave, otherwise an
    // upload whose "jobId" part is the id. It serves for the job "next" too, which is dropped in
    // the same inbox.
    bool Delivered(const char* id) const {
        if (GetParam().inbox == Shop::kWebSave) return FileUtils::DoesFileExist(shop_ / Format("Done/%s.txt", id));
        return std::ranges::any_of(service_.Requests(),
                                   [&](const ServiceRequest& request) { return request.Part("jobId").content == id; });
    }

    // Must stay ahead of shop_, which is made from its folder; members are built in the order of
    // their declaration.
    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_P(HostileJobs, CostOnlyTheirOwnJobWithinBoundsAndSayWhy) {
    const Hostile& hostile = GetParam();
    shop_.Drop(hostile.inbox, "hostile", hostile.files());
    shop_.Drop(hostile.inbox, "next", CardJob(Card{.name = "Next"}.Json()));
    const Outcome outcome = support::Run(HostCommand(home_.Folder(), {"--once"}), Measure::kResources);

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_LT(outcome.cpuSeconds, kMaxCpuSeconds);
    EXPECT_LT(outcome.peakMemoryBytes, hostile.maxResidentMiB * kMiB * kSanitizerShare);
    std::cout << hostile.name << ": " << outcome.peakMemoryBytes / kMiB << " MiB, " << outcome.cpuSeconds << " s\n";

    std::vector<std::string> lines = shop_.Errors();
    // Keeps the lines that name a job. The check that each names "hostile" then shows that "next"
    // logged no error; it also holds for an empty list.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[ERROR] JOBID:"); });
    EXPECT_THAT(lines, Each(StartsWith("[ERROR] JOBID:hostile ")));
    if (hostile.words[0] == '\0') {
        EXPECT_THAT(lines, IsEmpty());
    } else {
        EXPECT_THAT(lines, Contains(HasSubstr(hostile.words)).Times(1));
        // A job that delivers is not held to this count, since the overset frames rightly give
        // eleven lines.
        if (!hostile.delivers) {
            EXPECT_THAT(lines, SizeIs(Le(kMaxErrorLines)));
        }
    }
    EXPECT_EQ(Delivered("hostile"), hostile.delivers);
    hostile.check(shop_, outcome);

    EXPECT_TRUE(Delivered("next"));
    if (hostile.inbox == Shop::kWebSave) {
        EXPECT_THAT(Pdf(shop_ / "Order/next.pdf").Text(), HasSubstr("Next"));
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold only ASCII letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Files, HostileJobs, ValuesIn(kHostiles),
                         [](const TestParamInfo<Hostile>& each) { return std::string(each.param.name); });

// The ticket grows after the drop, before the host starts. A peak below 256 MiB, or 768 MiB when
// sanitized, cannot hold the file's 1024 MiB, so the host did not load it whole; the single upload
// shows that the job ran all the same.
TEST(HostileTickets, AreReadOnlyForTheirFirstLine) {
    TemporaryFolder home;
    PrintService service;
    service.Answer("/uploadPdf", "ok");
    WriteConfiguration(home.Folder(), {{"GlobalCorvaneUrl", service.Url()}});
    const Shop shop(home.Folder());
    shop.Drop(Shop::kWebOut, "huge");
    // Sparse, so that it costs no disk: a gigabyte of NULs after the shop's name.
    std::filesystem::resize_file((shop / "WebOutput/huge.txt").SystemPath(), int64_t{1} << 30);
    const Outcome outcome = support::Run(HostCommand(home.Folder(), {"--once"}), Measure::kResources);

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_LT(outcome.peakMemoryBytes, 256 * kMiB * kSanitizerShare);
    std::cout << "A ticket of a gigabyte: " << outcome.peakMemoryBytes / kMiB << " MiB\n";
    EXPECT_THAT(shop.Errors(), IsEmpty());
    EXPECT_THAT(service.Requests(), SizeIs(1));
}

class HostilePictures : public Test {
protected:
    HostilePictures() { WriteConfiguration(home_.Folder()); }

    /// The processor time of one run of the host for a job of so many cards that all show the photo.
    double CpuSecondsFor(int32_t records, const std::string& photo) {
        // The count and the photo's size keep the test's four jobs apart, so a ticket left in Done
        // by an earlier one cannot pass for this one's.
        const std::string id = Format("cards-%d-%zu", records, photo.size());
        shop_.Drop(Shop::kWebSave, id, CardJob(CardsJson(std::vector(records, Card())), {{"photo.jpg", photo}}));
        const Outcome outcome = support::Run(HostCommand(home_.Folder(), {"--once"}), Measure::kResources);
        EXPECT_EQ(outcome.exitCode, 0);
        // A job that was refused would cost little and make the measured time worthless.
        EXPECT_TRUE(FileUtils::DoesFileExist(shop_ / Format("Done/%s.txt", id.c_str()))) << id;
        return outcome.cpuSeconds;
    }

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
};

// Taking the time for 20 cards from that for 200 removes what a job costs once, such as the host's
// start and a first decoding. If the cut photo were decoded for each card, 180 decodings would
// remain in the difference.
TEST_F(HostilePictures, ThatCannotBeShownAreJudgedOnceAJob) {
    // Some 12 megapixels of noise, cut in the middle: each decoding of it takes far longer than a card.
    Bitmap noise = SolidBitmap({0, 0, 0}, 4000, 3000);
    // The generator has its default seed, so each run of the test gets the same noise.
    std::ranges::generate(noise.pixels, std::minstd_rand());
    const std::string photo = Jpeg(noise);
    const std::string cut = photo.substr(0, photo.size() / 2);
    const double sound = CpuSecondsFor(200, photo) - CpuSecondsFor(20, photo);
    const double spoilt = CpuSecondsFor(200, cut) - CpuSecondsFor(20, cut);
    std::cout << "180 more cards: " << sound << " s with a sound photo, " << spoilt << " s with a cut one\n";
    // The difference of two timings can come out below zero, hence the max. With 0.5 s for the
    // sound photo the bound is 2 s, and 6 s when sanitized.
    EXPECT_LT(spoilt, (std::max(sound, 0.0) * 2 + 1) * kSanitizerShare);
    EXPECT_THAT(shop_.Errors(), Contains(HasSubstr(R"("Photo": the picture "photo.jpg" could not be placed: )")));
}

// The photo is refused by its size: the peak allowed is far below the file's 2,000,000,000 bytes.
// Three cards show it, hence three lines, and the job still ends in Done.
TEST_F(HostilePictures, ThatAreTooLargeAreNotRead) {
    shop_.Drop(Shop::kWebSave, "huge", CardJob(CardsJson(std::vector(3, Card()))));
    shop_.Drop(Shop::kWebSave, "next", CardJob(Card{.name = "Next"}.Json()));
    // Sparse, so that it costs no disk: a JPEG's start and nearly two gigabytes of NULs, as much as a string takes.
    std::filesystem::resize_file((shop_ / "WebSave/huge/photo.jpg").SystemPath(), 2'000'000'000);
    const Outcome outcome = support::Run(HostCommand(home_.Folder(), {"--once"}), Measure::kResources);

    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_LT(outcome.peakMemoryBytes, 256 * kMiB * kSanitizerShare);
    std::cout << "A picture of two gigabytes: " << outcome.peakMemoryBytes / kMiB << " MiB, " << outcome.cpuSeconds
              << " s\n";
    EXPECT_THAT(shop_.Errors(),
                Contains(AllOf(StartsWith("[ERROR] JOBID:huge page "),
                               HasSubstr(R"("Photo": the picture "photo.jpg" could not be placed: )"),
                               EndsWith("photo.jpg: a picture file of 2000000000 bytes is too large; the most is "
                                        "536870912")))
                    .Times(3));
    EXPECT_TRUE(FileUtils::DoesFileExist(shop_ / "Done/huge.txt"));
    EXPECT_THAT(Pdf(shop_ / "Order/next.pdf").Text(), HasSubstr("Next"));
}

}  // namespace
