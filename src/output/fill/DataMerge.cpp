/*
 * Repeats the document's pages until there is one set for each record, then fills each set with
 * its record's values. RunDataMerge chooses whether pages or spreads are repeated, and runs the
 * whole merge inside AllOrNothing, to which an error of any step is returned. Record and pages are
 * tied by position alone, so the sets must stand in the order of the records.
 */
#include "output/fill/DataMerge.h"

#include "foundation/AllOrNothing.h"
#include "foundation/documents/Documents.h"
#include "labels/items/Passes.h"
#include "output/fill/LabelApplication.h"
#include "output/fill/MergeProgress.h"

namespace corvane {
namespace {

ErrorCode FillRecords(IDocument& document, int32_t pagesPerRecord, const LabelCSVList& records) {
    MergeProgress progress(Count(records));
    for (int32_t index = 0; index < Count(records); ++index) {
        const LabelObjectMap& values = records[index].LabelObjects;
        // An empty record is skipped but still counts, so the later ones keep to their own pages.
        if (values.empty()) continue;

        // With 2 pages per record, the record at index 3 fills pages 6 and 7.
        const int32_t firstPage = index * pagesPerRecord;
        ReArrangeLabelDataMerge(document, firstPage, firstPage + pagesPerRecord - 1, values);
        progress.Show(index);
        if (progress.WasCancelled()) return kFailure;
    }
    return kSuccess;
}

ErrorCode MergeRecords(IDocument& document, const UIDList& pagesOrSpreads, const LabelCSVList& records) {
    // Counted before the repeat, which adds pages.
    const int32_t pagesPerRecord = Count(document.Pages());
    StampOrgSelfUIDs(document);
    // The pages already there serve the first record, so 3 records need 2 repeats.
    if (const ErrorCode error = RepeatSpreads(document, pagesOrSpreads, Count(records) - 1)) return error;
    return FillRecords(document, pagesPerRecord, records);
}

ErrorCode MergeRecordsIntoPages(IDocument& document, const LabelCSVList& records) {
    return MergeRecords(document, document.Pages(), records);
}

ErrorCode MergeRecordsIntoSpreads(IDocument& document, const LabelCSVList& records) {
    return MergeRecords(document, document.Spreads(), records);
}

}  // namespace

ErrorCode RunDataMerge(IDocument& document, const LabelCSVList& records) {
    // 3 pages on 2 spreads are repeated by spread, 3 pages on 3 spreads by page.
    const bool hasFacingPages = document.Pages().size() > document.Spreads().size();
    const auto merge = hasFacingPages ? MergeRecordsIntoSpreads : MergeRecordsIntoPages;
    return AllOrNothing([&] { return merge(document, records); });
}

}  // namespace corvane
