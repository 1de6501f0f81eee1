#pragma once

// The JSON texts that go to the print service, each on one line. Values lose their line ends, those of a store their
// tabs too, and are escaped. The blanks and tabs between the members are as the service knows them.

#include "api/Requests.h"
#include "host/document/Document.h"

namespace corvane {

/// For a search.
PMString BuildTemplateInfoJson(const TemplateSearchRequest& request);
PMString BuildTemplateRegistrationJson(const TemplateRegRecord& record);
PMString BuildFormInfoJson(const FormInfoRecord& form, bool smallSize);

PMString BuildStoreInfoJson(const StoreInfo& store);
/// Every group of the document's menu board, with its items and their details, each level in the order of its UIDs.
PMString BuildStoreMenuJson(const IDocument& document, const StoreInfo& store);

}  // namespace corvane
