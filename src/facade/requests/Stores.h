#pragma once

// The shop or restaurant whose menu board a document is.

#include "api/Requests.h"
#include "host/document/Document.h"

namespace corvane {

PMString GetStoreAdminUrl();

// Anything but HTTP 200 fails, with the answer in an alert.
ErrorCode SendStoreInfo(const StoreInfo& store);
ErrorCode SendStoreMenu(const IDocument& document, const StoreInfo& store);

/// As tags on every page.
ErrorCode SetStoreInfo(IDocument& document, const StoreInfo& store);
/// From the first page that has a licence number. Fails when none has.
ErrorCode GetStoreInfo(const IDocument& document, StoreInfo& store);

}  // namespace corvane
