#include "facade/ServerModelFacade.h"

#include "facade/Entries.h"
#include "facade/Settings.h"
#include "facade/documents/LabelOperations.h"
#include "facade/documents/Packages.h"
#include "facade/documents/ProductDocuments.h"
#include "facade/documents/Swatches.h"
#include "facade/metadata/ProductMaps.h"
#include "facade/metadata/XMPProperties.h"
#include "facade/postpress/FixedFolderExports.h"
#include "facade/postpress/PostPressCommand.h"
#include "facade/requests/Orders.h"
#include "facade/requests/PlainRequests.h"
#include "facade/requests/ShortURLs.h"
#include "facade/requests/Stores.h"
#include "facade/requests/Templates.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Helpers.h"
#include "foundation/catalogue/CatalogueParser.h"
#include "labels/items/Passes.h"
#include "labels/items/StoreMenu.h"
#include "labels/metadata/XMPCommand.h"
#include "labels/suite/Labelling.h"
#include "output/export/PdfExport.h"

namespace corvane {
namespace {

using Facade = CorvaneServerModelFacade;

PMString ReadSetting(PMString (Global::*get)() const) {
    return Guarded(__func__, PMString(), [&] { return (Global::Instance().*get)(); });
}

template <class Holder>
ErrorCode Parse(const char* entry, int32_t (*parser)(const char*, Holder&), const PMString& json, Holder& holder) {
    return Guarded(entry, kFailure, [&] { return ParseReply(parser, json, holder); });
}

}  // namespace

// The account, plain requests and the catalogue

ErrorCode Facade::CheckAccount(const AccountRequest& request, PMString& reply) {
    return Guarded(__func__, kFailure, [&] { return corvane::CheckAccount(request, reply); });
}

PMString Facade::GetProductRegistryUrl() {
    return ReadSetting(&Global::GetProductRegistryUrl);
}

ErrorCode Facade::DownloadFile(const PMString& url, const PMString& localPath) {
    return Guarded(__func__, kFailure, [&] { return corvane::DownloadFile(url, localPath); });
}

ErrorCode Facade::DownloadFile2(const PMString& url, const PMString& localPath) {
    return DownloadFile(url, localPath);
}

ErrorCode Facade::RequestURL(const PMString& base, const K2Vector<PMString>& parts, PMString& reply) {
    return Guarded(__func__, kFailure, [&] { return corvane::RequestURL(base, parts, reply); });
}

ErrorCode Facade::ParseMakers(const PMString& json, CatalogueMap<CorvaneMaker>& makers) {
    return Parse(__func__, CorvaneModelJsonParser::ParseMakers, json, makers);
}

ErrorCode Facade::ParseCategories(const PMString& json, CatalogueList<CategoryPR>& taxonomies) {
    return Parse(__func__, CorvaneModelJsonParser::ParseCategories, json, taxonomies);
}

ErrorCode Facade::ParseCategoryOptions(const PMString& json, CategoryOptionsPR& options) {
    return Parse(__func__, CorvaneModelJsonParser::ParseCategoryOptions, json, options);
}

ErrorCode Facade::ParseSwatches(const PMString& json, CatalogueMap<CorvaneSwatchPR>& swatches) {
    return Parse(__func__, CorvaneModelJsonParser::ParseSwatches, json, swatches);
}

ErrorCode Facade::ParseStandardTemplates(const PMString& json, CatalogueMap<StandardTemplatePR>& templates) {
    return Parse(__func__, CorvaneModelJsonParser::ParseStandardTemplates, json, templates);
}

// Addresses and data sources

PMString Facade::GetGlobalCorvaneUrl() {
    return ReadSetting(&Global::GetGlobalCorvaneUrl);
}

PMString Facade::GetGlobalDevCorvaneUrl() {
    return ReadSetting(&Global::GetGlobalDevCorvaneUrl);
}

ErrorCode Facade::GetTagPoolFile(IDFile& file) {
    return Guarded(__func__, kFailure, [&] { return corvane::GetTagPoolFile(file); });
}

ErrorCode Facade::GetCalendarTagPoolFile(IDFile& file) {
    return Guarded(__func__, kFailure, [&] { return corvane::GetCalendarTagPoolFile(file); });
}

ErrorCode Facade::GetUrlPrefixAndSuffix(PMString& prefix, PMString& suffix) {
    return Guarded(__func__, kFailure, [&] { return corvane::GetUrlPrefixAndSuffix(prefix, suffix); });
}

ErrorCode Facade::GetTagPool(std::map<PMString, PMString>& pool) {
    return Guarded(__func__, kFailure, [&] { return corvane::GetTagPool(pool); });
}

ErrorCode Facade::GetDataSourceNames(K2Vector<PMString>& names) {
    return OnFrontDocument(__func__, [&](IDocument& front) { corvane::GetDataSourceNames(front, names); });
}

// The time

void Facade::AppendCurrentDateTime(PMString& text) {
    Guarded(__func__, [&] { text += GetDateTimeString(); });
}

// Folders

// clang-format off
PMString Facade::GetCorvaneFolder()               { return ReadSetting(&Global::GetCorvaneFolder); }
PMString Facade::GetLogFolder()                   { return ReadSetting(&Global::GetLogFolder); }
PMString Facade::GetLabelFolder()                 { return ReadSetting(&Global::GetLabelFolder); }
PMString Facade::GetLabelConfigPath()             { return ReadSetting(&Global::GetLabelConfigPath); }
PMString Facade::GetServerFolder()                { return ReadSetting(&Global::GetServerFolder); }
PMString Facade::GetServerJobFolder()             { return ReadSetting(&Global::GetServerJobFolder); }
PMString Facade::GetServerTemplateFolder()        { return ReadSetting(&Global::GetServerTemplateFolder); }
PMString Facade::GetServerWorkFolder()            { return ReadSetting(&Global::GetServerWorkFolder); }
PMString Facade::GetServerOutputFolder()          { return ReadSetting(&Global::GetServerOutputFolder); }
PMString Facade::GetServerOrderFolder()           { return ReadSetting(&Global::GetServerOrderFolder); }
PMString Facade::GetServerDoneFolder()            { return ReadSetting(&Global::GetServerDoneFolder); }
PMString Facade::GetServerWebOutputFolder()       { return ReadSetting(&Global::GetServerWebOutputFolder); }
PMString Facade::GetServerWebSaveFolder()         { return ReadSetting(&Global::GetServerWebSaveFolder); }
PMString Facade::GetCalendarFolder()              { return ReadSetting(&Global::GetCalendarFolder); }
PMString Facade::GetOrderFolder()                 { return ReadSetting(&Global::GetOrderFolder); }
PMString Facade::GetOrderMakerIconFolder()        { return ReadSetting(&Global::GetOrderMakerIconFolder); }
PMString Facade::GetOrderTemplateDownloadFolder() { return ReadSetting(&Global::GetOrderTemplateDownloadFolder); }
// clang-format on

// The login

ErrorCode Facade::CheckLoggedIn() {
    return Guarded(__func__, kFailure, [&] { return corvane::CheckLoggedIn(); });
}

PMString Facade::GetLoginName() {
    return ReadSetting(&Global::GetLoginName);
}

ErrorCode Facade::NoOpTwoStrings(const PMString&, const PMString&) {
    return kSuccess;
}

// Filling and labelling the front document

ErrorCode Facade::FillLabelledFrames(LabelFillRequest& request) {
    OnFrontDocument(__func__, [&](IDocument& front) { corvane::FillLabelledFrames(front, request.RecordValues[0]); });
    return kFailure;
}

ErrorCode Facade::MergeLabelCSV(const UIDRef& document, bool variableData, LabelMergeRequest& request) {
    const MergeInto target = variableData ? MergeInto::kVariableDataPdf : MergeInto::kDocument;
    return OnDocument(__func__, document,
                      [&](IDocument& found) { return corvane::MergeLabelCSV(found, target, request); });
}

ErrorCode Facade::ExportFrontDocumentPDF(const IDFile& file, bool forWeb) {
    const PdfProfile profile = forWeb ? PdfProfile::kWeb : PdfProfile::kPrint;
    return OnFrontDocument(__func__, [&](IDocument& front) { return ExportPDF(front, file, profile); });
}

ErrorCode Facade::AutoLabelTextFrames() {
    return OnFrontDocument(__func__, CreateLabelsForTextFrames);
}

ErrorCode Facade::ApplyItemFlags(bool, bool lock) {
    return OnFrontDocument(__func__, [&](IDocument& front) { ApplyToUnlabelledItems(front, lock); });
}

ErrorCode Facade::SetLabelledItemsLock(bool lock) {
    return OnFrontDocument(__func__, [&](IDocument& front) { SetLockOfLabelledItems(front, lock); });
}

bool Facade::SelectOversetLabelledFrame() {
    return AskFrontDocument(__func__, SelectFirstOversetLabelledTextFrame);
}

bool Facade::HasDocumentItems() {
    return AskFrontDocument(__func__, [](const IDocument& front) { return CountDocumentItems(front) > 0; });
}

ErrorCode Facade::EnsureCorvaneLayer(const PMString& kind) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::EnsureCorvaneLayer(front, kind); });
}

