/*
 * Converts product, finishing and order records to a document's metadata maps and back. The tables
 * in Fields.h drive WriteFields and ReadFields, which pick fields by product kind and direction.
 * Product and order maps are read by key, but the post-press map by position, so BuildPostPressMap
 * and ReadPostPress must agree on the order of entries. Whether a stored product is a form set
 * shows in its map alone, by the presence of one key.
 */
#include "facade/metadata/ProductMaps.h"

#include <algorithm>
#include <cmath>

#include "facade/metadata/DocumentFacts.h"
#include "facade/metadata/Fields.h"
#include "facade/metadata/StoreMap.h"
#include "facade/metadata/XMPProperties.h"
#include "foundation/Helpers.h"

namespace corvane {
namespace {

template <class Record>
bool BelongsTo(const Field<Record>& field, ProductKind kind) {
    // Asking for kAny selects the fields common to every kind, not all fields; ReadCommonFields
    // relies on this.
    return field.kind == ProductKind::kAny || field.kind == kind;
}

/// `position` starts the names of a sheet's fields.
void WriteFields(const auto& fields, const auto& record, MetaDataMap& map, ProductKind kind = ProductKind::kAny,
                 const PMString& position = {}) {
    for (const auto& field : fields) {
        if (!BelongsTo(field, kind) || field.traffic == Traffic::kOnlyRead) continue;
        // Empty members are written too. UpdateProductMetaData needs that, since it refreshes just
        // the keys that it finds.
        map[MapKeyOf(position + field.name)] = record.*field.member;
    }
}

void ReadFields(const auto& fields, const MetaDataMap& map, auto& record, ProductKind kind = ProductKind::kAny,
                const PMString& position = {}) {
    for (const auto& field : fields) {
        if (!BelongsTo(field, kind) || field.traffic == Traffic::kOnlyWritten) continue;
        const PMString wanted = MapKeyOf(position + field.name);
        for (const auto& [key, value] : map) {
            // Letter case is ignored, hence the walk through the map instead of a lookup. A member
            // whose key is absent keeps the value it had.
            if (key.EqualsIgnoringCase(wanted)) record.*field.member = value;
        }
    }
}

const MetaDataMap& ProductMapOf(const IDocument& document) {
    return GetMetaDataMap<ICorvaneMetaDataSourceData>(document);
}

/// Only the fields that every kind of product has.
ProductMetaData ReadCommonFields(const IDocument& document) {
    ProductMetaData product;
    ReadFields(kProductFields, ProductMapOf(document), product);
    return product;
}

// Takes the product by value, so the derived DocumentPrint stays out of the caller's record.
// Colours that don't name single-sided printing, empty ones included, are stored as double-sided.
MetaDataMap BuildProductMap(ProductMetaData product, ProductKind kind) {
    product.DocumentPrint = product.PrintingColors.Contains(kSingleSided) ? kSingleSided : kDoubleSided;
    MetaDataMap map;
    WriteFields(kProductFields, product, map, kind);
    return map;
}

void ReadProduct(const MetaDataMap& map, ProductMetaData& product) {
    // The table writes this key for form sets and no other kind, so its presence decides and its
    // value is not looked at. The field is never read back; the flag is set here instead.
    const bool isFormSet = map.contains(MapKeyOf("NCRPaperUsed"));
    product.NCRPaperUsed = isFormSet ? "Y" : "N";
    ReadFields(kProductFields, map, product, isFormSet ? ProductKind::kFormSet : ProductKind::kOrdinary);
    if (!isFormSet) return;

    for (const char* position : kSheetPositions) {
        NCRPaperMetaData sheet{.Position = position};
        ReadFields(kSheetFields, map, sheet, ProductKind::kAny, position);
        // Each of the five positions gets a sheet, even one without entries, whose members then
        // stay empty. They are added to what the list already holds.
        product.NCRPaperList.push_back(sheet);
    }
}

/// The decimal number that the text starts with, as the C library reads it ("1e2" is 100), cut towards zero to a
/// whole one; beyond the range of int32_t it stops at the nearest end.
PMString WholeNumberOf(const PMString& text) {
    // The range is limited before the cast, because converting a double that int32_t cannot hold
    // is undefined: "1e12" becomes 2147483647.
    const double number = std::trunc(text.GetAsDouble());
    return Decimal(static_cast<int32_t>(std::clamp<double>(number, INT32_MIN, INT32_MAX)));
}

/// From "12, 7" in the first half to a whole number in each. Commas in a row count as one.
void SplitOption3(PostPressMetaData& request) {
    PMString pair = request.Option3First;
    RemoveAllChar(pair, U' ');
    const int32_t comma = pair.IndexOf(",");
    // No need to cut the pair first, as reading stops at the comma: "12,7" gives 12. Without a
    // comma the second half is left as it was.
    request.Option3First = WholeNumberOf(pair);
    if (comma == PMString::kNotFound) return;

    PMString second = pair.Substring(comma);
    while (second.IndexOf(",") == 0) second.Remove(0, 1);
    request.Option3Second = WholeNumberOf(second);
}

/// Only an entry's place in the map says what it is. An incomplete last request is dropped.
void ReadPostPress(const MetaDataMap& map, K2Vector<PostPressMetaData>& requests) {
    auto entry = map.begin();
    // Whole requests are counted beforehand, so `entry` cannot run past the end: 13 entries make
    // two requests of six, and the last entry is ignored.
    for (size_t left = map.size() / std::size(kPostPressFields); left > 0; --left) {
        PostPressMetaData& request = requests.emplace_back();
        for (const auto& field : kPostPressFields) request.*field.member = (entry++)->second;
        SplitOption3(request);
    }
}

}  // namespace

bool IsFormSet(const ProductMetaData& product) {
    return product.NCRPaperUsed == "Y";
}

ErrorCode SetProductMetaData(IDocument& document, const ProductMetaData& product) {
    if (IsFormSet(product)) return SetProductMetaDataNCR(document, product);
    return StoreMap<ICorvaneMetaDataSourceData>(document, BuildProductMap(product, ProductKind::kOrdinary));
}

// Stores a form set's map whatever NCRPaperUsed says, so the product is read back as a form set.
ErrorCode SetProductMetaDataNCR(IDocument& document, const ProductMetaData& product) {
    MetaDataMap map = BuildProductMap(product, ProductKind::kFormSet);
    for (const NCRPaperMetaData& sheet : product.NCRPaperList) {
        for (const char* position : kSheetPositions) {
            // A sheet whose position is not in the table is left out. The key takes the table's
            // spelling, and of two sheets for one position the later wins.
            if (sheet.Position.EqualsIgnoringCase(position)) {
                WriteFields(kSheetFields, sheet, map, ProductKind::kAny, position);
            }
        }
    }
    return StoreMap<ICorvaneMetaDataSourceData>(document, map);
}

// The record is filled in before the result is known, so even on failure NCRPaperUsed becomes "N".
// Either map alone is enough for success.
ErrorCode GetProductMetaData(const IDocument& document, ProductMetaData& product) {
    const MetaDataMap& postPress = GetMetaDataMap<ICorvaneMetaDataPostPressSourceData>(document);
    ReadProduct(ProductMapOf(document), product);
    ReadPostPress(postPress, product.PostPressList);
    return ProductMapOf(document).empty() && postPress.empty() ? kFailure : kSuccess;
}

PMString GetDocumentProductTitle(const IDocument& document) {
    if (ProductMapOf(document).empty()) return {};
    const ProductMetaData product = ReadCommonFields(document);
    // Empty categories keep their colons, so the parts stay in place: "A:B:C: Name".
    return product.Category1 + ":" + product.Category2 + ":" + product.Category3 + ": " + product.ProductName;
}

PMString GetDocumentProductCode(const IDocument& document) {
    return ReadCommonFields(document).ProductCode;
}

void UpdateProductMetaData(IDocument& document) {
    MetaDataMap map = ProductMapOf(document);
    // A document that holds no product must not gain one through this update.
    if (map.empty()) return;

    const PageMeasures page = MeasurePages(document);
    const std::pair<const char*, PMString> facts[] = {
        {"ProductName", NameWithoutExtension(document)},
        {"DocumentModifiedDate", GetDateTimeString()},
        {"DocumentPageNum", Decimal(Count(document.Pages()))},
        {"PaperWidth", page.width + "mm"},
        {"PaperHeight", page.height + "mm"},
        {"PaperBleedTop", page.bleedTop + "mm"},
        {"PaperBleedBottom", page.bleedBottom + "mm"},
        {"PaperBleedInside", page.bleedInside + "mm"},
        {"PaperBleedOutside", page.bleedOutside + "mm"},
    };
    for (const auto& [name, value] : facts) {
        // Refreshes entries but adds none, so a map keeps the set of keys it was stored with.
        if (const auto entry = map.find(MapKeyOf(name)); entry != map.end()) entry->second = value;
    }
    StoreMap<ICorvaneMetaDataSourceData>(document, map);
    // Comes after the store, as it is given the document and not the new map.
    WriteProductXMP(document);
}

MetaDataMap BuildPostPressMap(const K2Vector<PostPressMetaData>& requests) {
    MetaDataMap map;
    int32_t number = 0;
    for (PostPressMetaData request : requests) {
        // Changes the loop's own copy. "12" and "7" become "12, 7" under one key, which
        // SplitOption3 takes apart again.
        request.Option3First += ", " + request.Option3Second;
        const PMString start = Decimal(++number) + "_";
        int32_t place = 0;
        for (const auto& field : kPostPressFields) {
            // The second request's first option gets the prefix "2_2_": requests count from 1,
            // fields from 0. The prefix keeps a request's entries together and in table order, on
            // which ReadPostPress depends.
            map[start + Decimal(place++) + "_" + MapKeyOf(field.name)] = request.*field.member;
        }
    }
    return map;
}

ErrorCode StorePostPressMap(IDocument& document, const K2Vector<PostPressMetaData>& requests) {
    return StoreMap<ICorvaneMetaDataPostPressSourceData>(document, BuildPostPressMap(requests));
}

// Both category names and the product code that the table marks as read-only traffic are not
// stored, so an order read back from this map lacks them.
ErrorCode SetOrderMetaData(IDocument& document, const OrderRecord& order) {
    MetaDataMap map;
    WriteFields(kOrderFields, order, map);
    return StoreMap<ICorvaneMetaDataOrderSourceData>(document, map);
}

// Fields without an entry keep what the caller's record held, so start from an empty record to see
// just the document's order.
void GetOrderMetaData(const IDocument& document, OrderRecord& order) {
    ReadFields(kOrderFields, GetMetaDataMap<ICorvaneMetaDataOrderSourceData>(document), order);
}

// Storing an empty map is how an order is removed; GetOrderMetaData then changes nothing.
void ClearOrderMetaData(IDocument& document) {
    StoreMap<ICorvaneMetaDataOrderSourceData>(document, {});
}

}  // namespace corvane
