#include "foundation/catalogue/CatalogueParser.h"
#include "foundation/catalogue/RecordReading.h"

namespace corvane::CorvaneModelJsonParser {
namespace {

constexpr TextField<CategoryOptionsPR> kCategoryFields[] = {
    {"{'대분류명'", &CategoryOptionsPR::largeCategoryName},
    {"{'중분류명'", &CategoryOptionsPR::middleCategoryName},
    {"{'소분류명'", &CategoryOptionsPR::smallCategoryName},
    {"{'카테고리코드'", &CategoryOptionsPR::categoryCode},
};

constexpr TextField<PaperKindPR> kPaperKindFields[] = {
    {"{'지종코드'", &PaperKindPR::code},
    {"{'지종명'", &PaperKindPR::name},
};

constexpr TextField<PaperColorPR> kPaperColorFields[] = {
    {"{'색상코드'", &PaperColorPR::code},
    {"{'색상명'", &PaperColorPR::name},
};

constexpr TextField<StandardSizePR> kSizeFields[] = {
    {"{'이름'", &StandardSizePR::name},
    {"{'크기'{'가로사이즈'", &StandardSizePR::width},
    {"{'크기'{'세로사이즈'", &StandardSizePR::height},
    {"{'구분'", &StandardSizePR::kind},
};

constexpr TextField<PrintWayPR> kPrintWayFields[] = {
    {"{'인쇄방식코드'", &PrintWayPR::code},
    {"{'인쇄방식명'", &PrintWayPR::name},
};

constexpr TextField<PrintingColorsPR> kColorCountFields[] = {
    {"{'도수코드'", &PrintingColorsPR::code},
    {"{'도수명'", &PrintingColorsPR::name},
    {"{'색상수'", &PrintingColorsPR::colorCount},
};

constexpr TextField<UsedColorPR> kUsedColorFields[] = {
    {"{'코드'", &UsedColorPR::code},
    {"{'색상명'", &UsedColorPR::name},
};

constexpr TextField<PostPressUnitPR> kPostPressFields[] = {
    {"{'후가공코드'", &PostPressUnitPR::code},
    {"{'후가공명'", &PostPressUnitPR::name},
    {"{'분류명'", &PostPressUnitPR::className},
    {"{'내분류명'", &PostPressUnitPR::innerClassName},
};

constexpr TextField<PostPressClassifiedPR> kClassificationFields[] = {
    {"{'코드'", &PostPressClassifiedPR::code},
    {"{'이름'", &PostPressClassifiedPR::name},
};

bool ReadFlag(const char* object, const char* query) {
    return QueryString(object, query).EqualsIgnoringCase("Y");
}

std::unique_ptr<PaperColorPR> ReadPaperColor(const char* object) {
    auto color = ReadRecord(object, kPaperColorFields);
    color->basisWeights = ReadTexts(object, "{'평량'");
    return color;
}

std::unique_ptr<PaperKindPR> ReadPaperKind(const char* object) {
    auto kind = ReadRecord(object, kPaperKindFields);
    ReadMap(object, "{'색상'", ReadPaperColor, kind->colors);
    return kind;
}

std::unique_ptr<UsedColorPR> ReadUsedColor(const char* object) {
    return ReadRecord(object, kUsedColorFields);
}

std::unique_ptr<PrintingColorsPR> ReadColorCount(const char* object) {
    auto count = ReadRecord(object, kColorCountFields);
    count->mixedSpot = ReadFlag(object, "{'혼합별색'");
    count->spot = ReadFlag(object, "{'별색'");
    count->color = ReadFlag(object, "{'색상'");
    ReadMap(object, "{'사용색상'", ReadUsedColor, count->usedColors);
    return count;
}

std::unique_ptr<PrintWayPR> ReadPrintWay(const char* object) {
    auto way = ReadRecord(object, kPrintWayFields);
    ReadMap(object, "{'도수'", ReadColorCount, way->colorCounts);
    return way;
}

std::unique_ptr<PostPressClassifiedPR> ReadClassification(const char* object) {
    return ReadRecord(object, kClassificationFields);
}

std::unique_ptr<PostPressUnitPR> ReadPostPressUnit(const char* object) {
    auto unit = ReadRecord(object, kPostPressFields);
    ReadMap(object, "{'분류'", ReadClassification, unit->classifications);
    unit->innerClasses = ReadTexts(object, "{'내분류'");
    return unit;
}

/// Sizes have no code. They are numbered on from those already there.
void ReadSizes(const char* json, CatalogueMap<StandardSizePR>& sizes) {
    ForEachJsonObject(json, "{'규격'", [&](const char* object) {
        sizes.try_emplace(Decimal(std::ssize(sizes)), ReadRecord(object, kSizeFields));
    });
}

}  // namespace

int32_t ParseCategoryOptions(const char* json, CategoryOptionsPR& options) {
    ReadFields(json, kCategoryFields, options);
    ReadMap(json, "{'지종'", ReadPaperKind, options.paperKinds);
    ReadSizes(json, options.standardSizes);
    ReadMap(json, "{'인쇄'", ReadPrintWay, options.printWays);
    ReadMap(json, "{'후가공'", ReadPostPressUnit, options.postPressUnits);
    return 0;
}

}  // namespace corvane::CorvaneModelJsonParser