// Web jobs

ErrorCode Facade::SetIdleTasksPaused(bool paused) {
    return Guarded(__func__, kFailure, [&] { return corvane::SetIdleTasksPaused(paused); });
}

// Orders

ErrorCode Facade::HttpPost(const PMString& base, const PMString& path, PMString& reply) {
    return Guarded(__func__, kFailure, [&] { return corvane::HttpPost(base, path, reply); });
}

PMString Facade::GetOrderServiceAPI() {
    return ReadSetting(&Global::GetOrderServiceAPI);
}

ErrorCode Facade::GetCodes(const PMString& base, const PMString& field, const PMString& value, PMString& reply) {
    return Guarded(__func__, kFailure, [&] { return corvane::GetCodes(base, field, value, reply); });
}

ErrorCode Facade::SubmitOrderToCart(OrderRecord& order, const IDFile& pdf, PMString& reply) {
    return OnFrontDocument(__func__,
                           [&](IDocument& front) { return corvane::SubmitOrderToCart(front, order, pdf, reply); });
}

ErrorCode Facade::SubmitOrder(OrderRecord& order, const IDFile& pdf, PMString& reply) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::SubmitOrder(front, order, pdf, reply); });
}

// Template packages

ErrorCode Facade::OpenDocumentFile(const IDFile& file) {
    return Guarded(__func__, kFailure, [&] { return OpenDocumentInWindow(file); });
}

