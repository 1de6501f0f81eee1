/*
 * Follows a PDF export phase by phase and, during a merge, changes the labelled items just before
 * a record's pages are drawn. The start copies the merge state out of Global, so that state must
 * be complete before the export begins. Page calls then move through the records by a counter, and
 * the end clears everything for the next export.
 */
#include "output/fill/MergeDataExportProvider.h"

#include "foundation/Guard.h"
#include "host/document/Document.h"
#include "labels/items/PlacingValues.h"

namespace corvane {

bool CorvaneMergeDataExportProvider::HandleExportSetup(Phase phase, IDocument& document, int32_t pageIndex) {
    return Guarded(__func__, false, [&] {
        // The first document to start holds the provider until its end. Calls for another document
        // return true and change nothing.
        if (phase == Phase::kStart && document_ == UIDRef::gNull) StartMerge(document);
        if (document_ != document.GetUIDRef()) return true;

        if (phase == Phase::kEnd) EndMerge();
        return phase != Phase::kBeforePage || MergePage(pageIndex);
    });
}

void CorvaneMergeDataExportProvider::StartMerge(const IDocument& document) {
    document_ = document.GetUIDRef();
    merge_ = Global::Instance().merge;
    progress_.emplace(Count(document.Pages()) - merge_.pageCount);
    if (merge_.active) recordChanges_.emplace();
}

bool CorvaneMergeDataExportProvider::MergePage(int32_t pageIndex) {
    if (!merge_.active) return true;

    progress_->Show(pageIndex);
    if (progress_->WasCancelled()) return false;
    // With 3 pages per record, pages 0, 3 and 6 bring records 0, 1 and 2. The index only counts up
    // from -1, so the pages must come in order.
    if (pageIndex % merge_.pageCount == 0) WriteRecord(merge_.records->at(++recordIndex_));
    return true;
}

void CorvaneMergeDataExportProvider::WriteRecord(const CorvaneLabelCSV& record) {
    // Back to the template first: no record may inherit the last one's values, nor the scale that they were fitted by.
    recordChanges_->RollBack();
    for (const UIDRef& item : merge_.items) {
        // An item for which the record has no values keeps the template's content.
        if (const auto* values = FindValues(record.LabelObjects, item)) ApplyValueToLabelledItem(item, values->Value);
    }
}

void CorvaneMergeDataExportProvider::EndMerge() {
    recordChanges_.reset();
    progress_.reset();
    recordIndex_ = -1;
    merge_ = {};
    document_ = UIDRef::gNull;
}

}  // namespace corvane
