/*
 * Collects metadata properties under registered namespaces and writes them as an XMP packet. Names
 * go through Resolve before they are stored, so a namespace has to be registered before its
 * properties are set. Names are refused when invalid, whereas values are stored as given and lose
 * what XML cannot hold only in Serialize. The library builds the XML tree and escapes markup, and
 * the packet's frame is written around its output.
 */
#include "host/document/Xmp.h"

#include <algorithm>
#include <span>
#include <sstream>

#include <pugixml.hpp>

namespace host {
namespace {

constexpr char kMetaNamespace[] = "adobe:ns:meta/";
constexpr char kRdfNamespace[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
/// These belong to XML and to the packet's own frame; nothing of a document's may stand in them.
constexpr const char* kReservedNamespaces[] = {kMetaNamespace, kRdfNamespace, "http://www.w3.org/XML/1998/namespace",
                                               "http://www.w3.org/2000/xmlns/"};

// Both ends are included.
struct Range {
    char32_t first;
    char32_t last;
};

// The productions of XML 1.0, fifth edition, without the colon.
constexpr Range kNameStart[] = {{'A', 'Z'},       {'_', '_'},       {'a', 'z'},        {0xC0, 0xD6},
                                {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},    {0x37F, 0x1FFF},
                                {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},  {0x3001, 0xD7FF},
                                {0xF900, 0xFDCF}, {0xFDF0, 0xFFFC}, {0x10000, 0xEFFFF}};
// What a name may hold after its first character, in addition to kNameStart.
constexpr Range kNameRest[] = {{'-', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
// Leaves out the control characters below the space other than tab, line feed and carriage return,
// as well as surrogates, U+FFFE and U+FFFF.
constexpr Range kText[] = {{'\t', '\n'}, {'\r', '\r'}, {' ', 0xD7FF}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};

bool IsIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(ranges,
                               [=](Range range) { return range.first <= character && character <= range.last; });
}

bool MayFollow(char32_t character) {
    return IsIn(kNameStart, character) || IsIn(kNameRest, character);
}

Status CheckName(const WideString& name) {
    const std::u32string characters = name.CodePoints();
    // The test for empty must come first, since front() needs a character. A colon is in neither
    // table, so a name that contains one is refused.
    if (!name.empty() && IsIn(kNameStart, characters.front()) && std::ranges::all_of(characters, MayFollow)) return {};
    return Error{'"' + name.GetUTF8String() + "\" is not a valid XML name"};
}

std::string XmlText(const WideString& text) {
    WideString kept;
    for (const char32_t character : text.CodePoints()) {
        if (IsIn(kText, character)) kept.Append(character);
    }
    return kept.GetUTF8String();
}

bool IsUsableNamespace(const PMString& namespaceURI) {
    // A namespace that XmlText would alter is refused; otherwise the packet would declare a
    // different URI from the one registered, and two could become the same.
    return !namespaceURI.empty() && PMString(XmlText(namespaceURI)) == namespaceURI &&
           std::ranges::count(kReservedNamespaces, namespaceURI.GetUTF8String()) == 0;
}

/// A parser would read a bare carriage return as a line feed, and the library leaves it bare.
std::string WithCarriageReturnsEscaped(std::string_view xml) {
    std::string escaped;
    // Iterates by reference because the view points at the byte within `xml`; a copy would work
    // only until the end of each round.
    for (const char& byte : xml) escaped += byte == '\r' ? "&#13;" : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace

PMString ToXmlName(const PMString& text) {
    const std::u32string characters = text.CodePoints();
    // "2nd Ed" becomes "_2nd_Ed": the digit gets a "_" before it and the space is replaced. " a"
    // becomes just "_a", as the replaced space already makes a valid start.
    PMString name;
    // A digit would be lost if it were replaced, and a refused character becomes "_", which may begin a name.
    if (characters.empty() || (!IsIn(kNameStart, characters.front()) && MayFollow(characters.front()))) {
        name.Append(U'_');
    }
    for (const char32_t character : characters) name.Append(MayFollow(character) ? character : U'_');
    return name;
}

Status XmpPacket::RegisterNamespace(const PMString& namespaceURI, const PMString& prefix) {
    if (!IsUsableNamespace(namespaceURI)) return Error{'"' + namespaceURI.GetUTF8String() + "\" cannot be a namespace"};
    if (Status valid = CheckName(prefix); !valid) return valid;
    // Registering again succeeds and changes nothing, even with another prefix, though that prefix
    // must still be a valid name.
    if (namespaces_.contains(namespaceURI)) return {};

    PMString unique = prefix;
    // The insertion is also the test for a free prefix. If "dc" is taken, the next namespace
    // asking for it gets "dc2", then "dc3". The frame's own prefixes are in the set from the
    // start, so "x" becomes "x2".
    for (int32_t number = 2; !prefixes_.insert(unique).second; ++number) unique = prefix + Decimal(number);
    namespaces_.emplace(namespaceURI, unique);
    return {};
}

Result<XmpPacket::Name> XmpPacket::Resolve(const PMString& namespaceURI, const PMString& name) const {
    const auto registered = namespaces_.find(namespaceURI);
    if (registered == namespaces_.end()) {
        return Error{"the namespace \"" + namespaceURI.GetUTF8String() + "\" is not registered"};
    }
    // The caller knows the prefix that it asked for, which lacks the number if it had to be made unique.
    const int32_t colon = name.IndexOf(u":");
    // Checks that the registered prefix begins with what stands before the colon. With "dc2"
    // registered, "dc:title" gives "title". If it does not match, the colon stays in the name and
    // CheckName refuses it.
    const bool hasPrefix = colon > 0 && registered->second.IndexOf(name.Substring(0, colon)) == 0;
    const PMString localName = name.Substring(hasPrefix ? colon + 1 : 0);
    if (const Status valid = CheckName(localName); !valid) return valid.GetError();
    return Name{namespaceURI, localName};
}

Status XmpPacket::SetProperty(const PMString& namespaceURI, const PMString& name, const PMString& value) {
    const auto property = Resolve(namespaceURI, name);
    if (!property) return property.GetError();
    // Replaces whatever was there, including a struct with all its fields.
    properties_[*property] = value;
    return {};
}

Status XmpPacket::SetStructField(const PMString& schemaURI, const PMString& structName, const PMString& fieldURI,
                                 const PMString& fieldName, const PMString& value) {
    const auto property = Resolve(schemaURI, structName);
    if (!property) return property.GetError();
    // Both names are resolved before anything is stored, so a refused field leaves no empty struct
    // behind.
    const auto field = Resolve(fieldURI, fieldName);
    if (!field) return field.GetError();

    Value& stored = properties_[*property];
    // A new entry starts as an empty string, the variant's first alternative, and is turned into a
    // struct here. A simple value of that name is dropped, while an existing struct keeps its
    // other fields.
    if (!std::holds_alternative<Struct>(stored)) stored = Struct();
    std::get<Struct>(stored)[*field] = value;
    return {};
}

std::string XmpPacket::Serialize() const {
    pugi::xml_document xml;
    pugi::xml_node meta = xml.append_child("x:xmpmeta");
    meta.append_attribute("xmlns:x") = kMetaNamespace;
    pugi::xml_node rdf = meta.append_child("rdf:RDF");
    rdf.append_attribute("xmlns:rdf") = kRdfNamespace;
    pugi::xml_node description = rdf.append_child("rdf:Description");
    description.append_attribute("rdf:about") = "";
    // Declares the registered namespaces on the element that encloses the properties, so that the
    // prefixes used below are bound, also those of struct fields.
    for (const auto& [namespaceURI, prefix] : namespaces_) {
        description.append_attribute(XmlText("xmlns:" + prefix).c_str()) = XmlText(namespaceURI).c_str();
    }

    const auto add = [&](pugi::xml_node parent, const Name& name) {
        // at() finds its entry, because Resolve admits only registered namespaces and none is ever
        // removed.
        return parent.append_child(XmlText(namespaces_.at(name.namespaceURI) + ":" + name.localName).c_str());
    };
    for (const auto& [name, value] : properties_) {
        pugi::xml_node property = add(description, name);
        if (const auto* fields = std::get_if<Struct>(&value)) {
            // Lets the fields stand directly inside the property, without a nested
            // rdf:Description.
            property.append_attribute("rdf:parseType") = "Resource";
            for (const auto& [field, text] : *fields) add(property, field).text() = XmlText(text).c_str();
        } else {
            property.text() = XmlText(std::get<PMString>(value)).c_str();
        }
    }

    std::ostringstream packet;
    packet << "<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n";
    // No XML declaration is written, since it may only stand at the very start and the packet's
    // opening line is already there.
    xml.save(packet, " ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    packet << "<?xpacket end=\"w\"?>";
    // Comes after saving: had the escape been put into the values, the library would have escaped
    // its ampersand.
    return WithCarriageReturnsEscaped(packet.view());
}

}  // namespace host
