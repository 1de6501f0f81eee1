#include "labels/metadata/XMPCommand.h"

#include <algorithm>

namespace corvane::CorvaneXMPCommand {

void RemoveNamespaceProperties(IDocument& document, const PMString& namespaceURI, const PMString& prefix) {
    const XmpPacket before = document.Metadata();
    if (std::ranges::none_of(before.Namespaces(), [&](const auto& known) { return known.second == prefix; })) return;

    for (const auto& [name, value] : before.Properties()) {
        if (name.namespaceURI.EqualsIgnoringCase(namespaceURI)) document.EditMetadata().RemoveProperty(name);
    }
}

ErrorCode RegisterNamespace(IDocument& document, const PMString& namespaceURI, const PMString& prefix) {
    return ErrorUtils::Report(document.EditMetadata().RegisterNamespace(namespaceURI, prefix));
}

ErrorCode SetStructField(IDocument& document, const PMString& schemaNS, const PMString& structName,
                         const PMString& fieldNS, const PMString& fieldName, const PMString& value) {
    return ErrorUtils::Report(document.EditMetadata().SetStructField(schemaNS, structName, fieldNS, fieldName, value));
}

ErrorCode SetProperty(IDocument& document, const PMString& namespaceURI, const PMString& path, const PMString& value) {
    return ErrorUtils::Report(document.EditMetadata().SetProperty(namespaceURI, path, value));
}

}  // namespace corvane::CorvaneXMPCommand
