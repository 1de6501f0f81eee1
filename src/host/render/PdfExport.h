#pragma once

#include <functional>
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

/// Overset text and missing links draw a warning. The file appears whole or not at all.
Status WritePdf(IDocument& document, const PdfExportOptions& options, const IDFile& file);

}  // namespace host
