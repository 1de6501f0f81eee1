#pragma once

// From the records of a product and an order into a document's maps, and back. Reading ignores the letter case of a
// key, leaves the fields that a map lacks as they are, and appends to the lists.

#include "api/DocumentData.h"
#include "api/Product.h"
#include "host/document/Document.h"

namespace corvane {

constexpr char kSingleSided[] = "단면";
constexpr char kDoubleSided[] = "양면";

bool IsFormSet(const ProductMetaData& product);

ErrorCode SetProductMetaData(IDocument& document, const ProductMetaData& product);
/// As a form set, whatever the record calls itself.
ErrorCode SetProductMetaDataNCR(IDocument& document, const ProductMetaData& product);
/// With the finishing. Fails when the document has neither that nor a product.
ErrorCode GetProductMetaData(const IDocument& document, ProductMetaData& product);
/// "Category1:Category2:Category3: ProductName"; empty without a product.
PMString GetDocumentProductTitle(const IDocument& document);
PMString GetDocumentProductCode(const IDocument& document);
/// Brings the name, the date, the page count, the size and the bleeds up to date, where the map has them, and the XMP.
void UpdateProductMetaData(IDocument& document);

/// Six entries for each request, numbered from 1: "2_1_kPostPress_Code" is the second one's code.
MetaDataMap BuildPostPressMap(const K2Vector<PostPressMetaData>& requests);
ErrorCode StorePostPressMap(IDocument& document, const K2Vector<PostPressMetaData>& requests);

ErrorCode SetOrderMetaData(IDocument& document, const OrderRecord& order);
void GetOrderMetaData(const IDocument& document, OrderRecord& order);
/// Leaves the XMP as it is.
void ClearOrderMetaData(IDocument& document);

}  // namespace corvane
