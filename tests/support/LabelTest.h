#pragma once

#include "support/DocumentBuilder.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"

namespace support {

/// Gives the item a hidden label record of that name, and the tags that mark it as a label.
host::UIDRef Label(host::PageItem& item, const host::PMString& name);
/// The same for a label that takes a URL as a QR code.
host::UIDRef QRCodeLabel(host::Frame& frame, const host::PMString& name);

/// A new document of the session, at the front.
host::IDocument& NewFrontDocument(const host::PageSetup& setup = kSmallPage, int32_t pageCount = 1,
                                  int32_t pagesPerSpread = 1);
/// The same in the memory of a database that has been closed, as the allocator may give it to whatever opens next,
/// where that memory is free: what a stale reference reaches if its database is told by the address alone. Where it
/// is not, because something else took it or a sanitizer keeps it in quarantine, the stale reference points into
/// memory that is not a database, which a sanitizer watches.
host::IDocument& NewFrontDocumentAt(const host::IDataBase* closed);

/// The plug-in, and a front document of one small page to build in.
class LabelTest : public PlugInTest {
protected:
    /// The document's file, as it would be saved now.
    std::string Bytes() const;
    /// Saves the document, and opens the file beside it.
    host::IDocument& SavedAndOpened();
    /// The whole document as a press-quality PDF.
    Pdf ExportedPdf() const { return Pdf::Of(document_, home_ / "exported.pdf"); }

    host::IDocument& document_ = NewFrontDocument();
    DocumentBuilder build_{document_};
};

}  // namespace support
