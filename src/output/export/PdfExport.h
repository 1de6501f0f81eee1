#pragma once

// Every PDF has the document's bleed. The web and print profiles show the layers that are meant for them and hide the
// other's, which stays so in the document, and draw crop marks if the first page asks for them.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

enum class PdfProfile { kPrint, kWeb };
/// What becomes one page of the PDF.
enum class PdfUnit { kPages, kSpreads };
enum class PdfPresetKind { kSmallSize, kHighQuality, kPressQuality };

// These two are timed in the log.

ErrorCode ExportPDF(IDocument& document, const IDFile& file, PdfProfile profile);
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
