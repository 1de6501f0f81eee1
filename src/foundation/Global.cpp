/*
 * Loads the program's configuration into one shared object and answers questions about it.
 * ReadConfiguration reads the login first and then the settings, whose table gives each key a
 * field and a rule for its value. Order matters throughout: base paths before the paths that refer
 * to them, and overrides for an account after the settings that they replace. The Check functions
 * turn an empty setting into a message for the user, and WriteLog writes to one of the configured
 * folders.
 */
#include "foundation/Global.h"

#include <algorithm>

#include "foundation/Helpers.h"
#include "foundation/JsonText.h"
#include "host/app/Session.h"

namespace corvane {
namespace {

// Serves both as a key in the settings file and as the name inside "$(...)" that ExpandPath
// replaces.
constexpr char kBasePathKey[] = "CORVANE_BASEPATH";
constexpr char kServerBasePathKey[] = "CORVANESERVER_BASEPATH";

// How ReadSettings turns a value into a field. All but kAsWritten go through ExpandPath.
enum class Rule {
    kAsWritten,
    kFolder,        ///< Expanded and created.
    kFile,          ///< Expanded.
    kText,          ///< Expanded as a folder is. A missing key empties it.
    kOptionalText,  ///< The same, but an empty value leaves the default.
};

PMString ReadValue(const char* json, const std::string& key) {
    return CorvaneModelJsonParser::QueryString(json, ("{'" + key + "'").c_str());
}

std::string ReadConfigurationFile(const IDFile& file) {
    return CorvaneModelJsonParser::ReadJsonFile(file).GetUTF8String();
}

// A missing or unknown word gives kMinimalUI.
UIFlags ParseUIFlags(const PMString& text) {
    if (text.EqualsIgnoringCase("kSuppressUI")) return kSuppressUI;
    return text.EqualsIgnoringCase("kFullUI") ? kFullUI : kMinimalUI;
}

}  // namespace

// One row of the table that ReadSettings walks and CheckFolderNamed searches. The pointer to
// member lets one loop fill fields of any Global.
struct Global::Setting {
    const char* key;
    PMString Global::*field;
    Rule rule;
};

// The base paths come first, because the other values refer to them.
const Global::Setting Global::kSettings[] = {
    {kBasePathKey, &Global::basePath_, Rule::kAsWritten},
    {kServerBasePathKey, &Global::serverBasePath_, Rule::kAsWritten},
    {"Corvane", &Global::corvaneFolder_, Rule::kFolder},
    {"Corvane_Log", &Global::logFolder_, Rule::kFolder},
    {"Corvane_Label", &Global::labelFolder_, Rule::kFolder},
    {"Corvane_LabelConfig", &Global::labelConfigPath_, Rule::kFile},
    {"Corvane_TagPool", &Global::tagPoolPath_, Rule::kFile},
    {"CorvaneServer", &Global::serverFolder_, Rule::kFolder},
    {"CorvaneServer_Job", &Global::serverJobFolder_, Rule::kFolder},
    {"CorvaneServer_JobAlive", &Global::jobAlivePath_, Rule::kFile},
    {"CorvaneServer_Template", &Global::serverTemplateFolder_, Rule::kFolder},
    {"CorvaneServer_Work", &Global::serverWorkFolder_, Rule::kFolder},
    {"CorvaneServer_WebOutput", &Global::serverWebOutputFolder_, Rule::kFolder},
    {"CorvaneServer_Output", &Global::serverOutputFolder_, Rule::kFolder},
    {"CorvaneServer_WebSave", &Global::serverWebSaveFolder_, Rule::kFolder},
    {"CorvaneServer_Order", &Global::serverOrderFolder_, Rule::kFolder},
    {"CorvaneServer_Done", &Global::serverDoneFolder_, Rule::kFolder},
    {"InDesignRecoveryFolder", &Global::recoveryFolder_, Rule::kFolder},
    {"UrlPrefix", &Global::urlPrefix_, Rule::kText},
    {"UrlSuffix", &Global::urlSuffix_, Rule::kText},
    {"Corvane_Order", &Global::orderFolder_, Rule::kFolder},
    {"Corvane_Order_MakerIcon", &Global::orderMakerIconFolder_, Rule::kFolder},
    {"Corvane_Order_TemplateDownload", &Global::orderTemplateDownloadFolder_, Rule::kFolder},
    {"ProductRegistryUrl", &Global::productRegistryUrl_, Rule::kOptionalText},
    {"OrderServiceAPI", &Global::orderServiceAPI_, Rule::kOptionalText},
    {"GlobalCorvaneUrl", &Global::globalCorvaneUrl_, Rule::kText},
    {"GlobalDevCorvaneUrl", &Global::globalDevCorvaneUrl_, Rule::kText},
    {"UploadRequestAPI", &Global::uploadRequestAPI_, Rule::kText},
    {"Corvane_Calendar", &Global::calendarFolder_, Rule::kFolder},
    {"Corvane_CalendarTagPool", &Global::calendarTagPoolPath_, Rule::kFile},
};

Global& Global::Instance() {
    static Global instance;
    return instance;
}

// Assigns to the one instance instead of replacing it, so references from Instance() stay valid
// and see the defaults.
void Global::Reset() {
    Instance() = Global();
}

IDFile Global::GetConfigFile() {
    return IDFile(R"(C:\Corvane\config.pref)");
}

IDFile Global::GetSettingsFile() {
    return IDFile(R"(C:\Corvane\corvane_config.pref)");
}

Error Global::SettingError(std::string cause, const char* key) {
    return Error{.cause = std::move(cause), .place = key}.In(GetSettingsFile().SystemPath());
}

void Global::ReadConfiguration() {
    const std::string login = ReadConfigurationFile(GetConfigFile());
    // Without a login file nothing is changed. With a login but no settings file, only the login's
    // fields and keepLabelledGraphics are set.
    if (login.empty()) return;
    loginName_ = ReadValue(login.c_str(), "login");
    loggedIn = !loginName_.empty();
    keepLabelledGraphics = false;

    const std::string settings = ReadConfigurationFile(GetSettingsFile());
    if (settings.empty()) return;
    hasSettings_ = true;
    ReadSettings(settings.c_str());

    // Follows ReadSettings, which sets the pool's path. Clearing first keeps a second reading from
    // leaving entries of the first.
    tagPool_.clear();
    LoadTagPool(GetTagPoolFile(), tagPool_);
    // Must follow ReadSettings, which would otherwise overwrite the suffix with the file's value,
    // or with nothing if the key is missing.
    if (loginName_.Contains(deployment::kAccountMarker)) urlSuffix_ = deployment::kDomainSuffix;
    SetWorkspaceLinkFlags(false, false);
}

void Global::ReadSettings(const char* json) {
    // Walks the table in its order, so both base paths are in their fields before the first value
    // that needs them is expanded.
    for (const auto& [key, field, rule] : kSettings) {
        PMString value = ReadValue(json, key);
        if (rule != Rule::kAsWritten) {
            value = ExpandPath(value, rule == Rule::kFile ? PathKind::kFile : PathKind::kFolder);
        }
        if (rule == Rule::kFolder) EnsureFolder(value);
        // If both keys are missing, UrlPrefix becomes empty while ProductRegistryUrl keeps the
        // value it had.
        if (rule != Rule::kOptionalText || !value.empty()) this->*field = value;
    }
    uiFlags = ParseUIFlags(ReadValue(json, "UiFlags"));
}

// With a base path of "D:\Corvane\", the folder "$(CORVANE_BASEPATH)Logs" has its "$" at 0 and its
// ")" at 18. The name between them is replaced by the base path, "Logs" is added, and the result
// is "D:\Corvane\Logs\". Nothing is put between the two parts, so the base path has to bring its
// own backslash. An unknown name is kept as plain text.
PMString Global::ExpandPath(const PMString& value, PathKind kind) const {
    const int32_t dollar = value.IndexOf("$");
    const int32_t close = dollar == PMString::kNotFound ? dollar : value.IndexOf(")", dollar);
    // A value without "$" and ")" is returned untouched, even for a folder. A folder written out
    // in full therefore needs its own closing backslash, because WriteLog, for one, joins the file
    // name straight on.
    if (close == PMString::kNotFound) return value;

    PMString path = value.Substring(0, close).Substring(dollar + 2);
    if (path.EqualsIgnoringCase(kBasePathKey)) {
        path = basePath_;
    } else if (path.EqualsIgnoringCase(kServerBasePathKey)) {
        path = serverBasePath_;
    }
    path += value.Substring(close + 1);

    // A lone backslash would name the root of the file system.
    if (kind == PathKind::kFolder && !path.empty() && !path.Units().ends_with(u'\\')) path += "\\";
    return path;
}

void Global::EnsureFolder(const PMString& path) {
    // An empty path means that the folder is not configured, which is no error here;
    // CheckFolderNamed reports it where it matters.
    if (!path.empty()) FileUtils::CreateFolderIfNeeded(IDFile(path));
}

void Global::SetWorkspaceLinkFlags(bool checkLinks, bool findMissingLinks) {
    GetExecutionContextSession().GetWorkspace().SetLinkPreferences({checkLinks, findMissingLinks});
}

bool Global::IsDevelopmentAccount() const {
    // Both development markers contain kAccountMarker, so these accounts also get the default
    // domain suffix.
    return std::ranges::any_of(deployment::kDevelopmentAccountMarkers,
                               [this](const char* marker) { return loginName_.Contains(marker); });
}

// Tests only that the setting is not empty, not that the folder exists. `consequence` continues a
// sentence: "no order is kept" gives "names no folder, so no order is kept; set it to a
// folder...".
Status Global::CheckFolderNamed(std::string_view key, std::string_view consequence) const {
    // Compares texts, not pointers, because `key` is a string_view.
    const auto* setting = std::ranges::find(kSettings, key, &Setting::key);
    // An unknown key, or one that is not a folder's, is a mistake in the calling code. The end of
    // the table is ruled out before the row is read.
    Assert(setting != std::end(kSettings) && setting->rule == Rule::kFolder);
    if (!(this->*setting->field).empty()) return {};
    return SettingError(
        "names no folder, so " + std::string(consequence) + "; set it to a folder and start the host again",
        setting->key);
}

// Joins the two settings without a separator. With no site configured only the API's part is left,
// so CheckUploadSite belongs before any use.
PMString Global::GetUploadUrl() const {
    return (IsDevelopmentAccount() ? globalDevCorvaneUrl_ : globalCorvaneUrl_) + uploadRequestAPI_;
}

Status Global::CheckUploadSite() const {
    // Has to choose the site just as GetUploadUrl does, or the message would name the wrong key.
    const bool development = IsDevelopmentAccount();
    if (!(development ? globalDevCorvaneUrl_ : globalCorvaneUrl_).empty()) return {};
    // A missing key empties the setting: the settings file names the site, or nothing does.
    return SettingError(
        "names no site, so no proof is posted; set it to the site's address, such as "
        "\"http://www.shop.example\", and start the host again",
        development ? "GlobalDevCorvaneUrl" : "GlobalCorvaneUrl");
}

void Global::WriteLog(const char* text) const {
    const IDTime now = MakeCurrentIDTime();
    const std::string date = Format("%d-%02d-%02d", now.year, now.month, now.day);
    const std::string prefix = Format("[%s %02d:%02d:%02d] ", date.c_str(), now.hour, now.minute, now.second);

    // Repeated for each entry, so a log folder that was deleted in the meantime is made again.
    EnsureFolder(logFolder_);
    if (FileUtils::AppendToFile(IDFile(logFolder_ + date + ".log"), prefix + text + "\r\n")) return;

    // On a full disk a job would fail without a word. Not through Warn, whose listeners write to the log.
    const std::string_view entry = text;
    // Drops the line breaks at the end: for "abc\n\n" the last other character is at 2, so 3 are
    // kept. If there is none, npos + 1 wraps to 0 and the entry is empty.
    CurrentEnvironment().warn("not logged: " + std::string(entry.substr(0, entry.find_last_not_of('\n') + 1)));
}

}  // namespace corvane
