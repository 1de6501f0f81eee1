#include "facade/postpress/FixedFolderExports.h"

#include "api/StringKeys.h"
#include "foundation/documents/Documents.h"
#include "foundation/documents/Layers.h"
#include "foundation/documents/PageItems.h"
#include "host/core/Commands.h"
#include "host/document/Frame.h"
#include "output/export/ImageExport.h"
#include "output/export/Links.h"
#include "output/export/PdfExport.h"

namespace corvane {
namespace {

constexpr char kFolder[] = R"(C:\temp\)";

enum class Showing { kOnlyThese, kAllOthers };

/// Where that fails, so will the export, and say why.
IDFile ClearedTarget(const PMString& name) {
    FileUtils::CreateFolderIfNeeded(IDFile(kFolder));
    IDFile target(kFolder + name);
    FileUtils::DeleteFile(target);
    return target;
}

PMString BaseName(const IDocument& document) {
    return FileUtils::GetBaseFileName(IDFile(kFolder + document.Name()));
}

ErrorCode ExportLayers(IDocument& document, const PMString& layerName, Showing showing, const IDFile& file) {
    AbortableCmdSeq layerChanges;
    SetLayersPrintableExclusive(document, layerName, showing == Showing::kAllOthers);
    const ErrorCode result = ExportFirstSpreadPNG(document, file);
    layerChanges.RollBack();
    return result;
}

/// The result is that of the last page.
ErrorCode CoverPages(IDocument& document, const IDFile& picture) {
    ErrorCode result = kSuccess;
    bool isPlaced = false;
    for (const UIDRef& reference : document.Pages()) {
        const auto& page = reference.Get<Page>();
        const Frame& frame = Frame::NewGraphicFrame(page.GetSpread(), document.ActiveLayer(), page.Bounds());
        result = PlaceAndFitFile(frame.GetUIDRef(), picture);
        isPlaced = isPlaced || result == kSuccess;
    }
    if (isPlaced) {
        EmbedAllLinks(document);
        FileUtils::DeleteFile(picture);
    }
    return result;
}

}  // namespace

ErrorCode ExportTestPDF() {
    const IDFile pdf = ClearedTarget("test.pdf");
    IDocument* document = GetFrontDocument();
    return document ? ExportPDF(*document, pdf, PdfProfile::kWeb) : kFailure;
}

ErrorCode ExportNamedPDF(IDocument& document) {
    return ExportPDF(document, ClearedTarget(BaseName(document) + ".pdf"), PdfProfile::kWeb);
}

ErrorCode ExportPrintAndWebLayerPNGs(IDocument& document) {
    for (const char* layerKey : {kCorvaneLayerForPrintStringKey, kCorvaneLayerForWebStringKey}) {
        const PMString layerName = Translated(layerKey);
        const IDFile picture = ClearedTarget(layerName + ".png");
        if (const ErrorCode error = ExportLayers(document, layerName, Showing::kOnlyThese, picture)) return error;
    }
    return kSuccess;
}

ErrorCode ExportVariableDataComposite(IDocument& document) {
    const PMString layerName = Translated(kCorvaneLayerForVariableDataStringKey);
    const IDFile picture = ClearedTarget(layerName + ".png");
    SetAllLayersVisible(document, true);
    ExportLayers(document, layerName, Showing::kAllOthers, picture);  // Without its file, the placing fails.

    DeleteUnusedLayersExcept(document, layerName);
    const IDFile composite = ClearedTarget(BaseName(document) + "_" + layerName + ".indd");
    if (const ErrorCode error = SaveDocumentAs(document, composite)) return error;
    return CoverPages(document, picture);
}

}  // namespace corvane
