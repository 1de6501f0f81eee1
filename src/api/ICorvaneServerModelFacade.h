#pragma once

#include <map>

#include "api/Catalogue.h"
#include "api/CorvaneID.h"
#include "api/LabelRequests.h"
#include "api/Product.h"
#include "api/Requests.h"

namespace corvane {

/// Everything that the user interface asks of the settings, the print service and product documents, on the utilities
/// boss. An operation on the front document fails when there is none. A request appends the service's answer to
/// `reply`; docs/print-service.md says how that is judged. The order of the operations is fixed.
class ICorvaneServerModelFacade : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICORVANESERVERMODELFACADE;

    // The account, plain requests and the catalogue
    virtual ErrorCode CheckAccount(const AccountRequest& request, PMString& reply) = 0;
    virtual PMString GetProductRegistryUrl() = 0;
    /// The two are alike. After a failure the local file is as it was.
    virtual ErrorCode DownloadFile(const PMString& url, const PMString& localPath) = 0;
    virtual ErrorCode DownloadFile2(const PMString& url, const PMString& localPath) = 0;
    /// Posts to the base and the parts, joined as they are. The answer is for the caller to judge.
    virtual ErrorCode RequestURL(const PMString& base, const K2Vector<PMString>& parts, PMString& reply) = 0;
    /// These five add to what the caller holds, and fail only for an empty text.
    virtual ErrorCode ParseMakers(const PMString& json, CatalogueMap<CorvaneMaker>& makers) = 0;
    virtual ErrorCode ParseCategories(const PMString& json, CatalogueList<CategoryPR>& taxonomies) = 0;
    virtual ErrorCode ParseCategoryOptions(const PMString& json, CategoryOptionsPR& options) = 0;
    virtual ErrorCode ParseSwatches(const PMString& json, CatalogueMap<CorvaneSwatchPR>& swatches) = 0;
    virtual ErrorCode ParseStandardTemplates(const PMString& json, CatalogueMap<StandardTemplatePR>& templates) = 0;

    // Addresses and data sources
    virtual PMString GetGlobalCorvaneUrl() = 0;
    virtual PMString GetGlobalDevCorvaneUrl() = 0;
    virtual ErrorCode GetTagPoolFile(IDFile& file) = 0;
    virtual ErrorCode GetCalendarTagPoolFile(IDFile& file) = 0;
    /// Appends to both.
    virtual ErrorCode GetUrlPrefixAndSuffix(PMString& prefix, PMString& suffix) = 0;
    /// A name that the map already holds keeps its value.
    virtual ErrorCode GetTagPool(std::map<PMString, PMString>& pool) = 0;
    /// Appends each name that the front document's labels are bound to.
    virtual ErrorCode GetDataSourceNames(K2Vector<PMString>& names) = 0;

    // The time
    /// As "2026-03-05 09:05:07".
    virtual void AppendCurrentDateTime(PMString& text) = 0;

    // Folders
    virtual PMString GetCorvaneFolder() = 0;
    virtual PMString GetLogFolder() = 0;
    virtual PMString GetLabelFolder() = 0;
    virtual PMString GetLabelConfigPath() = 0;
    virtual PMString GetServerFolder() = 0;
    virtual PMString GetServerJobFolder() = 0;
    virtual PMString GetServerTemplateFolder() = 0;
    virtual PMString GetServerWorkFolder() = 0;
    virtual PMString GetServerOutputFolder() = 0;
    virtual PMString GetServerOrderFolder() = 0;
    virtual PMString GetServerDoneFolder() = 0;
    virtual PMString GetServerWebOutputFolder() = 0;
    virtual PMString GetServerWebSaveFolder() = 0;
    virtual PMString GetCalendarFolder() = 0;
    virtual PMString GetOrderFolder() = 0;
    virtual PMString GetOrderMakerIconFolder() = 0;
    virtual PMString GetOrderTemplateDownloadFolder() = 0;

    // The login
    /// Fails, with an alert, when nobody is.
    virtual ErrorCode CheckLoggedIn() = 0;
    virtual PMString GetLoginName() = 0;
    /// Does nothing, and keeps its place in the order.
    virtual ErrorCode NoOpTwoStrings(const PMString&, const PMString&) = 0;

