#pragma once

#include "api/Product.h"
#include "host/document/Document.h"

namespace corvane {

// Both date the record, export the document as `pdf` with the order in its XMP, upload that once, and append the
// service's answer to `reply`. They fail for a document without a product. No later PDF carries the order.

ErrorCode SubmitOrder(IDocument& document, OrderRecord& order, const IDFile& pdf, PMString& reply);
/// An order that has reached the cart stays in the document's order map.
ErrorCode SubmitOrderToCart(IDocument& document, OrderRecord& order, const IDFile& pdf, PMString& reply);

}  // namespace corvane
