// The input is a template, beside "alpha.png". One that opens goes through what a job of two records does to it.

#include "Harness.h"
#include "foundation/documents/Documents.h"
#include "labels/color/SpotColors.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/Passes.h"
#include "output/export/DocumentJson.h"
#include "output/fill/LabelApplication.h"

using namespace corvane;

namespace {

/// For the UIDs that the seeds give their labels.
LabelObjectMap Record() {
    LabelObjectMap record;
    for (int32_t id = 20; id < 30; ++id) {
        record[id].Label = "Photo";
        record[id].Value = id == 25 ? "alpha.png" : "홍길동 Gildong Hong\rHead of design";
        record[id].ImageGeometry = "0,0,20,20";
    }
    return record;
}

void FillCopy(IDocument& document) {
    const UIDList pages = document.Pages();
    StampOrgSelfUIDs(document);
    if (DuplicateSpreads(document, pages) != kSuccess) return;
    JobPictures pictures(fuzz::Scratch());
    ReArrangeLabelCSV(pictures, document, Count(pages), 2 * Count(pages) - 1, Record());
    SpotToWantColor(document, "0,50,100,0");
}

/// A save may be refused, but what has been saved opens again and is then saved the same.
void RequireRoundTrip(IDocument& document) {
    const IDFile file = fuzz::Scratch().Child("saved.indd");
    if (!fuzz::Documents().SaveAs(document, file)) return;
    const std::string saved = fuzz::Require(FileUtils::ReadFile(file));
    fuzz::Require(fuzz::Documents().Save(*fuzz::Require(fuzz::Documents().Open(file))));
    Assert(fuzz::Require(FileUtils::ReadFile(file)) == saved);
}

}  // namespace

void fuzz::Try(std::string_view input) {
    PutSourceFile("fuzz/cases/picture/alpha.png");
    const auto opened = Documents().Open(Put("template.indd", input));
    if (!opened) return;

    IDocument& document = **opened;
    FillCopy(document);
    Assert(ExportJson(document, Scratch().Child("export.txt"), JsonLayout::kCompact) == kSuccess);
    Export(document);
    RequireRoundTrip(document);
}
