#pragma once

#include "api/ICorvaneServerModelFacade.h"

namespace corvane {

/// Keeps no state. Each operation stops exceptions, and leaves the work to a function of its topic.
class CorvaneServerModelFacade final : public CPMUnknown<ICorvaneServerModelFacade> {
public:
    using CPMUnknown::CPMUnknown;

    // The account, plain requests and the catalogue
    ErrorCode CheckAccount(const AccountRequest& request, PMString& reply) override;
    PMString GetProductRegistryUrl() override;
    ErrorCode DownloadFile(const PMString& url, const PMString& localPath) override;
    ErrorCode DownloadFile2(const PMString& url, const PMString& localPath) override;
    ErrorCode RequestURL(const PMString& base, const K2Vector<PMString>& parts, PMString& reply) override;
    ErrorCode ParseMakers(const PMString& json, CatalogueMap<CorvaneMaker>& makers) override;
    ErrorCode ParseCategories(const PMString& json, CatalogueList<CategoryPR>& taxonomies) override;
    ErrorCode ParseCategoryOptions(const PMString& json, CategoryOptionsPR& options) override;
    ErrorCode ParseSwatches(const PMString& json, CatalogueMap<CorvaneSwatchPR>& swatches) override;
    ErrorCode ParseStandardTemplates(const PMString& json, CatalogueMap<StandardTemplatePR>& templates) override;

    // Addresses and data sources
    PMString GetGlobalCorvaneUrl() override;
    PMString GetGlobalDevCorvaneUrl() override;
    ErrorCode GetTagPoolFile(IDFile& file) override;
    ErrorCode GetCalendarTagPoolFile(IDFile& file) override;
    ErrorCode GetUrlPrefixAndSuffix(PMString& prefix, PMString& suffix) override;
    ErrorCode GetTagPool(std::map<PMString, PMString>& pool) override;
    ErrorCode GetDataSourceNames(K2Vector<PMString>& names) override;

    // The time
    void AppendCurrentDateTime(PMString& text) override;

    // Folders
    PMString GetCorvaneFolder() override;
    PMString GetLogFolder() override;
    PMString GetLabelFolder() override;
    PMString GetLabelConfigPath() override;
    PMString GetServerFolder() override;
    PMString GetServerJobFolder() override;
    PMString GetServerTemplateFolder() override;
    PMString GetServerWorkFolder() override;
    PMString GetServerOutputFolder() override;
    PMString GetServerOrderFolder() override;
    PMString GetServerDoneFolder() override;
    PMString GetServerWebOutputFolder() override;
    PMString GetServerWebSaveFolder() override;
    PMString GetCalendarFolder() override;
    PMString GetOrderFolder() override;
    PMString GetOrderMakerIconFolder() override;
    PMString GetOrderTemplateDownloadFolder() override;

    // The login
    ErrorCode CheckLoggedIn() override;
    PMString GetLoginName() override;
    ErrorCode NoOpTwoStrings(const PMString&, const PMString&) override;

    // Filling and labelling the front document
    ErrorCode FillLabelledFrames(LabelFillRequest& request) override;
    ErrorCode MergeLabelCSV(const UIDRef& document, bool variableData, LabelMergeRequest& request) override;
    ErrorCode ExportFrontDocumentPDF(const IDFile& file, bool forWeb) override;
    ErrorCode AutoLabelTextFrames() override;
    ErrorCode ApplyItemFlags(bool, bool lock) override;
    ErrorCode SetLabelledItemsLock(bool lock) override;
    bool SelectOversetLabelledFrame() override;
    bool HasDocumentItems() override;
    ErrorCode EnsureCorvaneLayer(const PMString& kind) override;

    // Web jobs
    ErrorCode SetIdleTasksPaused(bool paused) override;

    // Orders
    ErrorCode HttpPost(const PMString& base, const PMString& path, PMString& reply) override;
    PMString GetOrderServiceAPI() override;
    ErrorCode GetCodes(const PMString& base, const PMString& field, const PMString& value, PMString& reply) override;
    ErrorCode SubmitOrderToCart(OrderRecord& order, const IDFile& pdf, PMString& reply) override;
    ErrorCode SubmitOrder(OrderRecord& order, const IDFile& pdf, PMString& reply) override;

