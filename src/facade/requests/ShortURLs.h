#pragma once

#include "api/Requests.h"

namespace corvane {

/// Publishes the document's web PDF, which stays as `pdf`, and adds the address that the service answers to the
/// document's short URLs.
ErrorCode CreateShortURL(const UIDRef& document, const ShortURLRequest& request, const ShortURLOptions& options,
                         const IDFile& pdf);

}  // namespace corvane
