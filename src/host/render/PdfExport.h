#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "host/core/Database.h"
#include "host/core/Files.h"

namespace host {

class IDocument;

/// What a preset decides.
struct PdfQuality {
    /// Finer pictures are brought down to this. Without it they stay as they are, JPEG data untouched.
    std::optional<double> maxPixelsPerInch;
    /// For pictures that are brought down, from 1 to 100.
    int32_t jpegQuality = 90;
};

struct PdfPreset {
    const char* name;
    PdfQuality quality;
};

/// "Small size", "High quality" and "Press quality".
std::span<const PdfPreset> PdfPresets();

struct PdfExportOptions {
    PdfQuality quality;
    /// Pages or spreads of the document, at least one. Each becomes one page of the PDF.
    UIDList output;
    bool useDocumentBleed = false;
    bool cropMarks = false;
    /// How warnings name a frame, as the one who made it knows it: a page copy's UID is found nowhere else. Empty, or
    /// an empty name, for "frame 96".
    std::function<std::string(const UIDRef& frame)> nameOf;
};

/// A service that every PDF export calls.
class IPDFExportSetupProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPDFEXPORTSETUPPROVIDER;

    /// kEnd comes however the export ends.
    enum class Phase { kStart, kBeforePage, kEnd };

    /// Before a page, `pageIndex` is its place in the document (of a spread, its first page's), and the provider may
    /// change what the page shows: earlier pages are not affected. Answering false stops the export, without a file.
    virtual bool HandleExportSetup(Phase phase, IDocument& document, int32_t pageIndex) = 0;
};

/// An export that stays open while the document is being made, so that each page is painted as soon as it is final,
/// while the lines that made it are still composed. Overset text and missing links draw a warning. The file appears
/// whole at Finish, or not at all: without Finish, or after any failure, the target stays as it was.
///
/// The first failure ends the writing but not the export: later calls paint nothing, and Finish tells of it. The setup
/// providers hear of the start when the export is opened and of the end when it ends.
class PdfExport {
public:
    /// The document's pages must all be there: the output names them, and a page keeps its place in the document.
    PdfExport(IDocument& document, PdfExportOptions options, IDFile file);
    PdfExport(PdfExport&&) noexcept;
    PdfExport& operator=(PdfExport&&) noexcept;
    ~PdfExport();

    /// Paints, in the output's order, the pages and spreads not painted yet that lie within the document's first
    /// `pageCount` pages, which the caller will not change again before the end. It stops at the first that does not.
    void PaintThrough(int32_t pageCount);
    /// Paints what is left of the output, and then the file appears.
    Status Finish() &&;

private:
    class Writing;
    std::unique_ptr<Writing> writing_;
};

/// Exports the whole output at once.
Status WritePdf(IDocument& document, const PdfExportOptions& options, const IDFile& file);

}  // namespace host
