/*
 * Sends a store's details or its menu as JSON, and keeps the details as label tags on the
 * document's pages. One table pairs the tags with the fields for both writing and reading, so the
 * two directions cannot drift apart. Sending takes the details from the caller's StoreInfo, not
 * from the tags.
 */
#include "facade/requests/Stores.h"

#include "facade/requests/Conversation.h"
#include "foundation/Deployment.h"
#include "host/app/Feedback.h"
#include "labels/data/LabelTags.h"
#include "output/export/RequestJson.h"

namespace corvane {
namespace {

// A row added here is both written and read back. Fields without a row, such as URL, are left
// alone by GetStoreInfo.
constexpr std::pair<std::string_view, PMString StoreInfo::*> kPageTags[] = {
    {tag::kMenuBusinessLicenseNumber, &StoreInfo::BusinessLicenseNumber},
    {tag::kMenuStoreName, &StoreInfo::StoreName},
    {tag::kMenuTableCount, &StoreInfo::TableCount},
    {tag::kMenuTelNumber, &StoreInfo::TelNumber},
    {tag::kMenuAddress, &StoreInfo::Address},
    {tag::kMenuOpeningTime, &StoreInfo::OpeningTime},
    {tag::kMenuClosingTime, &StoreInfo::ClosingTime},
};

ErrorCode Send(const PMString& url, const PMString& json) {
    PMString answer;
    // Here 0 means success, unlike the W3Result of other requests. Otherwise the answer itself
    // becomes the alert.
    if (CorvaneW3Client::PostJson(Bounded(url, kMaxStoreUrlBytes), json, answer) == 0) return kSuccess;
    CAlert::ModalAlert(answer);
    return kFailure;
}

}  // namespace

PMString GetStoreAdminUrl() {
    return PMString("http://") + deployment::kStoreAdminHost + "/store/adm/store";
}

ErrorCode SendStoreInfo(const StoreInfo& store) {
    return Send(store.URL, BuildStoreInfoJson(store));
}

ErrorCode SendStoreMenu(const IDocument& document, const StoreInfo& store) {
    return Send(store.URL, BuildStoreMenuJson(document, store));
}

ErrorCode SetStoreInfo(IDocument& document, const StoreInfo& store) {
    // Every page gets the full set, so the details survive as long as one tagged page does. A
    // document without pages succeeds with nothing written.
    for (const UIDRef& page : document.Pages()) {
        for (const auto& [key, member] : kPageTags) SetItemLabelTag(key, page, store.*member);
    }
    return kSuccess;
}

ErrorCode GetStoreInfo(const IDocument& document, StoreInfo& store) {
    for (const UIDRef& page : document.Pages()) {
        // The licence number marks a page as tagged. Details that were set without one are
        // therefore not found again, even if the other tags are there.
        if (GetItemLabelTag(tag::kMenuBusinessLicenseNumber, page).empty()) continue;
        // All values come from the same page, so two pages are never mixed. If no page qualifies,
        // `store` stays as it was.
        for (const auto& [key, member] : kPageTags) store.*member = GetItemLabelTag(key, page);
        return kSuccess;
    }
    return kFailure;
}

}  // namespace corvane
