// Exports into C:\temp\, which is created when needed. An earlier file of the same name is deleted first, so that it is
// never taken for the result of an export that failed.
#pragma once

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// The front document's web PDF as "test.pdf". The earlier one goes even when there is no such document.
ErrorCode ExportTestPDF();
/// The web PDF under the document's name.
ErrorCode ExportNamedPDF(IDocument& document);

// Both take pictures of the first spread, and leave each layer as printable as it was.

/// One of the print layers alone and one of the web layers, each named like them.
ErrorCode ExportPrintAndWebLayerPNGs(IDocument& document);
/// Shows all layers, deletes the unused ones and saves the document as "<name>_<variable-data layer>.indd". Then it
/// covers every page with an embedded picture of all but the variable data, which is not saved.
ErrorCode ExportVariableDataComposite(IDocument& document);

}  // namespace corvane