ErrorCode Facade::BuildTemplateRegisterPackage(FormInfoRecord& form, const PMString& outFolder,
                                               const PMString& workFolder) {
    return OnFrontDocument(__func__, [&](IDocument& front) {
        return corvane::BuildTemplateRegisterPackage(front, form, outFolder, workFolder);
    });
}

ErrorCode Facade::BuildCalendarTemplateRegisterPackage(FormInfoRecord& form, const PMString& outFolder,
                                                       const PMString& copyFolder) {
    return OnFrontDocument(__func__, [&](IDocument& front) {
        return corvane::BuildCalendarTemplateRegisterPackage(front, form, outFolder, copyFolder);
    });
}

ErrorCode Facade::ReservedNoOp() {
    return kSuccess;
}

// Product documents

ErrorCode Facade::NewDocumentFromProduct(ProductMetaData& product) {
    return Guarded(__func__, kFailure, [&] { return corvane::NewDocumentFromProduct(product); });
}

ErrorCode Facade::UpdateDocumentFromProduct(const UIDRef& document, ProductMetaData& product) {
    return OnDocument(__func__, document,
                      [&](IDocument& found) { return corvane::UpdateDocumentFromProduct(found, product); });
}

ErrorCode Facade::StoreProductInFrontDocument(ProductMetaData& product) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return StoreProductInDocument(front, product); });
}

