#pragma once

#include "api/Host.h"
#include "foundation/Deployment.h"
#include "foundation/TagPool.h"
#include "host/app/Feedback.h"

namespace corvane {

struct CorvaneLabelCSV;

/// What a running variable-data merge tells the PDF export provider.
struct MergeState {
    bool active = false;
    /// The template's, and so each record's.
    int32_t pageCount = 0;
    /// The labels that take the records' values.
    UIDList items;
    const std::vector<CorvaneLabelCSV>* records = nullptr;
};

/// The plug-in's settings, read once at start-up, and the little state that the jobs and the facades share.
class Global {
public:
    enum class PathKind { kFolder, kFile };

    static Global& Instance();
    /// Back to the defaults, as in a module that was just loaded.
    static void Reset();

    static IDFile GetConfigFile();
    static IDFile GetSettingsFile();
    /// What is wrong with a setting, or with the settings file when there is no key, in the file's name.
    static Error SettingError(std::string cause, const char* key = "");

    /// Reads the login file, then the settings file and the tag pool, and creates the configured folders. A missing or
    /// empty file ends the reading there.
    void ReadConfiguration();
    /// Replaces a path variable by its base path. Only a folder that had a variable gets a closing backslash.
    PMString ExpandPath(const PMString& value, PathKind kind) const;
    static void EnsureFolder(const PMString& path);
    static void SetWorkspaceLinkFlags(bool checkLinks, bool findMissingLinks);

    void SetShopSubdomain(const PMString& shop) { shopSubdomain_ = shop; }
    void BuildShopUrl() { shopBaseURL_ = urlPrefix_ + shopSubdomain_ + urlSuffix_; }
    bool IsDevelopmentAccount() const;
    /// Whether the settings file was there, and not empty, when the configuration was read.
    bool HasSettings() const { return hasSettings_; }
    /// Fails for a folder setting, by its key, that is missing or empty: it names no folder, and so `consequence`,
    /// until it is set and the host starts again.
    Status CheckFolderNamed(std::string_view key, std::string_view consequence) const;

    /// Where proofs are posted: the development site for a development login, else the public one.
    PMString GetUploadUrl() const;
    /// Why no proof can be posted: the setting that names the site is empty.
    Status CheckUploadSite() const;

    /// Appends one time-stamped entry to the day's log file. An entry that cannot be written is lost silently.
    void WriteLog(const char* text) const;

    PMString GetLoginName() const { return loginName_; }
    PMString GetBasePath() const { return basePath_; }
    PMString GetServerBasePath() const { return serverBasePath_; }

    PMString GetCorvaneFolder() const { return corvaneFolder_; }
    PMString GetLogFolder() const { return logFolder_; }
    PMString GetLabelFolder() const { return labelFolder_; }
    PMString GetLabelConfigPath() const { return labelConfigPath_; }
    PMString GetServerFolder() const { return serverFolder_; }
    PMString GetServerJobFolder() const { return serverJobFolder_; }
    PMString GetServerTemplateFolder() const { return serverTemplateFolder_; }
    PMString GetServerWorkFolder() const { return serverWorkFolder_; }
    PMString GetServerWebOutputFolder() const { return serverWebOutputFolder_; }
    PMString GetServerWebSaveFolder() const { return serverWebSaveFolder_; }
    PMString GetServerOrderFolder() const { return serverOrderFolder_; }
    PMString GetServerDoneFolder() const { return serverDoneFolder_; }
    PMString GetServerOutputFolder() const { return serverOutputFolder_; }
    PMString GetInDesignRecoveryFolder() const { return recoveryFolder_; }
    PMString GetCalendarFolder() const { return calendarFolder_; }
    PMString GetOrderFolder() const { return orderFolder_; }
    PMString GetOrderMakerIconFolder() const { return orderMakerIconFolder_; }
    PMString GetOrderTemplateDownloadFolder() const { return orderTemplateDownloadFolder_; }

    PMString GetUrlPrefix() const { return urlPrefix_; }
    PMString GetUrlSuffix() const { return urlSuffix_; }
    PMString GetProductRegistryUrl() const { return productRegistryUrl_; }
    PMString GetOrderServiceAPI() const { return orderServiceAPI_; }
    PMString GetGlobalCorvaneUrl() const { return globalCorvaneUrl_; }
    PMString GetGlobalDevCorvaneUrl() const { return globalDevCorvaneUrl_; }
    PMString GetUploadRequestAPI() const { return uploadRequestAPI_; }
    PMString GetShopBaseURL() const { return shopBaseURL_; }
    PMString GetShopSubdomain() const { return shopSubdomain_; }

    /// What encloses a label's name where it stands in running text.
    PMString GetLabelOpenMarker() const { return "<<"; }
    PMString GetLabelCloseMarker() const { return ">>"; }

    IDFile GetTagPoolFile() const { return IDFile(tagPoolPath_); }
    IDFile GetCalendarTagPoolFile() const { return IDFile(calendarTagPoolPath_); }
    IDFile GetJobAliveFile() const { return IDFile(jobAlivePath_); }
    TagPool GetTagPool() const { return tagPool_; }

    /// The idle tasks work only while somebody is logged in and polling is not paused.
    bool loggedIn = false;
    bool pollingPaused = false;
    /// Whether a template package keeps the pictures in its labelled frames.
    bool keepLabelledGraphics = true;
    /// For unattended work.
    UIFlags uiFlags = kSuppressUI;
    MergeState merge;

private:
    struct Setting;
    static const Setting kSettings[];

    void ReadSettings(const char* json);

    bool hasSettings_ = false;
    PMString loginName_;
    PMString basePath_;
    PMString serverBasePath_;

    PMString corvaneFolder_;
    PMString logFolder_;
    PMString labelFolder_;
    PMString labelConfigPath_;
    PMString serverFolder_;
    PMString serverJobFolder_;
    PMString serverTemplateFolder_;
    PMString serverWorkFolder_;
    PMString serverWebOutputFolder_;
    PMString serverWebSaveFolder_;
    PMString serverOrderFolder_;
    PMString serverDoneFolder_;
    PMString serverOutputFolder_;
    PMString recoveryFolder_;
    PMString calendarFolder_;
    PMString orderFolder_;
    PMString orderMakerIconFolder_;
    PMString orderTemplateDownloadFolder_;

    PMString urlPrefix_ = "http://";
    PMString urlSuffix_ = deployment::kDomainSuffix;
    PMString productRegistryUrl_ = deployment::kProductRegistryUrl;
    PMString orderServiceAPI_ = "/_Lib/zezazavove/ZDQMallB2BOrder.php";
    PMString globalCorvaneUrl_ = deployment::kPublicSiteUrl;
    PMString globalDevCorvaneUrl_ = deployment::kDevelopmentSiteUrl;
    PMString uploadRequestAPI_ = "/uploadPdf";
    PMString shopBaseURL_;
    PMString shopSubdomain_ = deployment::kDefaultShop;

    PMString tagPoolPath_;
    PMString calendarTagPoolPath_;
    PMString jobAlivePath_;
    TagPool tagPool_;
};

}  // namespace corvane
