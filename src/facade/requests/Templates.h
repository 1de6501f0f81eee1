#pragma once

// The print service's catalogue of templates.

#include "api/Requests.h"
#include "host/document/Document.h"

namespace corvane {

/// Only a list of templates is appended to `reply`. A search that finds none succeeds.
ErrorCode SearchTemplates(const TemplateSearchRequest& request, PMString& reply);
ErrorCode GetTemplateInfo(const TemplateInfoRequest& request, PMString& reply);

/// Uploads a copy with its links embedded. Once that copy is saved the document is closed, whatever the service says.
ErrorCode RegisterTemplate(IDocument& document, TemplateRegRecord& record, PMString& reply);

}  // namespace corvane
