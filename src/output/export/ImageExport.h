#pragma once

// Pictures of a document's first spread.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// At 72 pixels per inch, or at 300 when the pages are small.
ErrorCode ExportJPEGPreview(IDocument& document, const IDFile& file);
/// The same size, on a transparent background.
ErrorCode ExportFirstSpreadPNG(IDocument& document, const IDFile& file);
/// Half size, at 72 pixels per inch.
ErrorCode ExportThumbnailJPEG(IDocument& document, const IDFile& file);

}  // namespace corvane
