#pragma once

// Documents, pages and masters. Where the host refuses, its reason goes out as a warning and the result is kFailure.

#include "api/Host.h"
#include "host/document/Document.h"

namespace corvane {

/// Null when no document has a window.
IDocument* GetFrontDocument();
/// For references that come from outside: null unless it names a document that is still open.
IDocument* FindDocument(const UIDRef& document);

/// Both bring the document to the front. A new one has margins of a twentieth of the page.
ErrorCode CreateNewDocument(const PMPageSize& size, const Insets& bleed, int32_t pageCount, int32_t pagesPerSpread);
ErrorCode OpenDocumentInWindow(const IDFile& file);
/// Fails for a document that has no file yet.
ErrorCode SaveDocument(IDocument& document);
ErrorCode SaveDocumentAs(IDocument& document, const IDFile& file);
/// The document stays with its own file.
ErrorCode SaveACopy(const IDocument& document, const IDFile& file);
/// Without saving.
void CloseDocumentFile(IDocument& document);

ErrorCode SetDocumentPageSize(IDocument& document, const PMPageSize& size);
ErrorCode SetDocumentBleed(IDocument& document, const Insets& bleed);

// New pages and spreads go to the end. Text stays threaded among the spreads that are copied in one call.

ErrorCode InsertPages(IDocument& document, int32_t count, int32_t pagesPerSpread);
ErrorCode DuplicateSpreads(IDocument& document, const UIDList& pagesOrSpreads);
/// The same, telling which spreads are the copies.
ErrorCode DuplicatePageItems(IDocument& document, const UIDList& pagesOrSpreads, UIDList& copies);
/// Copies them that many times, if that is positive. Where the document has no room for all, it makes none.
ErrorCode RepeatSpreads(IDocument& document, UIDList pagesOrSpreads, int32_t times);

/// Makes one master spread from each of the spreads.
ErrorCode CreateMasterSpread(IDocument& document, const UIDList& spreads);
/// Null when the document has none.
UIDRef GetLastMasterSpread(const IDocument& document);
void SetMasterSpreadName(Spread& master, const PMString& prefix, const PMString& baseName);
/// The pages take the master's pages in turn, wherever they stand in their own spreads.
void ApplyMasterSpreadToPages(const UIDList& pages, const Spread& master);

}  // namespace corvane
