/*
 * Derives the map keys from the field tables: a name becomes a string-table key, whose translation
 * is the key in the map. FieldStrings supplies those translations, so a field added to a table
 * gets its entry here.
 */
#include "facade/metadata/Fields.h"

namespace corvane {

PMString StringKeyOf(const PMString& name) {
    return "0x1bf400k" + name + "Key";
}

PMString MapKeyOf(const PMString& name) {
    return Translated(StringKeyOf(name));
}

std::map<PMString, PMString> FieldStrings() {
    std::map<PMString, PMString> strings;
    // Where the name starts with its record's, the marker takes the place of that: "kOrder_Price".
    const auto addField = [&](const PMString& name, const PMString& marker, const PMString& record = {}) {
        // The product table lists "PaperWeight" twice, once for each kind; emplace keeps the
        // first, and both would be equal.
        strings.emplace(StringKeyOf(name), marker + name.Substring(record.Length()));
    };
    for (const auto& field : kProductFields) addField(field.name, kProductMarker);
    for (const PMString position : kSheetPositions) {
        // Gives, for example, "kDoc_UpperNCRPaper": sheets share the product's marker because they
        // share its map.
        for (const auto& field : kSheetFields) addField(position + field.name, kProductMarker);
    }
    for (const auto& field : kOrderFields) addField(field.name, kOrderMarker, "Order");
    for (const auto& field : kPostPressFields) addField(field.name, kPostPressMarker, "PostPress");
    return strings;
}

}  // namespace corvane
