#include "facade/metadata/XMPProperties.h"

#include "facade/metadata/Fields.h"
#include "foundation/Deployment.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "labels/metadata/MetaDataMaps.h"
#include "labels/metadata/XMPCommand.h"

namespace corvane {
namespace {

/// The namespace of one map.
struct Schema {
    const char* prefix;
    const char* marker;

    PMString URI() const { return Format("%s/pdf/1.0/%s/", deployment::kXMPNamespaceHost, prefix); }
};

constexpr Schema kProduct{"corvane", kProductMarker};
constexpr Schema kOrder{"order", kOrderMarker};
constexpr Schema kPostPress{"postpress", kPostPressMarker};
constexpr Schema kShortURLs{"shortenurl", kShortURLMarker};

/// Names come from the maps, which the user interface and scripts fill, so XML may refuse them. The print service
/// would then never see the property, so it is written under a name that XML holds, and the log says which.
PMString XmlNameOf(const PMString& name) {
    PMString valid = ToXmlName(name);
    if (valid != name) {
        Log("WriteXMP -> \"%s\" is no XML name and is written as \"%s\"\n", name.GetUTF8String().c_str(),
            valid.GetUTF8String().c_str());
    }
    return valid;
}

/// Calls `write` with each entry's place in the map, its key and its value.
template <class Source, class Writer>
ErrorCode WriteEntries(IDocument& document, const Schema& schema, Writer write) {
    const MetaDataMap& map = GetMetaDataMap<Source>(document);
    if (map.empty()) return kFailure;

    CorvaneXMPCommand::RegisterNamespace(document, schema.URI(), schema.prefix);
    int32_t place = 0;
    for (const auto& [key, value] : map) write(place++, key, value);
    return kSuccess;
}

template <class Source>
ErrorCode WriteSimpleProperties(IDocument& document, const Schema& schema) {
    return WriteEntries<Source>(document, schema, [&](int32_t, PMString name, const PMString& value) {
        const PMString marker = schema.marker;
        if (name.Contains(marker)) name.Remove(0, marker.Length());
        RemoveAllChar(name, U' ');
        CorvaneXMPCommand::SetProperty(document, schema.URI(), PMString(schema.prefix) + ":" + XmlNameOf(name), value);
    });
}

/// The field is named by what follows the key's numbers and marker.
void WriteField(IDocument& document, const Schema& schema, const PMString& structName, PMString key,
                const PMString& value) {
    const PMString infix = PMString("_") + schema.marker;
    if (key.Contains(infix)) key.Remove(0, key.IndexOf(infix) + infix.Length());
    CorvaneXMPCommand::SetStructField(document, schema.URI(), structName, schema.URI(), XmlNameOf(key), value);
}

void RemoveProperties(IDocument& document, const Schema& schema) {
    CorvaneXMPCommand::RemoveNamespaceProperties(document, schema.URI(), schema.prefix);
}

}  // namespace

ErrorCode WriteProductXMP(IDocument& document) {
    return WriteSimpleProperties<ICorvaneMetaDataSourceData>(document, kProduct);
}

ErrorCode WriteOrderXMP(IDocument& document) {
    return WriteSimpleProperties<ICorvaneMetaDataOrderSourceData>(document, kOrder);
}

ErrorCode WritePostPressXMP(IDocument& document) {
    PMString requestName;
    const auto write = [&](int32_t place, const PMString& key, const PMString& value) {
        if (place % Count(kPostPressFields) == 0) {
            requestName = XmlNameOf(value);
        } else {
            WriteField(document, kPostPress, requestName, key, value);
        }
    };
    return WriteEntries<ICorvaneMetaDataPostPressSourceData>(document, kPostPress, write);
}

ErrorCode WriteShortURLXMP(IDocument& document) {
    const auto write = [&](int32_t place, const PMString& key, const PMString& value) {
        WriteField(document, kShortURLs, "URL" + Decimal(place / kEntriesPerShortURL + 1), key, value);
    };
    return WriteEntries<ICorvaneMetaDataShortURLSourceData>(document, kShortURLs, write);
}

void RewriteProductXMP(IDocument& document) {
    RemoveProperties(document, kProduct);
    WriteProductXMP(document);
}

void RewritePostPressXMP(IDocument& document) {
    RemoveProperties(document, kPostPress);
    WritePostPressXMP(document);
}

void RemoveOrderXMP(IDocument& document) {
    RemoveProperties(document, kOrder);
}

}  // namespace corvane
