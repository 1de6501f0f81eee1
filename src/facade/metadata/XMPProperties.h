#pragma once

// Copies a document's maps into its XMP, where the print service reads them from the PDFs.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

// Each fails for an empty map, and removes nothing. A name that XML refuses is written with "_" for each character
// that it cannot hold, and logged.

ErrorCode WriteProductXMP(IDocument& document);
ErrorCode WriteOrderXMP(IDocument& document);
/// One struct for each request, under the request's name.
ErrorCode WritePostPressXMP(IDocument& document);
/// The structs "URL1", "URL2" and so on.
ErrorCode WriteShortURLXMP(IDocument& document);

// These first remove what was there, so that the properties say what the map says and no more.

void RewriteProductXMP(IDocument& document);
void RewritePostPressXMP(IDocument& document);

void RemoveOrderXMP(IDocument& document);

}  // namespace corvane
