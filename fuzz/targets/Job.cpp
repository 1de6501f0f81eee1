// The input is the file of a WebSave job. It may name the example card or "labels.indd", and their pictures.

#include <set>

#include <nlohmann/json.hpp>

#include "Harness.h"
#include "foundation/Global.h"
#include "output/webjobs/JobLoader.h"

using namespace corvane;

namespace {

// What a finished job must leave: a PDF and a JPEG that exist, a text file that is valid JSON, and
// a document that opens again.
void RequireWholeOutputs(const WebJob& job) {
    Assert(FileUtils::DoesFileExist(job.Output(".pdf")) && FileUtils::DoesFileExist(job.Output(".jpg")));
    Assert(nlohmann::json::accept(fuzz::Require(FileUtils::ReadFile(job.Output(".txt")))));
    fuzz::Require(fuzz::Documents().Open(job.Output(".indd")));
}

}  // namespace

void fuzz::Try(std::string_view input) {
    const IDFile templates[] = {PutSourceFile("examples/card/card.indd"),
                                PutSourceFile("fuzz/cases/document/labels.indd")};
    const WebJob job{JobKind::kWebSave, "order", Scratch(), Scratch().Child("Order")};
    FileUtils::CreateFolderIfNeeded(job.outFolder);
    FileUtils::CreateFolderIfNeeded(job.OwnFolder());
    for (const char* picture : {"examples/card/photo.jpg", "fuzz/cases/picture/alpha.png"}) {
        const IDFile file = PutSourceFile(picture);
        // PutSourceFile writes to the scratch folder, but the job's pictures belong in its own
        // folder, so they are moved there.
        Require(FileUtils::MoveFile(file, job.OwnFolder().Child(FileUtils::GetFileName(file))));
    }

    std::set<IDFile> used;
    // Success is demanded for any input, even one that is no job at all.
    Assert(LoadJobJson(job, Require(FileReader::Open(Put("job.txt", input))), used) == kSuccess);

    // Whatever became of the job, no document stays open and the templates are still there.
    Assert(Documents().GetCount() == 0);
    Assert(std::ranges::all_of(templates, FileUtils::DoesFileExist));
    // The Done copy bears the job's name, "order", and marks it as finished. Without it, no
    // outputs are demanded.
    if (FileUtils::DoesFileExist(IDFile(Global::Instance().GetServerDoneFolder()).Child("order.txt"))) {
        RequireWholeOutputs(job);
    }
}
