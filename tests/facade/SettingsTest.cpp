/*
 * Checks the settings as the server facade hands them to its callers, against the configuration
 * they come from. The first test gives every key a value of its own and compares the getters of
 * Global and of the facade with it. The others cover calls that add to what the caller passes in,
 * and the login check with its alert. Configure has to come before the reads, since it is what
 * puts the values in place.
 */
#include "api/ICorvaneServerModelFacade.h"
#include "foundation/Global.h"
#include "support/PlugInTest.h"

namespace corvane {
namespace {

using namespace testing;
using Facade = ICorvaneServerModelFacade;

using FacadeSettings = support::PlugInTest;

TEST_F(FacadeSettings, EachSettingHasItsOwnKeyInTheConfigurationAndTheFacade) {
    // Pairs a key with the member functions that read it, so a new setting needs one row and no
    // further code.
    const struct {
        const char* key;
        PMString (Global::*configured)() const;
        /// Null for a setting that the facade does not give.
        PMString (Facade::*given)();
    } settings[] = {
        {"CORVANE_BASEPATH", &Global::GetBasePath, nullptr},
        {"CORVANESERVER_BASEPATH", &Global::GetServerBasePath, nullptr},
        {"Corvane", &Global::GetCorvaneFolder, &Facade::GetCorvaneFolder},
        {"Corvane_Log", &Global::GetLogFolder, &Facade::GetLogFolder},
        {"Corvane_Label", &Global::GetLabelFolder, &Facade::GetLabelFolder},
        {"Corvane_LabelConfig", &Global::GetLabelConfigPath, &Facade::GetLabelConfigPath},
        {"Corvane_Order", &Global::GetOrderFolder, &Facade::GetOrderFolder},
        {"Corvane_Order_MakerIcon", &Global::GetOrderMakerIconFolder, &Facade::GetOrderMakerIconFolder},
        {"Corvane_Order_TemplateDownload", &Global::GetOrderTemplateDownloadFolder,
         &Facade::GetOrderTemplateDownloadFolder},
        {"Corvane_Calendar", &Global::GetCalendarFolder, &Facade::GetCalendarFolder},
        {"CorvaneServer", &Global::GetServerFolder, &Facade::GetServerFolder},
        {"CorvaneServer_Job", &Global::GetServerJobFolder, &Facade::GetServerJobFolder},
        {"CorvaneServer_Template", &Global::GetServerTemplateFolder, &Facade::GetServerTemplateFolder},
        {"CorvaneServer_Work", &Global::GetServerWorkFolder, &Facade::GetServerWorkFolder},
        {"CorvaneServer_WebOutput", &Global::GetServerWebOutputFolder, &Facade::GetServerWebOutputFolder},
        {"CorvaneServer_Output", &Global::GetServerOutputFolder, &Facade::GetServerOutputFolder},
        {"CorvaneServer_WebSave", &Global::GetServerWebSaveFolder, &Facade::GetServerWebSaveFolder},
        {"CorvaneServer_Order", &Global::GetServerOrderFolder, &Facade::GetServerOrderFolder},
        {"CorvaneServer_Done", &Global::GetServerDoneFolder, &Facade::GetServerDoneFolder},
        {"ProductRegistryUrl", &Global::GetProductRegistryUrl, &Facade::GetProductRegistryUrl},
        {"OrderServiceAPI", &Global::GetOrderServiceAPI, &Facade::GetOrderServiceAPI},
        {"GlobalCorvaneUrl", &Global::GetGlobalCorvaneUrl, &Facade::GetGlobalCorvaneUrl},
        {"GlobalDevCorvaneUrl", &Global::GetGlobalDevCorvaneUrl, &Facade::GetGlobalDevCorvaneUrl},
        {"UploadRequestAPI", &Global::GetUploadRequestAPI, nullptr},
    };
    support::Settings values;
    // The value names its key, as in "of Corvane_Log", so a getter that reads a neighbour's key
    // returns a visibly wrong text.
    for (const auto& setting : settings) values[setting.key] = std::string("of ") + setting.key;
    Configure(values);

    const auto facade = UtilsBoss::QueryUtils<Facade>();
    for (const auto& [key, configured, given] : settings) {
        EXPECT_EQ((Global::Instance().*configured)(), values[key]);
        // The base paths and UploadRequestAPI have no getter in the facade, and calling through a
        // null member pointer would be undefined.
        if (given) {
            EXPECT_EQ((*facade.*given)(), values[key]);
        }
    }
    IDFile tags, calendarTags;
    facade->GetTagPoolFile(tags);
    facade->GetCalendarTagPoolFile(calendarTags);
    // Both tag files follow from CORVANE_BASEPATH, even though Corvane_Label and Corvane_Calendar
    // are set to other folders here.
    EXPECT_EQ(tags, home_ / "of CORVANE_BASEPATH/Label/tags.json");
    EXPECT_EQ(calendarTags, home_ / "of CORVANE_BASEPATH/Calendar/tags.json");
}

TEST_F(FacadeSettings, WhatTheCallerHoldsIsAddedTo) {
    // The file offers "name" as well, which the caller's map already holds, and "tel", which it
    // does not.
    support::WriteFile(home_ / "Corvane/Label/tags.json",
                       R"({"tags": [{"db": "name", "label": "Name"}, {"db": "tel", "label": "Phone"}]})");
    Configure();
    const auto facade = UtilsBoss::QueryUtils<Facade>();

    std::map<PMString, PMString> pool{{"name", "mine"}};
    // None of the three starts empty, so a call that assigned instead of appending would lose the
    // caller's part.
    PMString prefix = "a ", suffix = "b", time = "at ";
    facade->GetTagPool(pool);
    facade->GetUrlPrefixAndSuffix(prefix, suffix);
    facade->AppendCurrentDateTime(time);
    // The caller's "mine" wins over the file's "Name" for the same key, and only the missing "tel"
    // is added.
    EXPECT_THAT(pool, ElementsAre(Pair("name", "mine"), Pair("tel", "Phone")));
    // The caller's "a " stays in front of the prefix and "b" in front of the suffix, which shows
    // where the two parts divide.
    EXPECT_EQ(prefix + suffix, "a http://b.shops.example");
    // Only the shape can be checked, as the clock runs: ten characters of date, a space and eight
    // of time after the caller's "at ".
    EXPECT_THAT(time.GetUTF8String(), MatchesRegex("at [-0-9]{10} [:0-9]{8}"));
}

TEST_F(FacadeSettings, OnlyAMissingLoginAlerts) {
    // Called before Configure, so there is no login yet. This is the one call that may alert.
    EXPECT_EQ(UtilsBoss::QueryUtils<Facade>()->CheckLoggedIn(), kFailure);
    Configure({}, "kim");
    EXPECT_EQ(UtilsBoss::QueryUtils<Facade>()->CheckLoggedIn(), kSuccess);
    EXPECT_EQ(UtilsBoss::QueryUtils<Facade>()->GetLoginName(), "kim");
    // Exactly one alert after two checks means that the successful one stayed silent.
    EXPECT_THAT(alerts_, ElementsAre(HasSubstr("log in")));
}

}  // namespace
}  // namespace corvane
