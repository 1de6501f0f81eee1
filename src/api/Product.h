#pragma once

// A printed product and an order of it, as the UI plug-in builds them. The order of the members is fixed, and a spare
// one is that plug-in's own.

#include "api/ProductParts.h"

namespace corvane {

struct ProductMetaData {
    K2Vector<PostPressMetaData> PostPressList;
    /// Counts only in a form set.
    K2Vector<NCRPaperMetaData> NCRPaperList;
    PMString Spare1;

    PMString Category1;
    PMString Category2;
    PMString Category3;
    PMString ProductCode;
    PMString ProductName;
    PMString ProductDescription;
    PMString Spare2;

    // The trimmed page and its bleeds, in millimetres
    PMString PaperWidth;
    PMString PaperHeight;
    bool PaperLandscape = false;
    /// One value for all sides.
    PMString PaperBleed;
    PMString PaperBleedTop;
    PMString PaperBleedBottom;
    PMString PaperBleedInside;
    PMString PaperBleedOutside;

    PMString PrintingType;
    PMString PrintingTypeCode;
    /// Contains "단면" for one printed side, or "양면" for both.
    PMString PrintingColors;
    PMString PrintingColorsCode;
    PMString PrintingSpot;
    PMString PrintingSpotCode;
    PMString PrintingUnit;
    PMString PrintingUnitCode;
    PMString PrintingUnitVolume;

    PMString Paper;
    PMString PaperCode;
    PMString PaperColor;
    PMString PaperColorCode;
    PMString PaperWeight;

    PMString DocumentPageNum;
    /// Only ever read back: what is stored follows from PrintingColors.
    PMString DocumentPrint;
    /// Whether a new document is a copy of the one at TemplatePath.
    bool UseTemplateFile = false;
    PMString TemplatePath;
    PMString DocumentCreateDate;
    PMString DocumentModifiedDate;
    PMString JobCount;
    PMString JobIUPages;

    /// Exactly "Y" for a carbonless form set.
    PMString NCRPaperUsed;
    PMString NCRPaperDifferOption;

    // clang-format off
    PMString GetCategory1() const            { return Category1; }
    PMString GetCategory2() const            { return Category2; }
    PMString GetCategory3() const            { return Category3; }
    PMString GetProductCode() const          { return ProductCode; }
    PMString GetProductName() const          { return ProductName; }
    PMString GetPaperWidth() const           { return PaperWidth; }
    PMString GetPaperHeight() const          { return PaperHeight; }
    PMString GetPaperBleedTop() const        { return PaperBleedTop; }
    PMString GetPaperBleedBottom() const     { return PaperBleedBottom; }
    PMString GetPaperBleedInside() const     { return PaperBleedInside; }
    PMString GetPaperBleedOutside() const    { return PaperBleedOutside; }
    PMString GetPrintingType() const         { return PrintingType; }
    PMString GetPrintingTypeCode() const     { return PrintingTypeCode; }
    PMString GetPrintingColors() const       { return PrintingColors; }
    PMString GetPrintingColorsCode() const   { return PrintingColorsCode; }
    PMString GetPrintingSpot() const         { return PrintingSpot; }
    PMString GetPrintingSpotCode() const     { return PrintingSpotCode; }
    PMString GetPrintingUnit() const         { return PrintingUnit; }
    PMString GetPrintingUnitCode() const     { return PrintingUnitCode; }
    PMString GetPrintingUnitVolume() const   { return PrintingUnitVolume; }
    PMString GetPaper() const                { return Paper; }
    PMString GetPaperCode() const            { return PaperCode; }
    PMString GetPaperColor() const           { return PaperColor; }
    PMString GetPaperColorCode() const       { return PaperColorCode; }
    PMString GetPaperWeight() const          { return PaperWeight; }
    PMString GetDocumentPageNum() const      { return DocumentPageNum; }
    PMString GetDocumentCreateDate() const   { return DocumentCreateDate; }
    PMString GetDocumentModifiedDate() const { return DocumentModifiedDate; }
    PMString GetJobCount() const             { return JobCount; }
    PMString GetJobIUPages() const           { return JobIUPages; }
    PMString GetNCRPaperUsed() const         { return NCRPaperUsed; }
    PMString GetNCRPaperDifferOption() const { return NCRPaperDifferOption; }

