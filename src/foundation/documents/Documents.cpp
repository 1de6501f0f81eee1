#include "foundation/documents/Documents.h"

#include "host/app/Session.h"
#include "host/document/Copying.h"
#include "host/document/Footprint.h"

namespace corvane {
namespace {

constexpr PMReal kMarginShare = 1.0 / 20;

Documents& OpenDocuments() {
    return GetExecutionContextSession().GetDocuments();
}

ErrorCode ShowInWindow(const Result<IDocument*>& document) {
    if (!document) return ErrorUtils::Report(document.GetError());
    OpenDocuments().OpenLayoutWindow(**document);
    return kSuccess;
}

}  // namespace

IDocument* GetFrontDocument() {
    return OpenDocuments().Front();
}

IDocument* FindDocument(const UIDRef& document) {
    return OpenDocuments().Find(document);
}

ErrorCode CreateNewDocument(const PMPageSize& size, const Insets& bleed, int32_t pageCount, int32_t pagesPerSpread) {
    const PMReal side = size.width * kMarginShare;
    const PMReal end = size.height * kMarginShare;
    return ShowInWindow(OpenDocuments().New({size, {side, end, side, end}, bleed}, pageCount, pagesPerSpread));
}

ErrorCode OpenDocumentInWindow(const IDFile& file) {
    return ShowInWindow(OpenDocuments().Open(file));
}

ErrorCode SaveDocument(IDocument& document) {
    if (document.File().empty())
        return ErrorUtils::Report(Error{document.Name().GetUTF8String() + ": has no file yet"});
    return ErrorUtils::Report(OpenDocuments().Save(document));
}

ErrorCode SaveDocumentAs(IDocument& document, const IDFile& file) {
    return ErrorUtils::Report(OpenDocuments().SaveAs(document, file));
}

ErrorCode SaveACopy(const IDocument& document, const IDFile& file) {
    return ErrorUtils::Report(OpenDocuments().SaveACopy(document, file));
}

void CloseDocumentFile(IDocument& document) {
    OpenDocuments().Close(document);
}

ErrorCode SetDocumentPageSize(IDocument& document, const PMPageSize& size) {
    PageSetup setup = document.Setup();
    setup.size = size;
    return ErrorUtils::Report(document.ChangeSetup(setup));
}

ErrorCode SetDocumentBleed(IDocument& document, const Insets& bleed) {
    PageSetup setup = document.Setup();
    setup.bleed = bleed;
    return ErrorUtils::Report(document.ChangeSetup(setup));
}

ErrorCode InsertPages(IDocument& document, int32_t count, int32_t pagesPerSpread) {
    return ErrorUtils::Report(document.AppendPages(count, pagesPerSpread));
}

ErrorCode DuplicateSpreads(IDocument& document, const UIDList& pagesOrSpreads) {
    UIDList copies;
    return DuplicatePageItems(document, pagesOrSpreads, copies);
}

ErrorCode DuplicatePageItems(IDocument& document, const UIDList& pagesOrSpreads, UIDList& copies) {
    auto copied = CopyPages(document, pagesOrSpreads);
    if (!copied) return ErrorUtils::Report(copied.GetError());
    copies = std::move(*copied);
    return kSuccess;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the list may be the document's own, which grows meanwhile
ErrorCode RepeatSpreads(IDocument& document, UIDList pagesOrSpreads, int32_t times) {
    if (times <= 0) return kSuccess;
    ErrorCode result = ErrorUtils::Report(CheckRoomFor(document, FootprintOf(pagesOrSpreads) * times));
    for (int32_t copy = 0; copy < times && result == kSuccess; ++copy) {
        result = DuplicateSpreads(document, pagesOrSpreads);
    }
    return result;
}

ErrorCode CreateMasterSpread(IDocument& document, const UIDList& spreads) {
    const auto masters = CopyAsMasters(document, spreads);
    return masters ? kSuccess : ErrorUtils::Report(masters.GetError());
}

UIDRef GetLastMasterSpread(const IDocument& document) {
    return document.MasterSpreads().empty() ? UIDRef::gNull : document.MasterSpreads().back();
}

void SetMasterSpreadName(Spread& master, const PMString& prefix, const PMString& baseName) {
    master.SetName({prefix, baseName});
}

void ApplyMasterSpreadToPages(const UIDList& pages, const Spread& master) {
    int32_t turn = 0;
    for (const UIDRef& page : pages) page.Get<Page>().SetMaster(master.GetPage(turn++ % Count(master.Pages())));
}

}  // namespace corvane