    // Template packages
    ErrorCode OpenDocumentFile(const IDFile& file) override;
    ErrorCode BuildTemplateRegisterPackage(FormInfoRecord& form, const PMString& outFolder,
                                           const PMString& workFolder) override;
    ErrorCode BuildCalendarTemplateRegisterPackage(FormInfoRecord& form, const PMString& outFolder,
                                                   const PMString& copyFolder) override;
    ErrorCode ReservedNoOp() override;

    // Product documents
    ErrorCode NewDocumentFromProduct(ProductMetaData& product) override;
    ErrorCode UpdateDocumentFromProduct(const UIDRef& document, ProductMetaData& product) override;
    ErrorCode StoreProductInFrontDocument(ProductMetaData& product) override;

    // Templates and short URLs at the service
    ErrorCode RegisterTemplate(const UIDRef& document, TemplateRegRecord& record, PMString& reply) override;
    ErrorCode SearchTemplates(const TemplateSearchRequest& request, PMString& reply) override;
    ErrorCode GetTemplateInfo(const TemplateInfoRequest& request, PMString& reply) override;
    ErrorCode CreateShortURL(const UIDRef& document, const ShortURLRequest& request, const ShortURLOptions& options,
                             const IDFile& pdf) override;

    // Swatches and saving
    ErrorCode CreateSwatches(const std::map<PMString, CorvaneSwatchPR*>& swatches) override;
    ErrorCode UpdateSpotColorMetaData() override;
    ErrorCode SaveDocument(const UIDRef& document) override;

    // Metadata and XMP
    ErrorCode SetProductMetaData(const UIDRef& document, const ProductMetaData& product) override;
    ErrorCode SetProductMetaDataNCR(const UIDRef& document, const ProductMetaData& product) override;
    ErrorCode SetPostPressMetaData(const UIDRef& document, const K2Vector<PostPressMetaData>& requests) override;
    ErrorCode GetProductMetaData(const UIDRef& document, ProductMetaData& product) override;
    ErrorCode WriteProductXMP(const UIDRef& document) override;
    ErrorCode WritePostPressXMP(const UIDRef& document) override;
    ErrorCode WriteOrderXMP(const UIDRef& document) override;
    ErrorCode WriteShortURLXMP(const UIDRef& document) override;
    ErrorCode RemoveXMPNamespaceProperties(const UIDRef& document, const PMString& namespaceURI,
                                           const PMString& prefix) override;

    // What a document says of its product and order
    PMString GetDocumentProductTitle(const UIDRef& document) override;
    PMString GetDocumentProductCode(const UIDRef& document) override;
    void GetOrderMetaData(const UIDRef& document, OrderRecord& order) override;

    // Upkeep of the metadata
    void UpdateProductMetaData(const UIDRef& document) override;
    void ClearOrderMetaData(const UIDRef& document) override;

    // Post-press
    ErrorCode CreateMissingPostPressLayers(const K2Vector<PostPressMetaData>& requests) override;
    ErrorCode FindMissingPostPress(const K2Vector<PostPressMetaData>& requests, K2Vector<PMString>& missing) override;
    ErrorCode RemovePostPress(const PMString& name) override;
    ErrorCode SetPostPressMetaDataWithXMP(const K2Vector<PostPressMetaData>& requests,
                                          const PMString& excluded) override;

    // QR codes
    ErrorCode CreateQRCodeForItem(const UIDRef& item, const PMString& type, const PMString& text) override;

    // Stores and menu boards
    ErrorCode GetStoreMenuGroups(StoreMenuMap& groups) override;
    ErrorCode GetStoreMenuItems(const UIDRef& group, StoreMenuMap& items) override;
    PMString GetStoreAdminUrl() override;
    ErrorCode SendStoreInfo(const StoreInfo& store) override;
    ErrorCode SendStoreMenu(const StoreInfo& store) override;
    ErrorCode SetStoreInfo(const StoreInfo& store) override;
    ErrorCode GetStoreInfo(StoreInfo& store) override;

    // Exports to the fixed folder
    ErrorCode ExportTestPDF() override;
    ErrorCode CheckFrontDocument() override;
    ErrorCode ExportPrintAndWebLayerPNGs() override;
    ErrorCode ExportVariableDataComposite() override;
    ErrorCode ExportNamedPDF() override;

    // The order's metadata
    ErrorCode SetOrderMetaData(const UIDRef& document, const OrderRecord& order) override;
};

}  // namespace corvane
