#pragma once

// Every PDF has the document's bleed. The web and print profiles show the layers that are meant for them and hide the
// other's, which stays so in the document, and draw crop marks if the first page asks for them.

#include <functional>

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

enum class PdfProfile { kPrint, kWeb };
/// What becomes one page of the PDF.
enum class PdfUnit { kPages, kSpreads };
enum class PdfPresetKind { kSmallSize, kHighQuality, kPressQuality };

/// Says that the document's first `pageCount` pages are final.
using FinishedPages = std::function<void(int32_t pageCount)>;
/// Makes the pages of a document whose PDF is being written, saying through its argument which are final, so that each
/// is painted while its text is still composed. The document must hold all its pages before.
using PageFill = std::function<ErrorCode(const FinishedPages& finished)>;

// These two are timed in the log.

/// The fill runs once the layers are set and the export has begun. The pages that it leaves are painted after it; when
/// it fails, no PDF is written and its result is returned, and a PDF that fails meanwhile lets it go on to the end.
ErrorCode ExportPDF(IDocument& document, const IDFile& file, PdfProfile profile, const PageFill& fill = {});
/// The print profile always exports pages.
ErrorCode ExportPDFWithOption(IDocument& document, const IDFile& file, PdfProfile profile, PdfUnit unit);

ErrorCode ExportPDFForPrint(IDocument& document, const IDFile& file);
ErrorCode ExportPDFForWeb(IDocument& document, const IDFile& file);
inline constexpr auto& ExportPDFForWebPages = ExportPDFForWeb;
/// Here the last spread's first page decides about crop marks.
ErrorCode ExportPDFForWebSpreads(IDocument& document, const IDFile& file);

/// The pages from that index on, without crop marks and with the layers as they are. Fails when there are none.
ErrorCode ExportPDFWithPreset(IDocument& document, const IDFile& file, int32_t firstPage, PdfPresetKind preset);

}  // namespace corvane
