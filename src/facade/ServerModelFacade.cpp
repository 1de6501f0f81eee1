#include "facade/ServerModelFacade.h"

#include "facade/Settings.h"
#include "facade/documents/LabelOperations.h"
#include "facade/postpress/FixedFolderExports.h"
#include "facade/postpress/PostPressCommand.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Helpers.h"
#include "foundation/documents/Documents.h"
#include "labels/items/Passes.h"
#include "labels/suite/Labelling.h"

namespace corvane {
namespace {

using Facade = CorvaneServerModelFacade;

PMString ReadSetting(PMString (Global::*get)() const) {
    return Guarded(__func__, PMString(), [&] { return (Global::Instance().*get)(); });
}

/// Fails without a front document. Work that has no result succeeds.
template <class Work>
ErrorCode OnFrontDocument(const char* entry, Work&& work) {
    return Guarded(entry, kFailure, [&] {
        IDocument* document = GetFrontDocument();
        if (!document) return kFailure;
        if constexpr (std::is_void_v<decltype(work(*document))>) {
            work(*document);
            return kSuccess;
        } else {
            return work(*document);
        }
    });
}

/// False without a front document.
bool AskFrontDocument(const char* entry, bool (*question)(const IDocument&)) {
    return Guarded(entry, false, [&] { return GetFrontDocument() && question(*GetFrontDocument()); });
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
    return OnFrontDocument(__func__, [&](IDocument& document) { corvane::GetDataSourceNames(document, names); });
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
    OnFrontDocument(__func__,
                    [&](IDocument& document) { corvane::FillLabelledFrames(document, request.RecordValues[0]); });
    return kFailure;
}

ErrorCode Facade::MergeLabelCSV(const UIDRef& document, bool variableData, LabelMergeRequest& request) {
    return Guarded(__func__, kFailure, [&] {
        IDocument* found = FindDocument(document);
        const MergeInto target = variableData ? MergeInto::kVariableDataPdf : MergeInto::kDocument;
        return found ? corvane::MergeLabelCSV(*found, target, request) : kFailure;
    });
}

ErrorCode Facade::AutoLabelTextFrames() {
    return OnFrontDocument(__func__, CreateLabelsForTextFrames);
}

ErrorCode Facade::ApplyItemFlags(bool, bool lock) {
    return OnFrontDocument(__func__, [&](IDocument& document) { ApplyToUnlabelledItems(document, lock); });
}

ErrorCode Facade::SetLabelledItemsLock(bool lock) {
    return OnFrontDocument(__func__, [&](IDocument& document) { SetLockOfLabelledItems(document, lock); });
}

bool Facade::SelectOversetLabelledFrame() {
    return AskFrontDocument(__func__, SelectFirstOversetLabelledTextFrame);
}

bool Facade::HasDocumentItems() {
    return AskFrontDocument(__func__, [](const IDocument& document) { return CountDocumentItems(document) > 0; });
}

ErrorCode Facade::EnsureCorvaneLayer(const PMString& kind) {
    return OnFrontDocument(__func__, [&](IDocument& document) { return corvane::EnsureCorvaneLayer(document, kind); });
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

// Metadata and XMP

// What a document says of its product and order

// Upkeep of the metadata

// Post-press

ErrorCode Facade::CreateMissingPostPressLayers(const K2Vector<PostPressMetaData>& requests) {
    return OnFrontDocument(__func__,
                           [&](IDocument& document) { corvane::CreateMissingPostPressLayers(document, requests); });
}

ErrorCode Facade::FindMissingPostPress(const K2Vector<PostPressMetaData>& requests, K2Vector<PMString>& missing) {
    return OnFrontDocument(__func__,
                           [&](IDocument& document) { corvane::FindMissingPostPress(document, requests, missing); });
}

ErrorCode Facade::RemovePostPress(const PMString& name) {
    return OnFrontDocument(__func__,
                           [&](IDocument& document) { CorvanePostPressCommand::RemovePostPressItems(document, name); });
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

}  // namespace corvane
