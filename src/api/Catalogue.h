#pragma once

// The print service's catalogue. The UI plug-in compiles against these records, so their members keep their order and
// types. Numbers and sizes stay the text that the service sent.

#include <map>
#include <memory>

#include "api/Host.h"

namespace corvane {

/// Keys sort as text, so "10" comes before "2".
template <class Record>
using CatalogueMap = std::map<PMString, std::unique_ptr<Record>>;

template <class Record>
using CatalogueList = K2Vector<std::unique_ptr<Record>>;

struct SCategory {
    PMString name;
    PMString code;
    PMString productCode;
};

struct MCategory {
    CatalogueList<SCategory> smallCategories;
    PMString name;
    PMString code;
};

struct LCategory {
    CatalogueList<MCategory> middleCategories;
    PMString name;
    PMString code;
};

/// One taxonomy of large, middle and small categories.
struct CategoryPR {
    CatalogueList<LCategory> largeCategories;
};

struct PaperColorPR {
    PMString name;
    PMString code = "0";
    K2Vector<PMString> basisWeights;
};

struct PaperKindPR {
    CatalogueMap<PaperColorPR> colors;
    PMString code = "0";
    PMString name;
};

struct StandardSizePR {
    PMString name;
    PMString kind;
    PMString width = "0";
    PMString height = "0";
    PMString bleedTop = "2";
    PMString bleedBottom = "2";
    PMString bleedInside = "2";
    PMString bleedOutside = "2";
};

struct UsedColorPR {
    PMString name;
    PMString code = "0";
};

/// One colour count of a printing method.
struct PrintingColorsPR {
    CatalogueMap<UsedColorPR> usedColors;
    PMString name;
    PMString code = "0";
    bool mixedSpot = false;
    bool spot = false;
    bool color = false;
    PMString colorCount;
};

/// A printing method.
struct PrintWayPR {
    CatalogueMap<PrintingColorsPR> colorCounts;
    PMString name;
    PMString code = "0";
};

struct PostPressClassifiedPR {
    PMString code = "0";
    PMString name;
};

/// A kind of finishing.
struct PostPressUnitPR {
    CatalogueMap<PostPressClassifiedPR> classifications;
    K2Vector<PMString> innerClasses;
    PMString name;
    PMString code = "0";
    PMString className;
    PMString innerClassName;
};

/// What can be ordered in one category. The sizes stand under their ordinals, everything else under its code.
struct CategoryOptionsPR {
    CatalogueMap<StandardSizePR> standardSizes;
    CatalogueMap<PrintWayPR> printWays;
    CatalogueMap<PaperKindPR> paperKinds;
    CatalogueMap<PostPressUnitPR> postPressUnits;
    PMString largeCategoryName;
    PMString middleCategoryName;
    PMString smallCategoryName;
    PMString categoryCode;
};

/// A print shop of the service.
struct CorvaneMaker {
    PMString hostKey;
    PMString domain;
    PMString hostName;
    PMString logo;
    /// For the UI plug-in to fill.
    IDFile logoFile;
};

struct CorvaneSwatchPR {
    PMString name;
    PMString code;
    PMString colorType;
    PMString colorSpace;
    /// From 0 to 1, except in Lab.
    K2Vector<double> components;

    K2Vector<double> GetComponents() const { return components; }
};

/// No reply fills `code`, `description`, the margins, `pageCount` or the files: those are the UI plug-in's.
struct StandardTemplatePR {
    PMString idx;
    PMString name;
    PMString gcode;
    PMString type;
    PMString code;
    PMString maker;
    PMString appName;
    PMString appVersion;
    PMString uiMajorVersion;
    K2Vector<PMString> detailLines;
    PMString description;
    PMString width = "0";
    PMString height = "0";
    PMString bleedTop = "2";
    PMString bleedBottom = "2";
    PMString bleedInside = "2";
    PMString bleedOutside = "2";
    PMString marginTop = "20";
    PMString marginBottom = "20";
    PMString marginInside = "20";
    PMString marginOutside = "20";
    PMString pageCount = "1";
    PMString fileSize = "1";
    PMString sourceUrl;
    PMString thumbnailUrl;
    PMString previewUrl;
    IDFile sourceFile;
    IDFile thumbnailFile;
    IDFile previewFile;
};

}  // namespace corvane