    void SetCategory3(const PMString& to)            { Category3 = to; }
    void SetProductCode(const PMString& to)          { ProductCode = to; }
    void SetProductName(const PMString& to)          { ProductName = to; }
    void SetProductDescription(const PMString& to)   { ProductDescription = to; }
    void SetPaperWidth(const PMString& to)           { PaperWidth = to; }
    void SetPaperHeight(const PMString& to)          { PaperHeight = to; }
    void SetPaperBleedTop(const PMString& to)        { PaperBleedTop = to; }
    void SetPaperBleedBottom(const PMString& to)     { PaperBleedBottom = to; }
    void SetPaperBleedInside(const PMString& to)     { PaperBleedInside = to; }
    void SetPaperBleedOutside(const PMString& to)    { PaperBleedOutside = to; }
    void SetPrintingType(const PMString& to)         { PrintingType = to; }
    void SetPrintingTypeCode(const PMString& to)     { PrintingTypeCode = to; }
    void SetPrintingColors(const PMString& to)       { PrintingColors = to; }
    void SetPrintingColorsCode(const PMString& to)   { PrintingColorsCode = to; }
    void SetPrintingSpot(const PMString& to)         { PrintingSpot = to; }
    void SetPrintingSpotCode(const PMString& to)     { PrintingSpotCode = to; }
    void SetPrintingUnit(const PMString& to)         { PrintingUnit = to; }
    void SetPrintingUnitCode(const PMString& to)     { PrintingUnitCode = to; }
    void SetPaper(const PMString& to)                { Paper = to; }
    void SetPaperCode(const PMString& to)            { PaperCode = to; }
    void SetPaperColor(const PMString& to)           { PaperColor = to; }
    void SetPaperColorCode(const PMString& to)       { PaperColorCode = to; }
    void SetPaperWeight(const PMString& to)          { PaperWeight = to; }
    void SetDocumentPageNum(const PMString& to)      { DocumentPageNum = to; }
    void SetDocumentPrint(const PMString& to)        { DocumentPrint = to; }
    void SetDocumentCreateDate(const PMString& to)   { DocumentCreateDate = to; }
    void SetDocumentModifiedDate(const PMString& to) { DocumentModifiedDate = to; }
    void SetJobCount(const PMString& to)             { JobCount = to; }
    void SetJobIUPages(const PMString& to)           { JobIUPages = to; }
    void SetNCRPaperDifferOption(const PMString& to) { NCRPaperDifferOption = to; }
    // clang-format on
};

struct OrderRecord {
    PMString Spare1;
    /// The full address that takes the upload.
    PMString OrderServiceURL;
    PMString OrderMakerName;
    PMString OrderCategory1Name;
    PMString OrderCategory2Name;
    PMString OrderCategory3Name;
    PMString OrderProductCode;
    PMString OrderProductName;
    PMString OrderConsumerName;
    PMString OrderQuantity;
    /// Set when the order is submitted.
    PMString OrderDate;
    PMString Spare2;
    PMString Spare3;
    PMString Spare4;
    PMString OrderPrice;

    // clang-format off
    void SetOrderConsumerName(const PMString& to) { OrderConsumerName = to; }
    void SetOrderQuantity(const PMString& to)     { OrderQuantity = to; }
    void SetOrderDate(const PMString& to)         { OrderDate = to; }
    void SetOrderPrice(const PMString& to)        { OrderPrice = to; }
    // clang-format on
};

}  // namespace corvane
