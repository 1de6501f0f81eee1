#pragma once

#include <optional>

#include "foundation/Global.h"
#include "host/core/Commands.h"
#include "host/render/PdfExport.h"
#include "output/fill/MergeProgress.h"

namespace corvane {

/// Shows a progress bar for every PDF export. In that of a variable-data merge, it writes each record into the masters
/// before the record's first page is drawn, and stops the export when the user cancels.
class CorvaneMergeDataExportProvider final : public CPMUnknown<IPDFExportSetupProvider> {
public:
    using CPMUnknown::CPMUnknown;

    bool HandleExportSetup(Phase phase, IDocument& document, int32_t pageIndex) override;

private:
    void StartMerge(const IDocument& document);
    bool MergePage(int32_t pageIndex);
    void WriteRecord(const CorvaneLabelCSV& record);
    void EndMerge();

    /// The one being exported.
    UIDRef document_;
    MergeState merge_;
    int32_t recordIndex_ = -1;
    std::optional<MergeProgress> progress_;
    /// Holds all that the present record has changed, and nothing else.
    std::optional<AbortableCmdSeq> recordChanges_;
};

}  // namespace corvane
