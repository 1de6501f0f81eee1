/*
 * Builds a temporary layout for a variable-data merge, exports it and rolls it back. The
 * template's spreads become masters, empty pages are added for the records, and the masters are
 * applied to those pages in turn. The merge state in Global links this code to the export
 * provider: it is published first, gets its items once the masters exist, and is cleared when the
 * merge returns.
 */
#include "output/fill/VariableData.h"

#include "foundation/Global.h"
#include "foundation/documents/Documents.h"
#include "foundation/documents/PageItems.h"
#include "host/core/Commands.h"
#include "host/document/Footprint.h"
#include "labels/items/LabelledItems.h"
#include "labels/items/Passes.h"
#include "output/export/PdfExport.h"

namespace corvane {
namespace {

/// Appends as many empty pages for each record as the document has.
using PageAdder = ErrorCode (*)(IDocument& document, int32_t recordCount);

/// While it lives, the export provider knows of the merge.
class [[nodiscard]] PublishedMerge {
public:
    // Keeps only a pointer to the records, so they must outlive this object.
    PublishedMerge(const LabelCSVList& records, int32_t pageCount) {
        Global::Instance().merge = {.active = true, .pageCount = pageCount, .records = &records};
    }
    // A copy's destructor would clear the merge while the first object still needs it.
    PublishedMerge(const PublishedMerge&) = delete;
    PublishedMerge& operator=(const PublishedMerge&) = delete;
    ~PublishedMerge() { Global::Instance().merge = {}; }
};

/// One for each of the document's spreads, in their order.
ErrorCode CreateMasters(IDocument& document, UIDList& masters) {
    // Marks where the new masters begin: with 2 earlier masters and 3 spreads, the new ones are
    // those at index 2 to 4.
    const int32_t earlierMasters = Count(document.MasterSpreads());
    if (const ErrorCode error = CreateMasterSpread(document, document.Spreads())) return error;

    masters.assign(document.MasterSpreads().begin() + earlierMasters, document.MasterSpreads().end());
    int32_t number = 0;
    for (const UIDRef& master : masters) {
        SetMasterSpreadName(master.Get<Spread>(), "A", "VDP-Master-" + Decimal(++number));
    }
    return kSuccess;
}

LabelledItemMap LabelledItemsOn(const UIDList& masters) {
    LabelledItemMap items;
    for (const UIDRef& master : masters) {
        for (const UIDRef& page : master.Get<Spread>().Pages()) CollectLabelledItemsOnPage(page.Get<Page>(), items);
    }
    return items;
}

/// A page shows its master's page whole, bleed included, so it needs no neighbour.
ErrorCode InsertSinglePages(IDocument& document, int32_t recordCount) {
    // Multiplied in 64 bits, since 1,000,000 records of 3,000 pages pass the 32-bit range. The
    // count is narrowed only after the room has been checked.
    const int64_t count = int64_t{recordCount} * Count(document.Pages());
    if (const ErrorCode error = ErrorUtils::Report(document.CheckRoomFor(count))) return error;
    return InsertPages(document, static_cast<int32_t>(count), 1);
}

ErrorCode RepeatEmptiedSpreads(IDocument& document, int32_t recordCount) {
    const Footprint emptied{Count(document.Pages()), Count(document.Spreads()) + Count(document.Pages())};
    // Checked for all records together before the first copy is made, so a merge that is too large
    // fails early.
    if (const ErrorCode error = ErrorUtils::Report(CheckRoomFor(document, emptied * recordCount))) return error;
    UIDList copies;
    if (const ErrorCode error = DuplicatePageItems(document, document.Spreads(), copies)) return error;
    // Whatever stayed, even a plain shape, would lie in front of the master and hide the record.
    for (const UIDRef& copy : copies) {
        // The loop walks its own list of the items, not the spread's, while they are being
        // deleted.
        for (const UIDRef& item : UIDList(copy.Get<Spread>().Items())) DeleteItems(item);
    }
    // The emptied copies already serve one record, so 5 records need 4 repeats.
    return RepeatSpreads(document, copies, recordCount - 1);
}

/// The masters take turns, each for as many pages as it has.
void AssignMasters(const IDocument& document, int32_t firstPage, const UIDList& masters) {
    // Starts behind the template's own pages. With masters of 1 and 2 pages and firstPage 3, the
    // first takes page 3, the second pages 4 and 5, and the first again page 6. The added pages
    // must be a whole multiple of the masters' pages together, for the loop ends only when it
    // lands exactly on the end.
    auto next = document.Pages().begin() + firstPage;
    for (size_t turn = 0; next != document.Pages().end(); ++turn) {
        const auto& master = masters[turn % masters.size()].Get<Spread>();
        const auto end = next + Count(master.Pages());
        ApplyMasterSpreadToPages(UIDList(next, end), master);
        next = end;
    }
}

template <PageAdder kAddPages>
ErrorCode BuildAndExport(IDocument& document, const IDFile& pdf, const LabelCSVList& records) {
    // Taken before pages are added, this is both the number of template pages and the index of the
    // first added one.
    const int32_t templatePages = Count(document.Pages());
    UIDList masters;
    if (const ErrorCode error = CreateMasters(document, masters)) return error;
    // Must be set before the export starts, because the provider then takes its copy of the merge
    // state.
    Global::Instance().merge.items = LabelledItemsOn(masters);

    if (const ErrorCode error = kAddPages(document, Count(records))) return error;
    AssignMasters(document, templatePages, masters);
    return ExportPDFWithPreset(document, pdf, templatePages, PdfPresetKind::kPressQuality);
}

constexpr auto& BuildVariableDataDocument = BuildAndExport<InsertSinglePages>;
constexpr auto& BuildVariableDataDocumentOdd = BuildAndExport<RepeatEmptiedSpreads>;

}  // namespace

ErrorCode RunVariableDataMerge(IDocument& document, const IDFile& pdf, const LabelCSVList& records) {
    if (records.empty()) return ErrorUtils::Report(Error{pdf.SystemPath() + ": there is no record to merge"});

    const int32_t pageCount = Count(document.Pages());
    const PublishedMerge published(records, pageCount);
    AbortableCmdSeq merge;
    StampOrgSelfUIDs(document);
    // 3 pages take the way of repeated spreads; 1, 2 or 4 pages take that of single pages.
    const bool isOdd = pageCount > 1 && pageCount % 2 == 1;
    const ErrorCode result = isOdd ? BuildVariableDataDocumentOdd(document, pdf, records)
                                   : BuildVariableDataDocument(document, pdf, records);
    // Runs after success and failure alike, so the steps above can return at any point without
    // undoing their own changes. The PDF has been exported by then.
    merge.RollBack();
    return result;
}

}  // namespace corvane
