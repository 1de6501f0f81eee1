#pragma once

// The format is described in docs/document-format.md.

#include <memory>

#include "host/document/Document.h"

namespace host {

/// A new database whose root is the document, named after the file, with its links looked up. A damaged file is
/// refused with an error that says where. With a `linkFolder`, the document reads its pictures from there only.
Result<std::unique_ptr<IDataBase>> ReadDocumentFile(const IDFile& file, const IDFile& linkFolder = {});

/// The same document always gives the same bytes. Links are stored relative to `file` where they can be. A document
/// that could not be read back, because something in it lies beyond the limits, is not written.
Status WriteDocumentFile(const IDocument& document, const IDFile& file);

}  // namespace host
