#pragma once

// The format is described in docs/document-format.md.

#include <memory>

#include "host/core/FileStream.h"
#include "host/document/Document.h"
#include "host/document/pictures/PictureCache.h"

namespace host {

/// A new database whose root is the document, named after the file, with its links looked up. A damaged file is
/// refused with an error that says where. The document reads its pictures within `links` only.
Result<std::unique_ptr<IDataBase>> ReadDocumentFile(const FileReader& source, LinkScope links = {});
Result<std::unique_ptr<IDataBase>> ReadDocumentFile(const IDFile& file, LinkScope links = {});

/// The same document always gives the same bytes. Links are stored relative to `file` where they can be. A document
/// that could not be read back, because something in it lies beyond the limits, is not written.
Status WriteDocumentFile(const IDocument& document, const IDFile& file);

}  // namespace host
