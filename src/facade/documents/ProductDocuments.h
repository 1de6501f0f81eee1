#pragma once

// Keeps a product and its document in step. Each of the three writes the page count and the dates into the record,
// names the document after the product, and stores the product in the document's maps and XMP.

#include "api/Product.h"
#include "host/document/Document.h"

namespace corvane {

/// At the front: empty pages of the product's size, or a copy of its template under a name that no other file has.
ErrorCode NewDocumentFromProduct(ProductMetaData& product);
/// The document takes the product's size and bleeds. If it cannot, nothing changes.
ErrorCode UpdateDocumentFromProduct(IDocument& document, ProductMetaData& product);
/// The product takes the document's.
ErrorCode StoreProductInDocument(IDocument& document, ProductMetaData& product);

}  // namespace corvane
