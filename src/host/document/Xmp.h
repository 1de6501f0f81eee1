#pragma once

#include <map>
#include <set>
#include <variant>

#include "host/core/Errors.h"
#include "host/core/Strings.h"

namespace host {

/// The text as an XML name, without a colon: each character that no name may hold becomes "_", and a name that would
/// begin with one that may only follow gets "_" before it. An empty text becomes "_".
PMString ToXmlName(const PMString& text);

/// A document's XMP metadata: simple properties and structs of simple fields, in registered namespaces. A prefix or
/// name that is not valid XML is refused, so the packet is always well-formed.
class XmpPacket {
public:
    struct Name {
        PMString namespaceURI;
        PMString localName;

        auto operator<=>(const Name&) const = default;
    };
    using Struct = std::map<Name, PMString>;
    using Value = std::variant<PMString, Struct>;

    /// A namespace keeps the prefix that it has; a prefix that another one has is made unique.
    Status RegisterNamespace(const PMString& namespaceURI, const PMString& prefix);

    /// The namespaces must be registered. A name may start with its namespace's prefix and a colon.
    Status SetProperty(const PMString& namespaceURI, const PMString& name, const PMString& value);
    Status SetStructField(const PMString& schemaURI, const PMString& structName, const PMString& fieldURI,
                          const PMString& fieldName, const PMString& value);
    void RemoveProperty(const Name& name) { properties_.erase(name); }

    /// Prefixes by namespace URI.
    const std::map<PMString, PMString>& Namespaces() const { return namespaces_; }
    const std::map<Name, Value>& Properties() const { return properties_; }

    /// The whole packet, in UTF-8. Characters that XML cannot hold are left out of the values.
    std::string Serialize() const;

private:
    Result<Name> Resolve(const PMString& namespaceURI, const PMString& name) const;

    /// Those in use, beginning with the ones of XML and of the packet's frame.
    std::set<PMString> prefixes_{"xml", "xmlns", "x", "rdf"};
    std::map<PMString, PMString> namespaces_;
    std::map<Name, Value> properties_;
};

}  // namespace host
