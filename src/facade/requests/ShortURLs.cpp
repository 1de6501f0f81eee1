/*
 * Exports a document for the web, uploads the PDF and records the address that comes back in the
 * document's metadata. Each step runs only if the one before succeeded, so a failed export uploads
 * nothing and a failed upload records nothing. The metadata is one flat map, in which a number at
 * the start of the key groups the entries of one address.
 */
#include "facade/requests/ShortURLs.h"

#include <optional>

#include "facade/metadata/Fields.h"
#include "facade/metadata/StoreMap.h"
#include "facade/requests/Conversation.h"
#include "foundation/Log.h"
#include "foundation/documents/Documents.h"
#include "output/export/PdfExport.h"

namespace corvane {
namespace {

// The value of PDFMode that exports whole spreads. Any other value exports single pages.
constexpr int32_t kSpreadsMode = 1;

/// The short URL, exactly as the service wrote it.
std::optional<PMString> Publish(const ShortURLRequest& request, const IDFile& pdf) {
    const PMString url = Bounded(request.ServiceURL + request.RequestAPI);
    const PMString userName = Bounded(request.UserName, kMaxNameBytes);
    const PMString goodsId = Bounded(request.GoodsId, kMaxNameBytes);
    Log("GetShortenURL =>URL: %s, RequestAPI: %s UserName: %s, ProductID: %s, \n",
        Bounded(request.ServiceURL).GetUTF8String().c_str(), url.GetUTF8String().c_str(),
        userName.GetUTF8String().c_str(), goodsId.GetUTF8String().c_str());

    PMString answer;
    const W3Result result = Upload(kCorvaneShortURLRegisterTitleKey, [&] {
        return CorvaneW3Client::PostShortUrlRequest(url, userName, goodsId, pdf, answer);
    });
    if (AlertIfUnreachable(result, kConnectFailed) || AlertIfContains(answer, {kNoSuchPage, "error["})) return {};
    // Fails without an alert. The empty answer is ruled out here, because it would otherwise be
    // stored as the address.
    if (!result.IsAccepted() || answer.empty()) return {};
    return answer;
}

ErrorCode AddShortURL(IDocument& document, const PMString& address, const ShortURLOptions& options) {
    MetaDataMap map = GetMetaDataMap<ICorvaneMetaDataShortURLSourceData>(document);
    // Rounds up, so that an incomplete group still uses up its number. If a group had 3 entries, 7
    // entries would give (7 + 2) / 3 = 3 earlier addresses, and the new keys would start with
    // "4_".
    const int32_t earlier = (Count(map) + kEntriesPerShortURL - 1) / kEntriesPerShortURL;
    const PMString start = Decimal(earlier + 1) + "_";
    map[start + Translated(kShortURLURLNameKey)] = address;
    map[start + Translated(kShortURLTitleNameKey)] = options.Title;
    map[start + Translated(kShortURLDesciptionNameKey)] = options.Description;
    return StoreMap<ICorvaneMetaDataShortURLSourceData>(document, map);
}

ErrorCode ExportAndPublish(IDocument& document, const ShortURLRequest& request, const ShortURLOptions& options,
                           const IDFile& pdf) {
    // Lives until the function returns, so the export, the upload and the change to the metadata
    // all fall within one sequence.
    const CommandSequence sequence;
    const PdfUnit unit = options.PDFMode == kSpreadsMode ? PdfUnit::kSpreads : PdfUnit::kPages;
    if (const ErrorCode error = ExportPDFWithOption(document, pdf, PdfProfile::kWeb, unit)) return error;

    const std::optional<PMString> address = Publish(request, pdf);
    return address ? AddShortURL(document, *address, options) : kFailure;
}

}  // namespace

ErrorCode CreateShortURL(const UIDRef& document, const ShortURLRequest& request, const ShortURLOptions& options,
                         const IDFile& pdf) {
    Log("CorvaneTemplateShortURL start\n");
    // A document that is not found fails here before anything is exported, and the closing log
    // line is still written.
    IDocument* found = FindDocument(document);
    const ErrorCode result = found ? ExportAndPublish(*found, request, options, pdf) : kFailure;
    Log("CorvaneTemplateShortURL end\n");
    return result;
}

}  // namespace corvane