    // Filling and labelling the front document
    /// Answers kFailure even when it has filled them.
    virtual ErrorCode FillLabelledFrames(LabelFillRequest& request) = 0;
    /// Merges the records into copies of the document's pages or, as variable data, only into the request's PDF. One
    /// that fails or is cancelled changes nothing and writes no PDF.
    virtual ErrorCode MergeLabelCSV(const UIDRef& document, bool variableData, LabelMergeRequest& request) = 0;
    virtual ErrorCode ExportFrontDocumentPDF(const IDFile& file, bool forWeb) = 0;
    virtual ErrorCode AutoLabelTextFrames() = 0;
    /// Locks or unlocks the items that are no labels. The first flag has no effect.
    virtual ErrorCode ApplyItemFlags(bool, bool lock) = 0;
    virtual ErrorCode SetLabelledItemsLock(bool lock) = 0;
    /// False when there is none.
    virtual bool SelectOversetLabelledFrame() = 0;
    virtual bool HasDocumentItems() = 0;
    /// The first of "variabledata", "print", "web" and "all" that `kind` contains names the layer.
    virtual ErrorCode EnsureCorvaneLayer(const PMString& kind) = 0;

    // Web jobs
    /// While they are paused, tickets wait in their inboxes.
    virtual ErrorCode SetIdleTasksPaused(bool paused) = 0;

    // Orders
    /// The answer to this and to GetCodes is for the caller to judge.
    virtual ErrorCode HttpPost(const PMString& base, const PMString& path, PMString& reply) = 0;
    virtual PMString GetOrderServiceAPI() = 0;
    virtual ErrorCode GetCodes(const PMString& base, const PMString& field, const PMString& value, PMString& reply) = 0;
    /// Both date the record, and upload the front document's print PDF, which stays as `pdf`. Only an order that has
    /// reached the cart can be read back from the document.
    virtual ErrorCode SubmitOrderToCart(OrderRecord& order, const IDFile& pdf, PMString& reply) = 0;
    virtual ErrorCode SubmitOrder(OrderRecord& order, const IDFile& pdf, PMString& reply) = 0;

    // Template packages
    /// Brings it to the front.
    virtual ErrorCode OpenDocumentFile(const IDFile& file) = 0;
    /// Both close the front document once its copy is saved. The folders end in their separator.
    virtual ErrorCode BuildTemplateRegisterPackage(FormInfoRecord& form, const PMString& outFolder,
                                                   const PMString& workFolder) = 0;
    virtual ErrorCode BuildCalendarTemplateRegisterPackage(FormInfoRecord& form, const PMString& outFolder,
                                                           const PMString& copyFolder) = 0;
    /// Does nothing, and keeps its place in the order.
    virtual ErrorCode ReservedNoOp() = 0;

    // Product documents
    /// These three write the page count and the dates into the record, and name the document after the product.
    virtual ErrorCode NewDocumentFromProduct(ProductMetaData& product) = 0;
    /// The document takes the product's size and bleeds.
    virtual ErrorCode UpdateDocumentFromProduct(const UIDRef& document, ProductMetaData& product) = 0;
    /// The product takes the document's.
    virtual ErrorCode StoreProductInFrontDocument(ProductMetaData& product) = 0;

    // Templates and short URLs at the service
    /// Closes the document once its copy is saved, whatever the service then says.
    virtual ErrorCode RegisterTemplate(const UIDRef& document, TemplateRegRecord& record, PMString& reply) = 0;
    /// A search that finds nothing succeeds, and leaves the reply as it is.
    virtual ErrorCode SearchTemplates(const TemplateSearchRequest& request, PMString& reply) = 0;
    virtual ErrorCode GetTemplateInfo(const TemplateInfoRequest& request, PMString& reply) = 0;
    /// Publishes the web PDF, which stays as `pdf`. The address goes into the document's map of short URLs.
    virtual ErrorCode CreateShortURL(const UIDRef& document, const ShortURLRequest& request,
                                     const ShortURLOptions& options, const IDFile& pdf) = 0;

    // Swatches and saving
    /// Adds those that the front document lacks, and passes over null records. An empty map fails.
    virtual ErrorCode CreateSwatches(const std::map<PMString, CorvaneSwatchPR*>& swatches) = 0;
    /// Notes which spot colours the front document uses. Fails, and keeps the older note, when it uses none.
    virtual ErrorCode UpdateSpotColorMetaData() = 0;
    /// Fails for a document that has no file yet.
    virtual ErrorCode SaveDocument(const UIDRef& document) = 0;