// Templates and short URLs at the service

ErrorCode Facade::RegisterTemplate(const UIDRef& document, TemplateRegRecord& record, PMString& reply) {
    return OnDocument(__func__, document,
                      [&](IDocument& found) { return corvane::RegisterTemplate(found, record, reply); });
}

ErrorCode Facade::SearchTemplates(const TemplateSearchRequest& request, PMString& reply) {
    return Guarded(__func__, kFailure, [&] { return corvane::SearchTemplates(request, reply); });
}

ErrorCode Facade::GetTemplateInfo(const TemplateInfoRequest& request, PMString& reply) {
    return Guarded(__func__, kFailure, [&] { return corvane::GetTemplateInfo(request, reply); });
}

ErrorCode Facade::CreateShortURL(const UIDRef& document, const ShortURLRequest& request, const ShortURLOptions& options,
                                 const IDFile& pdf) {
    return Guarded(__func__, kFailure, [&] { return corvane::CreateShortURL(document, request, options, pdf); });
}

// Swatches and saving

ErrorCode Facade::CreateSwatches(const std::map<PMString, CorvaneSwatchPR*>& swatches) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::CreateSwatches(front, swatches); });
}

ErrorCode Facade::UpdateSpotColorMetaData() {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::UpdateSpotColorMetaData(front); });
}

ErrorCode Facade::SaveDocument(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::SaveDocument);
}

// Metadata and XMP

ErrorCode Facade::SetProductMetaData(const UIDRef& document, const ProductMetaData& product) {
    return OnDocument(__func__, document,
                      [&](IDocument& found) { return corvane::SetProductMetaData(found, product); });
}

ErrorCode Facade::SetProductMetaDataNCR(const UIDRef& document, const ProductMetaData& product) {
    return OnDocument(__func__, document,
                      [&](IDocument& found) { return corvane::SetProductMetaDataNCR(found, product); });
}

ErrorCode Facade::SetPostPressMetaData(const UIDRef& document, const K2Vector<PostPressMetaData>& requests) {
    WithDocument(__func__, document, [&](IDocument& found) { StorePostPressMap(found, requests); });
    return kFailure;
}

ErrorCode Facade::GetProductMetaData(const UIDRef& document, ProductMetaData& product) {
    return OnDocument(__func__, document,
                      [&](IDocument& found) { return corvane::GetProductMetaData(found, product); });
}

ErrorCode Facade::WriteProductXMP(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::WriteProductXMP);
}

ErrorCode Facade::WritePostPressXMP(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::WritePostPressXMP);
}

ErrorCode Facade::WriteOrderXMP(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::WriteOrderXMP);
}

ErrorCode Facade::WriteShortURLXMP(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::WriteShortURLXMP);
}

ErrorCode Facade::RemoveXMPNamespaceProperties(const UIDRef& document, const PMString& namespaceURI,
                                               const PMString& prefix) {
    return OnDocument(__func__, document, [&](IDocument& found) {
        CorvaneXMPCommand::RemoveNamespaceProperties(found, namespaceURI, prefix);
        return kSuccess;
    });
}

// What a document says of its product and order

PMString Facade::GetDocumentProductTitle(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::GetDocumentProductTitle, PMString());
}

PMString Facade::GetDocumentProductCode(const UIDRef& document) {
    return OnDocument(__func__, document, corvane::GetDocumentProductCode, PMString());
}

void Facade::GetOrderMetaData(const UIDRef& document, OrderRecord& order) {
    WithDocument(__func__, document, [&](IDocument& found) { corvane::GetOrderMetaData(found, order); });
}

// Upkeep of the metadata

