#pragma once

#include "api/Catalogue.h"

/// Each turns one of the service's replies into records and adds them to what the caller already holds. Under a key
/// that is taken, the first record stays. A missing value is an empty text, and a missing array has no elements.
namespace corvane::CorvaneModelJsonParser {

/// By host name. Returns 1 when the reply lists nothing, and otherwise 0.
int32_t ParseMakers(const char* json, CatalogueMap<CorvaneMaker>& makers);
/// Appends one taxonomy and returns 0, or returns 1 when the reply lists no category.
int32_t ParseCategories(const char* json, CatalogueList<CategoryPR>& taxonomies);

/// By idx. Always returns 1.
int32_t ParseStandardTemplates(const char* json, CatalogueMap<StandardTemplatePR>& templates);
/// By name. Always returns 1.
int32_t ParseSwatches(const char* json, CatalogueMap<CorvaneSwatchPR>& swatches);
/// Always returns 0.
int32_t ParseCategoryOptions(const char* json, CategoryOptionsPR& options);

}  // namespace corvane::CorvaneModelJsonParser