    // Metadata and XMP
    virtual ErrorCode SetProductMetaData(const UIDRef& document, const ProductMetaData& product) = 0;
    /// As a carbonless form set, whatever the record calls itself.
    virtual ErrorCode SetProductMetaDataNCR(const UIDRef& document, const ProductMetaData& product) = 0;
    /// Always answers 1. A failure shows in an alert.
    virtual ErrorCode SetPostPressMetaData(const UIDRef& document, const K2Vector<PostPressMetaData>& requests) = 0;
    /// Clears nothing in the record, and appends to its lists. Fails when there is nothing to read.
    virtual ErrorCode GetProductMetaData(const UIDRef& document, ProductMetaData& product) = 0;
    /// These four fail for an empty map, and remove no property.
    virtual ErrorCode WriteProductXMP(const UIDRef& document) = 0;
    virtual ErrorCode WritePostPressXMP(const UIDRef& document) = 0;
    virtual ErrorCode WriteOrderXMP(const UIDRef& document) = 0;
    virtual ErrorCode WriteShortURLXMP(const UIDRef& document) = 0;
    virtual ErrorCode RemoveXMPNamespaceProperties(const UIDRef& document, const PMString& namespaceURI,
                                                   const PMString& prefix) = 0;

    // What a document says of its product and order
    /// "Category1:Category2:Category3: ProductName"; empty without a product.
    virtual PMString GetDocumentProductTitle(const UIDRef& document) = 0;
    virtual PMString GetDocumentProductCode(const UIDRef& document) = 0;
    virtual void GetOrderMetaData(const UIDRef& document, OrderRecord& order) = 0;

    // Upkeep of the metadata
    /// Gives the product its document's name, page count, size and bleeds. Every save does so.
    virtual void UpdateProductMetaData(const UIDRef& document) = 0;
    virtual void ClearOrderMetaData(const UIDRef& document) = 0;

    // Post-press
    /// Draws the marks of the requests that have none. Marks count only if a swatch was named like their request.
    virtual ErrorCode CreateMissingPostPressLayers(const K2Vector<PostPressMetaData>& requests) = 0;
    /// Appends the names of those requests.
    virtual ErrorCode FindMissingPostPress(const K2Vector<PostPressMetaData>& requests,
                                           K2Vector<PMString>& missing) = 0;
    /// Deletes the marks of every request whose name contains this one, and the empty layers whose names do.
    virtual ErrorCode RemovePostPress(const PMString& name) = 0;
    /// Notes the requests in the front document's map and XMP, and its spot colours too, leaving out of both what is
    /// named `excluded` in any letter case. Fails, with the requests noted, when it uses no spot colour. An empty list
    /// only empties the map.
    virtual ErrorCode SetPostPressMetaDataWithXMP(const K2Vector<PostPressMetaData>& requests,
                                                  const PMString& excluded) = 0;

    // QR codes
    /// Fails unless the item is a label. The code goes into the selected frame, which should be that item.
    virtual ErrorCode CreateQRCodeForItem(const UIDRef& item, const PMString& type, const PMString& text) = 0;

    // Stores and menu boards
    /// Both add to the map.
    virtual ErrorCode GetStoreMenuGroups(StoreMenuMap& groups) = 0;
    /// Fails for a group that is not of the front document.
    virtual ErrorCode GetStoreMenuItems(const UIDRef& group, StoreMenuMap& items) = 0;
    virtual PMString GetStoreAdminUrl() = 0;
    virtual ErrorCode SendStoreInfo(const StoreInfo& store) = 0;
    virtual ErrorCode SendStoreMenu(const StoreInfo& store) = 0;
    /// These keep the store on the front document's pages. Reading fails when no page has a licence number.
    virtual ErrorCode SetStoreInfo(const StoreInfo& store) = 0;
    virtual ErrorCode GetStoreInfo(StoreInfo& store) = 0;

    // Exports to the fixed folder
    /// The web PDF, as "C:\temp\test.pdf".
    virtual ErrorCode ExportTestPDF() = 0;
    virtual ErrorCode CheckFrontDocument() = 0;
    virtual ErrorCode ExportPrintAndWebLayerPNGs() = 0;
    /// Saves the document there under a new name, then covers its pages with a picture of all but the variable data.
    virtual ErrorCode ExportVariableDataComposite() = 0;
    virtual ErrorCode ExportNamedPDF() = 0;

    // The order's metadata
    virtual ErrorCode SetOrderMetaData(const UIDRef& document, const OrderRecord& order) = 0;
};

}  // namespace corvane