void Facade::UpdateProductMetaData(const UIDRef& document) {
    WithDocument(__func__, document, corvane::UpdateProductMetaData);
}

void Facade::ClearOrderMetaData(const UIDRef& document) {
    WithDocument(__func__, document, corvane::ClearOrderMetaData);
}

// Post-press

ErrorCode Facade::CreateMissingPostPressLayers(const K2Vector<PostPressMetaData>& requests) {
    return OnFrontDocument(__func__,
                           [&](IDocument& front) { return corvane::CreateMissingPostPressLayers(front, requests); });
}

ErrorCode Facade::FindMissingPostPress(const K2Vector<PostPressMetaData>& requests, K2Vector<PMString>& missing) {
    return OnFrontDocument(__func__,
                           [&](IDocument& front) { corvane::FindMissingPostPress(front, requests, missing); });
}

ErrorCode Facade::RemovePostPress(const PMString& name) {
    return OnFrontDocument(__func__,
                           [&](IDocument& front) { CorvanePostPressCommand::RemovePostPressItems(front, name); });
}

ErrorCode Facade::SetPostPressMetaDataWithXMP(const K2Vector<PostPressMetaData>& requests, const PMString& excluded) {
    return OnFrontDocument(
        __func__, [&](IDocument& front) { return corvane::SetPostPressMetaDataWithXMP(front, requests, excluded); });
}

// QR codes

ErrorCode Facade::CreateQRCodeForItem(const UIDRef& item, const PMString& type, const PMString& text) {
    return Guarded(__func__, kFailure, [&] { return corvane::CreateQRCodeForItem(item, type, text); });
}

// Stores and menu boards

ErrorCode Facade::GetStoreMenuGroups(StoreMenuMap& groups) {
    return OnFrontDocument(__func__, [&](IDocument& front) { CollectStoreMenuGroups(front, groups); });
}

ErrorCode Facade::GetStoreMenuItems(const UIDRef& group, StoreMenuMap& items) {
    return OnFrontDocument(__func__, [&](IDocument& front) {
        // Items name their group by its UID, which means nothing in another document, or in a closed one.
        if (group.GetDataBase() != &front.GetDataBase()) return kFailure;
        CollectStoreMenuItems(front, group, items);
        return kSuccess;
    });
}

PMString Facade::GetStoreAdminUrl() {
    return Guarded(__func__, PMString(), corvane::GetStoreAdminUrl);
}

ErrorCode Facade::SendStoreInfo(const StoreInfo& store) {
    return OnFrontDocument(__func__, [&](IDocument&) { return corvane::SendStoreInfo(store); });
}

ErrorCode Facade::SendStoreMenu(const StoreInfo& store) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::SendStoreMenu(front, store); });
}

ErrorCode Facade::SetStoreInfo(const StoreInfo& store) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::SetStoreInfo(front, store); });
}

ErrorCode Facade::GetStoreInfo(StoreInfo& store) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::GetStoreInfo(front, store); });
}

// Exports to the fixed folder

ErrorCode Facade::ExportTestPDF() {
    return Guarded(__func__, kFailure, corvane::ExportTestPDF);
}

ErrorCode Facade::CheckFrontDocument() {
    return OnFrontDocument(__func__, [](const IDocument&) {});
}

ErrorCode Facade::ExportPrintAndWebLayerPNGs() {
    return OnFrontDocument(__func__, corvane::ExportPrintAndWebLayerPNGs);
}

ErrorCode Facade::ExportVariableDataComposite() {
    return OnFrontDocument(__func__, corvane::ExportVariableDataComposite);
}

ErrorCode Facade::ExportNamedPDF() {
    return OnFrontDocument(__func__, corvane::ExportNamedPDF);
}

// The order's metadata

ErrorCode Facade::SetOrderMetaData(const UIDRef& document, const OrderRecord& order) {
    return OnDocument(__func__, document, [&](IDocument& found) { return corvane::SetOrderMetaData(found, order); });
}

}  // namespace corvane
