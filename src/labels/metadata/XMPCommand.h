#pragma once

#include "api/Host.h"
#include "host/document/Document.h"

/// Changes to a document's XMP, which travels inside its PDFs. A name that is no valid XML fails, with a warning.
namespace corvane::CorvaneXMPCommand {

/// Does nothing in a document that doesn't know the prefix. The letter case of the namespace plays no part.
void RemoveNamespaceProperties(IDocument& document, const PMString& namespaceURI, const PMString& prefix);
ErrorCode RegisterNamespace(IDocument& document, const PMString& namespaceURI, const PMString& prefix);
ErrorCode SetStructField(IDocument& document, const PMString& schemaNS, const PMString& structName,
                         const PMString& fieldNS, const PMString& fieldName, const PMString& value);
ErrorCode SetProperty(IDocument& document, const PMString& namespaceURI, const PMString& path, const PMString& value);

}  // namespace corvane::CorvaneXMPCommand
