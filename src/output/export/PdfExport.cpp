#include "output/export/PdfExport.h"

#include "api/StringKeys.h"
#include "foundation/documents/Layers.h"
#include "host/render/PdfExport.h"
#include "labels/data/LabelTags.h"
#include "labels/items/LabelledItems.h"
#include "output/export/TimedStep.h"

namespace corvane {
namespace {

/// By PdfPresetKind.
constexpr const char* kPresetKeys[] = {
    kCorvanePDFSmallSizeQualityStringKey,
    kCorvanePDFHighQualityStringKey,
    kCorvanePDFPressQualityStringKey,
};

/// That of the host's first preset of such a name; without one, the host's default.
PdfQuality QualityOf(PdfPresetKind kind) {
    const PMString namePart = Translated(kPresetKeys[static_cast<size_t>(kind)]);
    for (const PdfPreset& preset : PdfPresets()) {
        if (PMString(preset.name).Contains(namePart)) return preset.quality;
    }
    return {};
}

ErrorCode Export(IDocument& document, const IDFile& file, PdfPresetKind preset, UIDList output, bool cropMarks,
                 const PageFill& fill = {}) {
    host::PdfExport pdf(document,
                        {.quality = QualityOf(preset),
                         .output = std::move(output),
                         .useDocumentBleed = true,
                         .cropMarks = cropMarks,
                         .nameOf = DescribeLabelledItem},
                        file);
    if (fill) {
        if (const ErrorCode filled = fill([&](int32_t pageCount) { pdf.PaintThrough(pageCount); })) return filled;
    }
    return ErrorUtils::Report(std::move(pdf).Finish());
}

ErrorCode ExportProfile(IDocument& document, const IDFile& file, PdfProfile profile, PdfUnit unit,
                        const PageFill& fill = {}) {
    const bool forWeb = profile == PdfProfile::kWeb;
    SetLayersVisibleByName(document, Translated(kCorvaneLayerForPrintStringKey), !forWeb);
    SetLayersVisibleByName(document, Translated(kCorvaneLayerForWebStringKey), forWeb);

    const PdfPresetKind preset = forWeb ? PdfPresetKind::kSmallSize : PdfPresetKind::kPressQuality;
    if (forWeb && unit == PdfUnit::kSpreads) {
        const UIDRef& decidingPage = document.Spreads().back().Get<Spread>().Pages().front();
        return Export(document, file, preset, document.Spreads(), IsUseCropMarks(decidingPage));
    }
    return Export(document, file, preset, document.Pages(), IsUseCropMarks(document.Pages().front()), fill);
}

}  // namespace

ErrorCode ExportPDF(IDocument& document, const IDFile& file, PdfProfile profile, const PageFill& fill) {
    return TimedStep("ExportPDF -> pdf export",
                     [&] { return ExportProfile(document, file, profile, PdfUnit::kPages, fill); });
}

ErrorCode ExportPDFWithOption(IDocument& document, const IDFile& file, PdfProfile profile, PdfUnit unit) {
    return TimedStep("ExportPDFWithOption -> pdf export", [&] { return ExportProfile(document, file, profile, unit); });
}

ErrorCode ExportPDFForPrint(IDocument& document, const IDFile& file) {
    return ExportProfile(document, file, PdfProfile::kPrint, PdfUnit::kPages);
}

ErrorCode ExportPDFForWeb(IDocument& document, const IDFile& file) {
    return ExportProfile(document, file, PdfProfile::kWeb, PdfUnit::kPages);
}

ErrorCode ExportPDFForWebSpreads(IDocument& document, const IDFile& file) {
    return ExportProfile(document, file, PdfProfile::kWeb, PdfUnit::kSpreads);
}

ErrorCode ExportPDFWithPreset(IDocument& document, const IDFile& file, int32_t firstPage, PdfPresetKind preset) {
    const UIDList& pages = document.Pages();
    if (firstPage < 0 || firstPage >= Count(pages)) return kFailure;
    return Export(document, file, preset, UIDList(pages.begin() + firstPage, pages.end()), false);
}

}  // namespace corvane
