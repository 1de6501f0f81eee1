/*
 * Sends an order as a PDF whose XMP carries the order's data. Submit dates the record, writes it
 * into the document, exports, uploads, and then decides whether the document keeps the order. The
 * order's XMP is there only for the export, while the order map can outlive it.
 */
#include "facade/requests/Orders.h"

#include "facade/metadata/ProductMaps.h"
#include "facade/metadata/XMPProperties.h"
#include "facade/requests/Conversation.h"
#include "foundation/Helpers.h"
#include "labels/metadata/MetaDataMaps.h"
#include "output/export/PdfExport.h"

namespace corvane {
namespace {

enum class Destination { kCart, kPress };

/// The PDF is all that the service learns of an order.
ErrorCode ExportOrder(IDocument& document, const OrderRecord& order, const IDFile& pdf) {
    // Comes before any change, so a document without a product gets no order data and its old PDF
    // is not deleted.
    if (GetMetaDataMap<ICorvaneMetaDataSourceData>(document).empty()) return kFailure;
    if (const ErrorCode error = SetOrderMetaData(document, order)) return error;
    RewritePostPressXMP(document);
    WriteOrderXMP(document);
    WriteShortURLXMP(document);

    FileUtils::DeleteFile(pdf);
    // The result is held back rather than returned at once, so that the order's XMP is removed
    // after a failed export too.
    const ErrorCode result = Guarded(__func__, kFailure, [&] { return ExportPDF(document, pdf, PdfProfile::kPrint); });
    // Otherwise the customer's name and the price would be in every later PDF, a published one too.
    RemoveOrderXMP(document);
    return result;
}

ErrorCode SendOrder(const PMString& url, const IDFile& pdf, Destination destination, PMString& reply) {
    // Kept apart from `reply`, which may already hold text: the search for error words must see
    // this answer alone. It is appended before the checks, so the caller gets a refusal's text as
    // well.
    PMString answer;
    const W3Result result = Upload(kCorvaneOrderTitleKey, [&] {
        return CorvaneW3Client::PostOrderFile(Bounded(url), pdf, destination == Destination::kCart, answer);
    });
    reply += answer;
    AlertIfUnreachable(result, kCorvaneServerConnectionFailedStringKey);
    if (AlertIfContains(answer, {kNoSuchPage, "HTTP 404", "httpError", "error"})) return kFailure;
    return result.IsAccepted() ? kSuccess : kFailure;
}

ErrorCode Submit(IDocument& document, OrderRecord& order, const IDFile& pdf, Destination destination, PMString& reply) {
    // Must precede the export, which stores the record in the document. The caller's record is
    // changed too.
    order.OrderDate = GetDateTimeString();
    ErrorCode error = ExportOrder(document, order, pdf);
    if (!error) error = SendOrder(order.OrderServiceURL, pdf, destination, reply);
    // Only a cart order without an error stays. A cart order whose upload fails is cleared, and a
    // press order is cleared even when it succeeds.
    if (error || destination != Destination::kCart) ClearOrderMetaData(document);
    return error;
}

}  // namespace

ErrorCode SubmitOrder(IDocument& document, OrderRecord& order, const IDFile& pdf, PMString& reply) {
    return Submit(document, order, pdf, Destination::kPress, reply);
}

ErrorCode SubmitOrderToCart(IDocument& document, OrderRecord& order, const IDFile& pdf, PMString& reply) {
    return Submit(document, order, pdf, Destination::kCart, reply);
}

}  // namespace corvane
