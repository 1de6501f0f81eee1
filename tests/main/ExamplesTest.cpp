/*
 * Runs the JSON examples of the documentation, and the invitation example, through the real code.
 * The fenced blocks are cut out of the pages and sorted into documents and jobs, with pictures
 * made up for the links. Each document must then open without warnings, and each job must fill the
 * example card as well as the documented templates. The invitation instead goes through a host
 * process of its own, and its proof is checked as the print service received it.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/documents/Documents.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;
using namespace testing;

/// A fenced block of JSON in one of the documentation's pages.
struct Snippet {
    /// "page.md:line".
    std::string where;
    std::string json;
};

// Goes through the pages line by line, with `open` holding the block that is being read. Only a
// line that is exactly ```json starts one, so fences of other languages are passed over, and a
// block that isn't closed by the end of its page is dropped. Subfolders aren't searched.
std::vector<Snippet> DocumentedJson() {
    std::vector<Snippet> snippets;
    for (const auto& page : std::filesystem::directory_iterator(SOURCE_FOLDER "/docs")) {
        if (page.path().extension() != ".md") continue;
        std::ifstream text(page.path());
        std::optional<Snippet> open;
        int32_t number = 0;
        for (std::string line; std::getline(text, line);) {
            ++number;
            if (!open && line == "```json") {
                open = Snippet{page.path().filename().string() + ':' + std::to_string(number), {}};
            } else if (open && line == "```") {
                snippets.push_back(std::move(*open));
                // A moved-from optional still holds a value, so without the reset the lines after
                // the fence would be added to the old block.
                open.reset();
            } else if (open) {
                open->json += line + '\n';
            }
        }
    }
    return snippets;
}

/// Every picture that the document links, as relative paths.
void CollectLinks(const nlohmann::json& json, std::vector<std::string>& out) {
    if (json.is_object() && json.contains("link") && json["link"].is_string()) out.push_back(json["link"]);
    // Objects and arrays are both structured, so links are found at any depth, and plain values
    // end the recursion.
    if (json.is_structured()) {
        for (const auto& element : json) CollectLinks(element, out);
    }
}

bool IsDocument(const nlohmann::json& json) {
    return json.is_object() && json.contains("version");
}

bool IsJob(const nlohmann::json& json) {
    return json.is_array() || (json.is_object() && json.contains("Document"));
}

/// The documentation's examples are whole, so that a web developer can take each as it stands.
class DocumentedExamples : public PlugInTest {
protected:
    DocumentedExamples() {
        Configure();
        for (Snippet& snippet : DocumentedJson()) {
            // With exceptions turned off, broken JSON gives a discarded value. That is neither
            // object nor array, so it ends up in the failure below, which names page and line.
            const auto json = nlohmann::json::parse(snippet.json, nullptr, false);
            // Asked first, so an object that has both "version" and "Document" counts as a
            // document.
            if (IsDocument(json)) {
                // With the pictures that it links, beside it.
                std::vector<std::string> links;
                CollectLinks(json, links);
                // The pictures go into the folder where example.indd is written later, so that
                // relative links lead to them.
                for (const std::string& link : links) WriteFile(home_ / link, Png(QuarteredBitmap()));
                documents_.push_back(std::move(snippet));
            } else if (IsJob(json)) {
                jobs_.push_back(std::move(snippet));
            } else {
                ADD_FAILURE() << snippet.where << ": neither a document nor a job";
            }
        }
    }

    std::vector<Snippet> documents_;
    std::vector<Snippet> jobs_;
    Shop shop_{home_.Folder()};
};

TEST_F(DocumentedExamples, EachDocumentOpensAsWritten) {
    // Without this, a search that found no blocks would let the loop below pass with nothing
    // checked.
    ASSERT_THAT(documents_, Not(IsEmpty()));
    for (const Snippet& document : documents_) {
        SCOPED_TRACE(document.where);
        // Cleared for each document, so that a warning is reported under the page that caused it.
        warnings_.clear();
        const auto opened = GetSession().GetDocuments().Open(WriteFile(home_ / "example.indd", document.json));
        ASSERT_THAT(opened, Succeeds());
        // The next document is written to the same path, so this one is closed first.
        corvane::CloseDocumentFile(**opened);
        EXPECT_THAT(warnings_, IsEmpty());
    }
}

TEST_F(DocumentedExamples, EachJobFillsTheExampleCardAndTheDocumentedLabels) {
    // Templates written from the documentation alone: those whose frames are labels.
    std::vector<JobFiles> templates{{}};
    for (const Snippet& document : documents_) {
        if (document.json.find("\"0x1bf410\"") != std::string::npos) {
            templates.push_back({{"card.indd", document.json}});
        }
    }
    // More than the empty entry: at least one template must have come from the documentation.
    ASSERT_THAT(templates, SizeIs(Gt(1)));
    ASSERT_THAT(jobs_, Not(IsEmpty()));

    int32_t dropped = 0;
    for (const Snippet& job : jobs_) {
        for (const JobFiles& changes : templates) {
            // Jobs times templates are dropped: 3 jobs and 2 templates would make example1 to
            // example6. As no name comes twice, Done must hold exactly that many files.
            shop_.Drop(Shop::kWebSave, "example" + std::to_string(++dropped), CardJob(job.json, changes));
        }
    }
    GetSession().GetIdleLoop().RunAll();

    EXPECT_THAT(shop_.Errors(), IsEmpty());
    EXPECT_THAT(shop_.List("Done"), SizeIs(dropped));
}

/// The example template of two pages on a master, as a shop sends it for a proof.
class Invitation : public Test {
protected:
    Invitation() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
    }

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(Invitation, ItsProofShowsBothPagesOnTheirMasterWithEveryLabelFilled) {
    shop_.Drop(Shop::kWebOut, "invitation",
               {{"job.txt", Example("jobs/invitation/job.txt")},
                {"invitation.indd", Example("invitation/invitation.indd")},
                {"photo.jpg", Example("invitation/photo.jpg")}},
               "bluepine\n");
    // The configuration has to be on disk by now, since the host is a separate process that reads
    // it from the home folder.
    EXPECT_EQ(support::Run(HostCommand(home_.Folder(), {"--once"})).exitCode, 0);

    EXPECT_THAT(shop_.Errors(), IsEmpty());
    // Stops the test unless there is exactly one upload, as the next line takes the first without
    // looking.
    ASSERT_THAT(service_.Requests(), SizeIs(1));
    const Pdf proof(WriteFile(home_ / "proof.pdf", service_.Requests()[0].Part("requestFile").content));
    ASSERT_EQ(proof.PageCount(), 2);
    for (int32_t page = 0; page < 2; ++page) {
        EXPECT_THAT(proof.Text(page), AllOf(HasSubstr("BLUE PINE STUDIO"), HasSubstr("PROOF, NOT FOR PRINT")));
    }
    // The template's own wording must be gone, which shows that the label was replaced and not
    // merely added to.
    EXPECT_THAT(proof.Text(0), AllOf(HasSubstr("하늘의 생일\nHaneul turns 30"), HasSubstr("Saturday, 5 June"),
                                     Not(HasSubstr("Your event"))));
    EXPECT_THAT(proof.Text(1), AllOf(HasSubstr("far too much cake"), Not(HasSubstr("A few words"))));
    EXPECT_THAT(proof.QRCodes(1), ElementsAre("https://bluepine.example/rsvp/haneul"));

    // The photo fills its frame, which stands before the master's background.
    const PageImage front = proof.Render(0);
    // One point of the background gives the colour to compare with. The three points at 12, 43 and
    // 74 mm lie across the photo, and a photo that was too narrow or behind the background would
    // show that colour at one of them.
    const Pixel background = front.At({FromMillimetres(3 + 82), FromMillimetres(3 + 85)});
    EXPECT_THAT(proof.Images(), SizeIs(1));
    for (const double x : {12, 43, 74}) {
        EXPECT_THAT(front.At({FromMillimetres(3 + x), FromMillimetres(3 + 60)}), Not(IsColor(background, 16))) << x;
    }
}

}  // namespace
