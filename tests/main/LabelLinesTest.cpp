// A value that cannot fill its label costs one line, which says where the label is, what is wrong and, when a file
// is to blame, which one.

#include <sstream>

#include "foundation/Helpers.h"
#include "main/ShopTest.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;

// Gives the host jobs with faulty values, labels or pictures and compares every line that it logs
// for them, word for word, then holds its standard error to the same lines. The faults are made
// from a sound card: this function changes the first place where a piece of text occurs, and fails
// the test when there is none, since the case would otherwise run without its fault. All jobs
// share one run, so a line that one job caused but another was blamed for would show as well.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

/// The host's standard error, line by line, without the word that starts a warning.
std::vector<std::string> WarningsIn(const std::string& err) {
    std::vector<std::string> warnings;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        // The prefix is nine characters long. Lines without it are left out, so the other output
        // of the host does not matter here.
        if (line.starts_with("warning: ")) warnings.push_back(line.substr(9));
    }
    return warnings;
}

class LabelLines : public ShopTest {};

TEST_F(LabelLines, EachFaultOfAValueIsOneLineWithItsPlaceAndItsCause) {
    const std::string jpeg = Example("card/photo.jpg");
    const std::string card = Example("card/card.indd");
    // To JSON the order of an object's members means nothing, but the host wants the ID first. Two
    // items are turned round, so two lines are expected.
    const std::string labelFirst =
        Replaced(Replaced(Card().Json(), R"({"TextFrame_Self": 20, "Label": "Name")",
                          R"({"Label": "Name", "TextFrame_Self": 20)"),
                 R"({"Rectangle_Self": 25, "Label": "Photo")", R"({"Label": "Photo", "Rectangle_Self": 25)");
    // An ordinary string and not a raw one, so that the escape becomes a single byte, which is no
    // UTF-8. The escape ends at the "m" because that is no hexadecimal digit; a letter from a to f
    // there would be taken into it. The log shows U+FFFD in place of the byte.
    const std::string damagedLabel = Replaced(Card().Json(), R"("Label": "Name")", "\"Label\": \"Na\xffme\"");
    // The path of a job's file as the log gives it, below Work/.job and not in the inbox.
    const auto work = [&](const std::string& id, const std::string& file) {
        return (shop_ / ("Work/.job/WebSave/" + id + "/" + file)).SystemPath();
    };
    const struct {
        std::string id;
        JobFiles job;
        // In the order of the log and without the "[ERROR] JOBID:<id> " in front, which the test
        // cuts off before it compares.
        std::vector<std::string> lines;
    } cases[] = {
        {"cut-photo",
         CardJob(CardsJson({Card{.photo = "bad.jpg"}, Card()}), {{"bad.jpg", jpeg.substr(0, jpeg.size() / 2)}}),
         {R"(page 1, item 25 "Photo": the picture "bad.jpg" could not be placed: )" + work("cut-photo", "bad.jpg") +
          ": bad JPEG data: Premature end of JPEG file"}},
        {"flat-photo",
         CardJob(Card{.imageGeometry = "0,0,20,0.00001"}.Json()),
         {R"(page 1, item 25 "Photo": the picture "photo.jpg" could not be placed at "ImageGeometry" 0,0,20,0.00001: )"
          "the transforms flatten it"}},
        {"misspelt-label",
         CardJob(Replaced(Card().Json(), R"("Label": "Photo")", R"("Label": "Pictrue")")),
         {R"(page 1, item 25 "Photo": the picture is meant for the label "Pictrue")"}},
        {"second-overset",
         CardJob(CardsJson({Card(), Card{.name = "Kim<br>Lee<br>Park"}})),
         {(shop_ / "Order/second-overset.pdf").SystemPath() + R"(: page 2, item 20 "Name": the text is overset)"}},
        {"no-kind-of-code",
         CardJob(Card().Json(),
                 {{"card.indd", Replaced(card, R"("CorvaneLabel_Tag": "URL")", R"("CorvaneLabel_Tag": "barcode")")}}),
         {R"(page 1, item 26 "QR": the QR code could not be made: its "CorvaneLabel_Tag" "barcode" names no kind of )"
          R"(code: it must hold "url" or "hyperlink" for a link, or "text")"}},
        {"code-without-type",
         CardJob(Card().Json(), {{"card.indd", Replaced(card, R"("CorvaneLabel_Type": "qrcode", )", "")}}),
         {R"(page 1, item 26 "QR": the frame takes a picture, for its "CorvaneLabel_Type" "" holds no "qrcode", )"
          R"(and the job has no picture "https://cards.example/hong")"}},
        {"label-first",
         CardJob(labelFirst),
         {R"(record 1, page 1, item 20 "Name": "Label" starts an item, not its ID)",
          R"(record 1, page 1, item 25 "Photo": "Label" starts an item, not its ID)"}},
        {"damaged",
         CardJob(Replaced(damagedLabel, R"("Value": "https://cards.example/hong")", "\"Value\": \"https://x\xff\"")),
         {"record 1, page 1, item 20 \"Na\uFFFDme\": \"Label\" has a damaged character",
          R"(record 1, page 1, item 26 "QR": "Value" has a damaged character)"}},
        {"damaged-photo",
         CardJob(Card{.photo = "ph\xffoto.jpg"}.Json()),
         {R"(record 1, page 1, item 25 "Photo": "Value" has a damaged character)",
          "page 1, item 25 \"Photo\": the job has no picture \"ph\uFFFDoto.jpg\""}},
    };
    for (const auto& [id, job, lines] : cases) shop_.Drop(Shop::kWebSave, id, job);
    const Outcome outcome = support::Run(HostCommand(home_.Folder(), {"--once"}));
    // Without a run that ended well, the comparisons below would only repeat one failure for each
    // case.
    ASSERT_EQ(outcome.exitCode, 0);

    std::vector<std::string> told;
    for (const auto& [id, job, lines] : cases) {
        std::vector<std::string> logged = ErrorsOf(id);
        // Cut by length: for "damaged" these are 14 + 7 + 1 = 22 characters.
        for (std::string& line : logged) line.erase(0, ("[ERROR] JOBID:" + id + " ").size());
        // The whole list is compared, so a second line about the same fault fails as surely as a
        // missing one.
        EXPECT_EQ(logged, lines) << id;
        // Standard error puts "JOBID:" and the id before the same words, so the expected warnings
        // are built from the expected log lines and not from what was logged.
        for (const std::string& line : lines) told.push_back(corvane::Format("JOBID:%s %s", id.c_str(), line.c_str()));
    }
    // The operator's screen shows the same lines, with the job that they are about, and no other of the host's about
    // the same fault.
    EXPECT_THAT(WarningsIn(outcome.err), UnorderedElementsAreArray(told));
}

}  // namespace
