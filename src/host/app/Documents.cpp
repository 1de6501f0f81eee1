#include "host/app/Documents.h"

#include <algorithm>

#include "host/app/Session.h"
#include "host/core/Commands.h"
#include "host/document/Link.h"
#include "host/document/Walk.h"
#include "host/document/file/DocumentFile.h"
#include "host/document/pictures/PictureCache.h"

namespace host {
namespace {

void Signal(DocumentSignal signal, IDocument* document, const IDFile& file) {
    for (const auto& provider : ObjectModel::Current().Services<IK2ServiceProvider>()) {
        const auto wanted = provider->GetServiceIDs();
        if (std::ranges::find(wanted, signal) == wanted.end()) continue;
        if (const auto responder = Query<IResponder>(provider.get())) responder->Respond({signal, document, file});
    }
}

bool FindBeside(const IDocument& document, Link& link) {
    const IDFile folder = document.File().Parent();
    const PMString name = FileUtils::GetFileName(link.File());
    return link.Relink(folder.Child(name)) || link.Relink(folder.Child("Links").Child(name));
}

void SeeToMissingLinks(const IDocument& document, const LinkPreferences& preferences) {
    const PictureCache& pictures = document.Pictures();
    for (const UIDRef& reference : LinksInUse(document)) {
        auto& link = reference.Get<Link>();
        if (link.State() != LinkState::kMissing) continue;
        if (preferences.findMissingLinks && FindBeside(document, link)) continue;
        if (const Status refusal = pictures.MayRead(link.File()); !refusal) {
            // Refused, not lost: whoever placed it should hear of it. The refusal names the file or its folder, which
            // lies in the document's link.
            const Error& refused = refusal.GetError();
            const Error inDocument{.cause = refused.cause, .file = document.File().SystemPath(), .place = refused.file};
            Warn(Describe(inDocument.At("missing link " + link.File().SystemPath() + ", refused")));
        } else if (preferences.checkLinks) {
            Warn(Describe({.cause = "missing link " + link.File().SystemPath(), .file = document.File().SystemPath()}));
        }
    }
}

/// Under a new name if there is one. A failure takes back the name, and whatever the responders did about it.
Status Write(IDocument& document, const IDFile& file, const std::optional<PMString>& newName) {
    AbortableCmdSeq sequence;
    if (newName) {
        document.SetName(*newName);
        Signal(DocumentSignal::kRenamed, &document, file);
    }
    Signal(DocumentSignal::kBeforeWrite, &document, file);

    Status written = WriteDocumentFile(document, file);
    if (written) {
        document.SetFile(file);
    } else {
        sequence.RollBack();
    }
    Signal(written ? DocumentSignal::kAfterWrite : DocumentSignal::kWriteFailed, &document, file);
    return written;
}

}  // namespace

Result<IDocument*> Documents::New(const PageSetup& setup, int32_t pageCount, int32_t pagesPerSpread) {
    if (const Status checked = setup.Check(); !checked) return checked.GetError();
    Signal(DocumentSignal::kBeforeNew, nullptr, {});

    auto database = std::make_unique<IDataBase>();
    IDocument& document = IDocument::CreateIn(*database, setup);
    if (const Status added = document.AppendPages(pageCount, pagesPerSpread); !added) return added.GetError();
    document.NewLayer({.name = "Layer 1"});
    document.SetName("Untitled-" + Decimal(++untitledCount_));

    Signal(DocumentSignal::kAfterNew, &Adopt(std::move(database)), {});
    return &document;
}

Result<IDocument*> Documents::Open(const IDFile& file, LinkScope links) {
    const auto source = FileReader::Open(file);
    if (!source) {
        Signal(DocumentSignal::kBeforeOpen, nullptr, file);
        Signal(DocumentSignal::kOpenFailed, nullptr, file);
        return source.GetError();
    }
    return Open(*source, std::move(links));
}

Result<IDocument*> Documents::Open(const FileReader& source, LinkScope links) {
    const IDFile& file = source.File();
    Signal(DocumentSignal::kBeforeOpen, nullptr, file);
    auto database = ReadDocumentFile(source, std::move(links));
    if (!database) {
        Signal(DocumentSignal::kOpenFailed, nullptr, file);
        return database.GetError();
    }
    IDocument& document = Adopt(std::move(*database));
    SeeToMissingLinks(document, GetExecutionContextSession().GetWorkspace().GetLinkPreferences());
    Signal(DocumentSignal::kAfterOpen, &document, file);
    return &document;
}

Status Documents::Save(IDocument& document) {
    Assert(!document.File().empty());
    return Write(document, document.File(), std::nullopt);
}

Status Documents::SaveAs(IDocument& document, const IDFile& file) {
    return Write(document, file, FileUtils::GetFileName(file));
}

Status Documents::SaveACopy(const IDocument& document, const IDFile& file) const {
    return WriteDocumentFile(document, file);
}

void Documents::Close(IDocument& document) {
    const IDFile file = document.File();
    Signal(DocumentSignal::kBeforeClose, &document, file);

    const IDataBase* closed = &document.GetDataBase();
    selection_.DeselectIn(*closed);
    std::erase(windows_, &document);
    std::erase_if(databases_, [&](const auto& database) { return database.get() == closed; });
    Signal(DocumentSignal::kAfterClose, nullptr, file);
}

void Documents::CloseAll() {
    while (!databases_.empty()) Close(databases_.back()->GetRoot().Get<IDocument>());
}

void Documents::OpenLayoutWindow(IDocument& document) {
    if (Front() == &document) return;
    selection_.DeselectAll();
    std::erase(windows_, &document);
    windows_.push_back(&document);
}

IDocument* Documents::Find(const UIDRef& document) const {
    const bool isOpen =
        std::ranges::any_of(databases_, [&](const auto& open) { return open.get() == document.GetDataBase(); });
    return isOpen ? document.Find<IDocument>() : nullptr;
}

IDocument& Documents::Adopt(std::unique_ptr<IDataBase> database) {
    return databases_.emplace_back(std::move(database))->GetRoot().Get<IDocument>();
}

}  // namespace host
