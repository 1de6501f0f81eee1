#include "api/ICorvaneServerModelFacade.h"
#include "support/PlugInTest.h"

namespace corvane {
namespace {

using namespace testing;
using Facade = ICorvaneServerModelFacade;

using FacadeSettings = support::PlugInTest;

TEST_F(FacadeSettings, EachAccessorGivesItsOwnKey) {
    const std::pair<const char*, PMString (Facade::*)()> accessors[] = {
        {"ProductRegistryUrl", &Facade::GetProductRegistryUrl},
        {"GlobalCorvaneUrl", &Facade::GetGlobalCorvaneUrl},
        {"GlobalDevCorvaneUrl", &Facade::GetGlobalDevCorvaneUrl},
        {"OrderServiceAPI", &Facade::GetOrderServiceAPI},
        {"Corvane", &Facade::GetCorvaneFolder},
        {"Corvane_Log", &Facade::GetLogFolder},
        {"Corvane_Label", &Facade::GetLabelFolder},
        {"Corvane_LabelConfig", &Facade::GetLabelConfigPath},
        {"CorvaneServer", &Facade::GetServerFolder},
        {"CorvaneServer_Job", &Facade::GetServerJobFolder},
        {"CorvaneServer_Template", &Facade::GetServerTemplateFolder},
        {"CorvaneServer_Work", &Facade::GetServerWorkFolder},
        {"CorvaneServer_Output", &Facade::GetServerOutputFolder},
        {"CorvaneServer_Order", &Facade::GetServerOrderFolder},
        {"CorvaneServer_Done", &Facade::GetServerDoneFolder},
        {"CorvaneServer_WebOutput", &Facade::GetServerWebOutputFolder},
        {"CorvaneServer_WebSave", &Facade::GetServerWebSaveFolder},
        {"Corvane_Calendar", &Facade::GetCalendarFolder},
        {"Corvane_Order", &Facade::GetOrderFolder},
        {"Corvane_Order_MakerIcon", &Facade::GetOrderMakerIconFolder},
        {"Corvane_Order_TemplateDownload", &Facade::GetOrderTemplateDownloadFolder},
    };
    support::Settings settings;
    for (const auto& [key, get] : accessors) settings[key] = std::string("of ") + key;
    Configure(settings);

    const auto facade = UtilsBoss::QueryUtils<Facade>();
    for (const auto& [key, get] : accessors) EXPECT_EQ((*facade.*get)(), settings[key]);
    IDFile tags, calendarTags;
    facade->GetTagPoolFile(tags);
    facade->GetCalendarTagPoolFile(calendarTags);
    EXPECT_EQ(tags, home_ / "Corvane/Label/tags.json");
    EXPECT_EQ(calendarTags, home_ / "Corvane/Calendar/tags.json");
}

TEST_F(FacadeSettings, WhatTheCallerHoldsIsAddedTo) {
    support::WriteFile(home_ / "Corvane/Label/tags.json",
                       R"({"tags": [{"db": "name", "label": "Name"}, {"db": "tel", "label": "Phone"}]})");
    Configure();
    const auto facade = UtilsBoss::QueryUtils<Facade>();

    std::map<PMString, PMString> pool{{"name", "mine"}};
    PMString prefix = "a ", suffix = "b", time = "at ";
    facade->GetTagPool(pool);
    facade->GetUrlPrefixAndSuffix(prefix, suffix);
    facade->AppendCurrentDateTime(time);
    EXPECT_THAT(pool, ElementsAre(Pair("name", "mine"), Pair("tel", "Phone")));
    EXPECT_EQ(prefix + suffix, "a http://b.shops.example");
    EXPECT_THAT(time.GetUTF8String(), MatchesRegex("at [-0-9]{10} [:0-9]{8}"));
}

TEST_F(FacadeSettings, OnlyAMissingLoginAlerts) {
    EXPECT_EQ(UtilsBoss::QueryUtils<Facade>()->CheckLoggedIn(), kFailure);
    Configure({}, "kim");
    EXPECT_EQ(UtilsBoss::QueryUtils<Facade>()->CheckLoggedIn(), kSuccess);
    EXPECT_EQ(UtilsBoss::QueryUtils<Facade>()->GetLoginName(), "kim");
    EXPECT_THAT(alerts_, ElementsAre(HasSubstr("log in")));
}

}  // namespace
}  // namespace corvane
