#include "facade/ServerModelFacade.h"

#include "facade/Entries.h"
#include "facade/Settings.h"
#include "facade/documents/LabelOperations.h"
#include "facade/documents/Swatches.h"
#include "facade/metadata/ProductMaps.h"
#include "facade/metadata/XMPProperties.h"
#include "facade/postpress/FixedFolderExports.h"
#include "facade/postpress/PostPressCommand.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Helpers.h"
#include "labels/items/Passes.h"
#include "labels/metadata/XMPCommand.h"
#include "labels/suite/Labelling.h"

namespace corvane {
namespace {

using Facade = CorvaneServerModelFacade;

PMString ReadSetting(PMString (Global::*get)() const) {
    return Guarded(__func__, PMString(), [&] { return (Global::Instance().*get)(); });
}

}  // namespace

// The account, plain requests and the catalogue

PMString Facade::GetProductRegistryUrl() {
    return ReadSetting(&Global::GetProductRegistryUrl);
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

PMString Facade::GetOrderServiceAPI() {
    return ReadSetting(&Global::GetOrderServiceAPI);
}

// Template packages

ErrorCode Facade::ReservedNoOp() {
    return kSuccess;
}

// Product documents

// Templates and short URLs at the service

// Swatches and saving

ErrorCode Facade::CreateSwatches(const std::map<PMString, CorvaneSwatchPR*>& swatches) {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::CreateSwatches(front, swatches); });
}

ErrorCode Facade::UpdateSpotColorMetaData() {
    return OnFrontDocument(__func__, [&](IDocument& front) { return corvane::UpdateSpotColorMetaData(front); });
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
    return OnFrontDocument(__func__, [&](IDocument& front) { corvane::CreateMissingPostPressLayers(front, requests); });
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
