#pragma once

// What the parsers of all replies share.

#include "api/Catalogue.h"
#include "foundation/JsonText.h"

namespace corvane::CorvaneModelJsonParser {

/// Where in a reply's object one text of a record stands.
template <class Record>
struct TextField {
    const char* query;
    PMString Record::*member;
    size_t maxBytes = kMaxJsonValueBytes;
};

template <class Record, size_t Count>
void ReadFields(const char* object, const TextField<Record> (&fields)[Count], Record& record) {
    for (const auto& [query, member, maxBytes] : fields) record.*member = QueryString(object, query, maxBytes);
}

template <class Record, size_t Count>
std::unique_ptr<Record> ReadRecord(const char* object, const TextField<Record> (&fields)[Count]) {
    auto record = std::make_unique<Record>();
    ReadFields(object, fields, *record);
    return record;
}

/// Every element of the array as text, whatever its type.
inline K2Vector<PMString> ReadTexts(const char* json, const char* query, size_t maxBytes = kMaxJsonValueBytes) {
    K2Vector<PMString> texts;
    ForEachJsonElement(json, query,
                       [&](const JsonElement& element) { texts.push_back(CutUTF8(element.Text(), maxBytes)); });
    return texts;
}

template <class Record>
using RecordReader = std::unique_ptr<Record> (*)(const char* object);

/// Adds a record for each object of the array.
template <class Record>
void ReadList(const char* json, const char* query, RecordReader<Record> read, CatalogueList<Record>& list) {
    ForEachJsonObject(json, query, [&](const char* object) { list.push_back(read(object)); });
}

template <class Record>
void ReadMap(const char* json, const char* query, RecordReader<Record> read, CatalogueMap<Record>& map,
             PMString Record::*key = &Record::code) {
    ForEachJsonObject(json, query, [&](const char* object) {
        std::unique_ptr<Record> record = read(object);
        const PMString name = (*record).*key;
        map.try_emplace(name, std::move(record));
    });
}

}  // namespace corvane::CorvaneModelJsonParser
