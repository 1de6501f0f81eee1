/*
 * Builds a template's package in two phases, both run by BuildPackage; the public functions differ
 * in the PackageKind they hand it. The first phase gathers links and fonts and saves the document
 * under a fresh stem, inside AllOrNothing, so that a failure leaves it as it was. The second,
 * CompletePackage, writes the jobs' copy, the exports and the form information. Each export sees
 * what earlier steps did to the document, so the order of those steps decides what it shows.
 */
#include "facade/documents/Packages.h"

#include "facade/documents/WorkFiles.h"
#include "facade/metadata/DocumentFacts.h"
#include "foundation/AllOrNothing.h"
#include "foundation/Global.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "foundation/documents/Documents.h"
#include "labels/items/ItemGeometry.h"
#include "labels/items/Passes.h"
#include "labels/metadata/MetaDataMaps.h"
#include "output/export/DocumentJson.h"
#include "output/export/ImageExport.h"
#include "output/export/Links.h"
#include "output/export/PdfExport.h"
#include "output/export/RequestJson.h"

namespace corvane {
namespace {

constexpr char kFormInfoExtension[] = ".txt";

/// What differs between the two kinds of package.
struct PackageKind {
    /// Gathers what the document needs, before it is saved.
    std::function<ErrorCode()> gather;
    /// Takes the copy on which jobs run.
    PMString jobsFolder;
    ErrorCode (*exportPdf)(IDocument&, const IDFile&);
};

// The fonts lie beside the document's file: for "C:\a\b.indd" they come from "C:\a\Document
// fonts\". A document without a stored path has no such folder, which counts as success.
ErrorCode CopyDocumentFonts(const IDocument& document, const PMString& folder) {
    const WideString path = Query<ICorvaneDocDataSourceData>(&document)->GetDocumentPath();
    if (path.empty()) return kSuccess;
    return CopyFolderFiles(FileUtils::SysFileToPMString(IDFile(path).Parent()) + "\\Document fonts\\", folder);
}

ErrorCode ExportWebPdf(IDocument& document, const IDFile& file) {
    return ExportPDF(document, file, PdfProfile::kWeb);
}

ErrorCode ExportWebPdfOfPreviews(IDocument& document, const IDFile& file) {
    return WithLinksAsProxies(document, [&] { return ExportWebPdf(document, file); });
}

/// Everything after the save. It spoils the document, which loses what customers will fill in.
ErrorCode CompletePackage(IDocument& document, const FormInfoRecord& form, const PackageKind& kind,
                          const PMString& stem) {
    // Comes first, so that the copy on which jobs run keeps its label strokes and contents.
    if (const ErrorCode error = SaveACopy(document, IDFile(kind.jobsFolder + document.Name()))) return error;
    if (const ErrorCode error = ExportJson(document, IDFile(stem + "\\json.txt"), JsonLayout::kCompact)) return error;

    ClearTextLabelStroke(document);
    if (const ErrorCode error = ExportJPEGPreview(document, IDFile(stem + "\\preview.jpg"))) return error;

    // Cleared between preview and PDF: the preview still shows the sample contents, the PDF those
    // that the form or the global setting keeps.
    if (!form.HasSubInput) ClearLabelledTextFrames(document);
    if (!Global::Instance().keepLabelledGraphics) ClearLabelledGraphicFrames(document);
    if (const ErrorCode error = kind.exportPdf(document, IDFile(stem + "\\template.pdf"))) return error;

    // A return above leaves a folder without this file, so a half-made package is not announced.
    FileStream formInfo{IDFile(stem + kFormInfoExtension)};
    WriteLineToStream(formInfo, BuildFormInfoJson(form, IsSmallPage(document)).GetUTF8String());
    return ErrorUtils::Report(formInfo.Close());
}

ErrorCode BuildPackage(IDocument& document, const FormInfoRecord& form, const PMString& outFolder,
                       const PackageKind& kind) {
    PMString stem;
    const ErrorCode unsaved = AllOrNothing([&] {
        ApplyToUnlabelledItems(document, true);
        if (const ErrorCode error = kind.gather()) return error;
        // The extension is passed so that the stem is free for the folder and for the text file
        // beside it. Of two packages with the same timestamp, the second gets "_2".
        stem = UnusedStem(outFolder + GetCompactTimestamp(), kFormInfoExtension);
        return SaveDocumentAs(document, IDFile(MadeFolder(stem + "\\") + BaseNameOf(document) + kDocumentExtension));
    });
    if (unsaved) return unsaved;

    // Even if a step throws, the close below must be reached, since the document may be stripped
    // by now.
    const ErrorCode result = Guarded(__func__, kFailure, [&] { return CompletePackage(document, form, kind, stem); });
    CloseDocumentFile(document);
    return result;
}

}  // namespace

ErrorCode BuildTemplateRegisterPackage(IDocument& document, const FormInfoRecord& form, const PMString& outFolder,
                                       const PMString& workFolder) {
    Log("CorvaneTemplateRegister start\n");
    const PMString folder = workFolder + BaseNameOf(document) + "\\";
    // Captures by reference, which holds because BuildPackage calls it before it returns.
    const auto gather = [&] {
        SetUseCropMarksOnAllPages(document, form.UseCropMarks);
        // Relinked before the save, so that the packaged document and the jobs' copy both point at
        // the pictures in `folder`.
        if (const ErrorCode error = CopyAndRelinkAllLinks(document, MadeFolder(folder + "Links\\"))) return error;
        return CopyDocumentFonts(document, MadeFolder(folder + "Document fonts\\"));
    };
    const ErrorCode error = BuildPackage(document, form, outFolder, {gather, folder, ExportWebPdf});
    if (!error) Log("CorvaneTemplateRegister end\n");
    return error;
}

ErrorCode BuildCalendarTemplateRegisterPackage(IDocument& document, const FormInfoRecord& form,
                                               const PMString& outFolder, const PMString& copyFolder) {
    Log("CorvaneCalendarTemplateRegister start\n");
    const auto gather = [&] {
        return CopyAndRelinkAllLinks(document, MadeFolder(copyFolder + BaseNameOf(document) + "\\"));
    };
    const PMString workFolder = Global::Instance().GetServerFolder() + "Work\\";
    return BuildPackage(document, form, outFolder, {gather, workFolder, ExportWebPdfOfPreviews});
}

}  // namespace corvane
