#pragma once

#include <memory>

#include "host/core/FileStream.h"
#include "host/document/Document.h"
#include "host/document/pictures/PictureCache.h"

namespace host {

class Selection;

/// The moments in a document's life of which responders can hear.
enum class DocumentSignal {
    kBeforeNew,
    kAfterNew,
    kBeforeOpen,
    kOpenFailed,
    kAfterOpen,
    /// What a responder changes now is in the file.
    kBeforeWrite,
    kAfterWrite,
    /// By a save under a new name, before kBeforeWrite.
    kRenamed,
    kWriteFailed,
    kBeforeClose,
    kAfterClose,
};

struct ISignalMgr {
    DocumentSignal signal;
    /// Null while there is none yet, or none any more.
    IDocument* document;
    /// The file that is read or written, else the document's own.
    IDFile file;
};

/// A service that names the signals for the IResponder on its boss.
class IK2ServiceProvider : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IK2SERVICEPROVIDER;

    virtual std::span<const DocumentSignal> GetServiceIDs() const = 0;
};

class IResponder : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRESPONDER;

    virtual void Respond(const ISignalMgr& signal) = 0;
};

/// The session's open documents. A document is valid from New or Open until Close.
class Documents {
public:
    explicit Documents(Selection& selection) : selection_(selection) {}

    /// With one layer, and named "Untitled-1", "Untitled-2" and so on.
    Result<IDocument*> New(const PageSetup& setup, int32_t pageCount, int32_t pagesPerSpread);
    /// Always reads the file, even if a document that came from it is open. Links out of `links`, or through a symbolic
    /// link within it, count as missing, with a warning.
    Result<IDocument*> Open(const IDFile& file, LinkScope links = {});
    /// The file that is open, whatever has taken its name since.
    Result<IDocument*> Open(const FileReader& source, LinkScope links);
    /// Writes to the document's own file, which it must have.
    Status Save(IDocument& document);
    /// The document takes the file and its name, unless the save fails.
    Status SaveAs(IDocument& document, const IDFile& file);
    /// Writes the document as it is to another file, which it does not take. Its links lead where they lead now, from
    /// wherever the copy lies: a copy of the file would hold them relative to the original's folder.
    Status SaveACopy(const IDocument& document, const IDFile& file) const;
    /// Without saving.
    void Close(IDocument& document);
    void CloseAll();

    /// Makes it the front document. There is no screen: a window is only a place in that order.
    void OpenLayoutWindow(IDocument& document);
    /// Null when no document has a window.
    IDocument* Front() const { return windows_.empty() ? nullptr : windows_.back(); }

    /// The open document that the reference names, else null: also for a reference into a closed document, whatever
    /// has opened since.
    IDocument* Find(const UIDRef& document) const;
    int32_t GetCount() const { return Count(databases_); }

private:
    IDocument& Adopt(std::unique_ptr<IDataBase> database);

    Selection& selection_;
    std::vector<std::unique_ptr<IDataBase>> databases_;
    std::vector<IDocument*> windows_;
    int32_t untitledCount_ = 0;
};

}  // namespace host
