#pragma once

// Which member of a record stands under which key of a document's maps. These tables drive writing a map, reading it
// back and the keys' entries in the string table. Saved documents carry the keys, and the service reads them as XMP.

#include <map>

#include "api/Product.h"

namespace corvane {

/// Every key of a map starts with the map's marker. What follows it names the XMP property.
constexpr char kProductMarker[] = "kDoc_";
constexpr char kOrderMarker[] = "kOrder_";
constexpr char kPostPressMarker[] = "kPostPress_";
constexpr char kShortURLMarker[] = "kShortURL_";

/// The key in the string table for a field's name, and its translation, which is the key in the map.
PMString StringKeyOf(const PMString& name);
PMString MapKeyOf(const PMString& name);

/// What a field has to do with its map.
enum class Traffic { kBothWays, kOnlyWritten, kOnlyRead };
/// A form set has its paper and inks for each sheet, where another product has them once.
enum class ProductKind { kAny, kOrdinary, kFormSet };

template <class Record>
struct Field {
    const char* name;
    PMString Record::*member;
    ProductKind kind = ProductKind::kAny;
    Traffic traffic = Traffic::kBothWays;
};

constexpr Field<ProductMetaData> kProductFields[] = {
    {"Category1", &ProductMetaData::Category1},
    {"Category2", &ProductMetaData::Category2},
    {"Category3", &ProductMetaData::Category3},
    {"ProductCode", &ProductMetaData::ProductCode},
    {"ProductName", &ProductMetaData::ProductName},
    {"ProductDescription", &ProductMetaData::ProductDescription, ProductKind::kAny, Traffic::kOnlyRead},
    {"PaperWidth", &ProductMetaData::PaperWidth},
    {"PaperHeight", &ProductMetaData::PaperHeight},
    {"PaperBleedTop", &ProductMetaData::PaperBleedTop},
    {"PaperBleedBottom", &ProductMetaData::PaperBleedBottom},
    {"PaperBleedInside", &ProductMetaData::PaperBleedInside},
    {"PaperBleedOutside", &ProductMetaData::PaperBleedOutside},
    {"PrintingType", &ProductMetaData::PrintingType},
    {"PrintingTypeCode", &ProductMetaData::PrintingTypeCode},
    {"PrintingColors", &ProductMetaData::PrintingColors, ProductKind::kOrdinary},
    {"PrintingColorsCode", &ProductMetaData::PrintingColorsCode, ProductKind::kOrdinary},
    {"PrintingSpot", &ProductMetaData::PrintingSpot, ProductKind::kOrdinary},
    {"PrintingSpotCode", &ProductMetaData::PrintingSpotCode, ProductKind::kOrdinary},
    {"PrintingUnit", &ProductMetaData::PrintingUnit},
    {"PrintingUnitCode", &ProductMetaData::PrintingUnitCode},
    {"PrintingUnitVolume", &ProductMetaData::PrintingUnitVolume, ProductKind::kAny, Traffic::kOnlyWritten},
    {"Paper", &ProductMetaData::Paper, ProductKind::kOrdinary},
    {"PaperCode", &ProductMetaData::PaperCode, ProductKind::kOrdinary},
    {"PaperColor", &ProductMetaData::PaperColor, ProductKind::kOrdinary},
    {"PaperColorCode", &ProductMetaData::PaperColorCode, ProductKind::kOrdinary},
    {"PaperWeight", &ProductMetaData::PaperWeight, ProductKind::kOrdinary},
    {"PaperWeight", &ProductMetaData::PaperWeight, ProductKind::kFormSet, Traffic::kOnlyWritten},
    {"DocumentPageNum", &ProductMetaData::DocumentPageNum},
    {"DocumentPrint", &ProductMetaData::DocumentPrint},
    {"DocumentCreateDate", &ProductMetaData::DocumentCreateDate},
    {"DocumentModifiedDate", &ProductMetaData::DocumentModifiedDate},
    {"JobCount", &ProductMetaData::JobCount},
    {"JobIUPages", &ProductMetaData::JobIUPages},
    {"NCRPaperUsed", &ProductMetaData::NCRPaperUsed, ProductKind::kFormSet, Traffic::kOnlyWritten},
    {"NCRPaperDifferOption", &ProductMetaData::NCRPaperDifferOption, ProductKind::kFormSet},
};

/// In the product's map too, under the name of a position and that of a field: "UpperNCRPaper".
constexpr const char* kSheetPositions[] = {"Upper", "Lower", "Middle1", "Middle2", "Middle3"};
constexpr Field<NCRPaperMetaData> kSheetFields[] = {
    {"NCRUse", &NCRPaperMetaData::Use},
    {"NCRPaper", &NCRPaperMetaData::Paper},
    {"NCRPaperCode", &NCRPaperMetaData::PaperCode},
    {"NCRPaperColor", &NCRPaperMetaData::PaperColor},
    {"NCRPaperColorCode", &NCRPaperMetaData::PaperColorCode},
    {"NCRPaperWeight", &NCRPaperMetaData::PaperWeight},
    {"NCRPrintingColors", &NCRPaperMetaData::PrintingColors},
    {"NCRPrintingColorsCode", &NCRPaperMetaData::PrintingColorsCode},
    {"NCRPrintingSpot", &NCRPaperMetaData::PrintingSpot},
    {"NCRPrintingSpotCode", &NCRPaperMetaData::PrintingSpotCode},
};

constexpr Field<OrderRecord> kOrderFields[] = {
    {"OrderMakerName", &OrderRecord::OrderMakerName},
    {"OrderCategory1Name", &OrderRecord::OrderCategory1Name, ProductKind::kAny, Traffic::kOnlyRead},
    {"OrderCategory2Name", &OrderRecord::OrderCategory2Name, ProductKind::kAny, Traffic::kOnlyRead},
    {"OrderCategory3Name", &OrderRecord::OrderCategory3Name},
    {"OrderProductName", &OrderRecord::OrderProductName},
    {"OrderProductCode", &OrderRecord::OrderProductCode, ProductKind::kAny, Traffic::kOnlyRead},
    {"OrderConsumerName", &OrderRecord::OrderConsumerName},
    {"OrderQuantity", &OrderRecord::OrderQuantity},
    {"OrderDate", &OrderRecord::OrderDate},
    {"OrderPrice", &OrderRecord::OrderPrice},
};

/// A request's entries are numbered in this order. Both halves of the third option share one, as "12, 7".
constexpr Field<PostPressMetaData> kPostPressFields[] = {
    {"PostPressName", &PostPressMetaData::Name},
    {"PostPressCode", &PostPressMetaData::Code},
    {"PostPressOption1", &PostPressMetaData::Option1},
    {"PostPressOption2", &PostPressMetaData::Option2},
    {"PostPressOption3", &PostPressMetaData::Option3First},
    {"PostPressColor", &PostPressMetaData::Color},
};

/// Its address, its title and its description.
constexpr int32_t kEntriesPerShortURL = 3;

/// The fields' part of the string table.
std::map<PMString, PMString> FieldStrings();

}  // namespace corvane
