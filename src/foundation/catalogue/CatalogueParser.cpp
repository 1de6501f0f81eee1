#include "foundation/catalogue/CatalogueParser.h"

#include "foundation/Helpers.h"
#include "foundation/catalogue/RecordReading.h"

namespace corvane::CorvaneModelJsonParser {
namespace {

using Template = StandardTemplatePR;

constexpr size_t kMaxTemplateNameBytes = 511;
constexpr size_t kMaxLongTextBytes = 1023;

constexpr TextField<CorvaneMaker> kMakerFields[] = {
    {"{'hostkey'", &CorvaneMaker::hostKey},
    {"{'domain'", &CorvaneMaker::domain},
    {"{'hostname'", &CorvaneMaker::hostName},
    {"{'logo'", &CorvaneMaker::logo},
};

constexpr TextField<LCategory> kLargeCategoryFields[] = {
    {"{'대분류명'", &LCategory::name},
    {"{'대분류코드'", &LCategory::code},
};

constexpr TextField<MCategory> kMiddleCategoryFields[] = {
    {"{'중분류명'", &MCategory::name},
    {"{'중분류코드'", &MCategory::code},
};

constexpr TextField<SCategory> kSmallCategoryFields[] = {
    {"{'소분류명'", &SCategory::name},
    {"{'소분류코드'", &SCategory::code},
    {"{'코드'", &SCategory::productCode},
};

constexpr TextField<Template> kTemplateFields[] = {
    {"{'idx'", &Template::idx},
    {"{'gcode'", &Template::gcode},
    {"{'name'", &Template::name, kMaxTemplateNameBytes},
};

constexpr TextField<Template> kTemplateUrlFields[] = {
    {"{'source'", &Template::sourceUrl, kMaxLongTextBytes},
    {"{'thumbnail'", &Template::thumbnailUrl, kMaxLongTextBytes},
    {"{'preview'", &Template::previewUrl, kMaxLongTextBytes},
};

constexpr TextField<Template> kTemplateInfoFields[] = {
    {"{'Maker'", &Template::maker},
    {"{'Type'", &Template::type},
    {"{'UseApp'{'AppName'", &Template::appName},
    {"{'UseApp'{'AppVersion'", &Template::appVersion},
    {"{'UseApp'{'UIMajorVersion'", &Template::uiMajorVersion},
    {"{'FileSize'", &Template::fileSize},
    {"{'Size'{'Width'", &Template::width},
    {"{'Size'{'Height'", &Template::height},
};

constexpr TextField<Template> kTemplateBleedFields[] = {
    {"{'Bleed'{'Top'", &Template::bleedTop},
    {"{'Bleed'{'Bottom'", &Template::bleedBottom},
    {"{'Bleed'{'Inside'", &Template::bleedInside},
    {"{'Bleed'{'Outside'", &Template::bleedOutside},
};

constexpr TextField<CorvaneSwatchPR> kSwatchFields[] = {
    {"{'SwatchName'", &CorvaneSwatchPR::name},
    {"{'SwatchCode'", &CorvaneSwatchPR::code},
    {"{'ColorType'", &CorvaneSwatchPR::colorType},
    {"{'ColorSpace'", &CorvaneSwatchPR::colorSpace},
};

bool HasElements(const char* json, const char* query) {
    JsonElement array;
    JsonRead(json, query, array);
    return array.Is(JsonType::kArray) && array.elements > 0;
}

std::unique_ptr<CorvaneMaker> ReadMaker(const char* object) {
    return ReadRecord(object, kMakerFields);
}

std::unique_ptr<SCategory> ReadSmallCategory(const char* object) {
    return ReadRecord(object, kSmallCategoryFields);
}

std::unique_ptr<MCategory> ReadMiddleCategory(const char* object) {
    auto category = ReadRecord(object, kMiddleCategoryFields);
    category->name += "형";  // Korean for "type".
    ReadList(object, "{'소분류'", ReadSmallCategory, category->smallCategories);
    return category;
}

std::unique_ptr<LCategory> ReadLargeCategory(const char* object) {
    auto category = ReadRecord(object, kLargeCategoryFields);
    ReadList(object, "{'중분류'", ReadMiddleCategory, category->middleCategories);
    return category;
}

void ReadTemplateInfo(const char* info, Template& record) {
    ReadFields(info, kTemplateInfoFields, record);
    for (const TextField<Template>& field : kTemplateBleedFields) {
        if (PMString bleed = QueryString(info, field.query); !bleed.empty()) record.*field.member = std::move(bleed);
    }
    record.detailLines = ReadTexts(info, "{'Detail'", kMaxLongTextBytes);
}

std::unique_ptr<Template> ReadTemplate(const char* object) {
    auto record = ReadRecord(object, kTemplateFields);

    JsonElement info;
    JsonRead(object, "{'info'", info);
    if (info.Is(JsonType::kObject)) ReadTemplateInfo(info.pValue, *record);

    // The service escapes the slashes of its addresses.
    ReadFields(object, kTemplateUrlFields, *record);
    for (const TextField<Template>& field : kTemplateUrlFields) RemoveAllChar((*record).*field.member, U'\\');
    return record;
}

std::unique_ptr<CorvaneSwatchPR> ReadSwatch(const char* object) {
    auto swatch = ReadRecord(object, kSwatchFields);
    const double fullScale = swatch->colorSpace.EqualsIgnoringCase("Lab") ? 1 : 100;
    for (const PMString& component : ReadTexts(object, "{'Color'")) {
        swatch->components.push_back(component.GetAsDouble() / fullScale);
    }
    return swatch;
}

}  // namespace

int32_t ParseMakers(const char* json, CatalogueMap<CorvaneMaker>& makers) {
    if (!HasElements(json, "")) return 1;
    ReadMap(json, "", ReadMaker, makers, &CorvaneMaker::hostName);
    return 0;
}

int32_t ParseCategories(const char* json, CatalogueList<CategoryPR>& taxonomies) {
    constexpr const char* kCategories = "{'카테고리'";
    if (!HasElements(json, kCategories)) return 1;
    CategoryPR& taxonomy = *taxonomies.emplace_back(std::make_unique<CategoryPR>());
    ReadList(json, kCategories, ReadLargeCategory, taxonomy.largeCategories);
    return 0;
}

int32_t ParseStandardTemplates(const char* json, CatalogueMap<StandardTemplatePR>& templates) {
    ReadMap(json, "", ReadTemplate, templates, &Template::idx);
    return 1;
}

int32_t ParseSwatches(const char* json, CatalogueMap<CorvaneSwatchPR>& swatches) {
    ForEachJsonObject(json, "", [&](const char* library) {
        ReadMap(library, "{'Swatch'", ReadSwatch, swatches, &CorvaneSwatchPR::name);
    });
    return 1;
}

}  // namespace corvane::CorvaneModelJsonParser
