/*
 * Checks that a text file which is no JSON costs its job one line in the log, with path, line,
 * column and what was expected there. All cases are dropped first and share one run; then each
 * job's log and its PDF in Order are looked at.
 */
#include "main/ShopTest.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;

class JobJson : public ShopTest {};

TEST_F(JobJson, AFileThatIsNoJsonIsNamedWithItsLineAndColumnAndWhatWasAllowed) {
    const struct {
        const char* name;
        JobFiles files;
        /// The job's one line, behind "[ERROR] JOBID:<id> " and its job file's path.
        const char* line;
        // True for "notes", whose job.txt is sound: the stray file is reported and the card still
        // prints.
        bool prints;
    } cases[] = {
        {"broken",
         CardJob("{\"Document\": \"card.indd\",\n  \"Pages\": [\n    {\"Page_Self\": 0, \"Items\": [}\n  ]\n}\n"),
         "job.txt: line 3, column 32: the job file is no valid JSON: expected a value", false},
        {"cut", CardJob(R"({"Document": "card.indd", "Pages": [{"Page_Self": 0)"),
         "job.txt: line 1, column 52: the job file is no valid JSON: expected ',' or '}'", false},
        {"notes", CardJob(Card().Json(), {{"notes.txt", "Please print on thick paper.\n"}}),
         "notes.txt: line 1, column 1: the job file is no valid JSON: it must start with '{' or '[', and every .txt "
         "file of a job folder is read as a job file",
         true},
    };
    for (const auto& [name, files, line, prints] : cases) shop_.Drop(Shop::kWebSave, name, files);
    RunHost();

    for (const auto& [name, files, line, prints] : cases) {
        // The log names the job's files below Work/.job, not where they were dropped.
        const IDFile folder = shop_ / ("Work/.job/WebSave/" + std::string(name));
        EXPECT_THAT(ErrorsOf(name),
                    ElementsAre("[ERROR] JOBID:" + std::string(name) + " " + folder.SystemPath() + "/" + line))
            << name;
        EXPECT_EQ(FileUtils::DoesFileExist(shop_ / ("Order/" + std::string(name) + ".pdf")), prints) << name;
    }
}

}  // namespace
