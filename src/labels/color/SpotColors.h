#pragma once

// Both look at the items on the document's pages: at the text of a text frame, tables included, and at the stroke and
// fill of anything else.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// A swatch's name for every use of it, each character being one, in the order found.
using SpotColorList = std::vector<PMString>;

SpotColorList CollectDocumentSpotColors(const IDocument& document);

/// Replaces every spot colour, also in empty text frames, by the process colour of a text such as "0,100,100,0". Any
/// text but four numbers fails, and changes nothing.
ErrorCode SpotToWantColor(IDocument& document, const PMString& cmyk);

}  // namespace corvane
