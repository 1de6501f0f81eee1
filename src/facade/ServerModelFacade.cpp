#include "facade/ServerModelFacade.h"

#include "facade/Settings.h"
#include "foundation/Global.h"
#include "foundation/Guard.h"
#include "foundation/Helpers.h"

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

// QR codes

// Stores and menu boards

// Exports to the fixed folder

// The order's metadata

}  // namespace corvane
