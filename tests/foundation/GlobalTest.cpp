/*
 * Checks how the global state follows from the configuration and settings files, the login name
 * and the tag pool file. Tests either call Configure with a few entries, or write the files
 * themselves and call Restart, before they read the results. Expected paths are partly in Windows
 * form and partly below the temporary home folder, where drive D is the folder "D".
 */
#include "foundation/Global.h"
#include "support/PlugInTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Pair;

class Configuration : public PlugInTest {
protected:
    // A reference to the single instance stays usable after Configure and Restart, so the tests
    // read new values through it.
    Global& global_ = Global::Instance();
};

TEST_F(Configuration, ExpandsPathVariables) {
    // A value with a variable gets a closing backslash unless it has one, and text before the
    // variable, like the "x", is dropped. An unknown variable leaves its bare name. Values without
    // a variable stay as they are, up to the length limit: 98 letters and a three-byte character
    // make 101 bytes, and the character is dropped whole instead of being split.
    const std::pair<std::string, std::string> cases[] = {
        {R"($(CORVANESERVER_BASEPATH)\Jobs)", R"(C:\Server\Jobs\)"},
        {R"(x$(corvane_basepath)\\)", R"(C:\Corvane\\)"},
        {"$(UNKNOWN)Jobs", R"(UNKNOWNJobs\)"},
        {R"(D:\Other)", R"(D:\Other)"},
        {R"(D:\Jobs (old)\$5)", R"(D:\Jobs (old)\$5)"},
        {"$)", ""},
        {std::string(98, 'a') + "가", std::string(98, 'a')},
    };
    for (const auto& [value, expanded] : cases) {
        Configure({{"CorvaneServer_Work", value}});
        EXPECT_EQ(global_.GetServerWorkFolder(), expanded);
    }
    // Reading a work folder also creates it on disk.
    EXPECT_TRUE(FileUtils::IsDirectory(home_ / "D/Other"));
    EXPECT_EQ(global_.GetLabelConfigPath(), R"(C:\Corvane\Label\labels.json)");
    EXPECT_EQ(global_.GetJobAliveFile(), home_ / "Server/Job/alive.txt");
    EXPECT_EQ(global_.GetCalendarTagPoolFile(), home_ / "Corvane/Calendar/tags.json");
}

TEST_F(Configuration, ReadsAsFarAsItsFilesGo) {
    // Settings alone have no effect: without the configuration file the log folder they name is
    // not created.
    WriteFile(Global::GetSettingsFile(), R"({"Corvane_Log": "C:\Made"})");
    Restart();
    EXPECT_TRUE(!global_.loggedIn && global_.keepLabelledGraphics);
    EXPECT_FALSE(FileUtils::IsDirectory(home_ / "Made"));

    // The configuration file now exists, so the settings written earlier are read and their log
    // folder appears. An empty login still counts as not logged in.
    WriteFile(Global::GetConfigFile(), R"({"login": ""})");
    Restart();
    EXPECT_TRUE(!global_.loggedIn && !global_.keepLabelledGraphics);
    EXPECT_TRUE(FileUtils::IsDirectory(home_ / "Made"));
    EXPECT_EQ(global_.GetUrlPrefix(), "");
    EXPECT_EQ(global_.GetProductRegistryUrl(), deployment::kProductRegistryUrl);
    EXPECT_EQ(global_.uiFlags, kMinimalUI);

    WriteFile(Global::GetConfigFile(), R"({"login": "인쇄소"})");
    WriteFile(Global::GetSettingsFile(), "");
    Restart();
    EXPECT_TRUE(global_.loggedIn);
    EXPECT_EQ(global_.GetLoginName(), "인쇄소");
    EXPECT_EQ(global_.GetUrlPrefix(), "http://");
    EXPECT_EQ(global_.uiFlags, kSuppressUI);
}

TEST_F(Configuration, ReadsTheUILevelInAnyCase) {
    // "Full" is not the name of a level, so it ends at kMinimalUI.
    for (const auto& [text, level] :
         {std::pair("kfullui", kFullUI), {"KSUPPRESSUI", kSuppressUI}, {"Full", kMinimalUI}}) {
        Configure({{"UiFlags", text}});
        EXPECT_EQ(global_.uiFlags, level) << text;
    }
}

TEST_F(Configuration, TreatsMarkedAccountsAsTheServicesOwn) {
    // The mark "crvn" is recognised at the start of a login as well as inside it and changes the
    // host of the shop. The third login counts as a development account too.
    const struct {
        const char* login;
        const char* shopUrl;
        bool development;
    } cases[] = {
        {"printer", "http://cards.shops.example", false},
        {"my-crvn-1", "http://cards.corvane.example", false},
        {"crvndev2", "http://cards.corvane.example", true},
    };
    for (const auto& [login, shopUrl, development] : cases) {
        Configure({}, login);
        // The subdomain has to be set before the URL is built from it.
        global_.SetShopSubdomain("cards");
        global_.BuildShopUrl();
        EXPECT_EQ(global_.GetShopBaseURL(), shopUrl);
        EXPECT_EQ(global_.IsDevelopmentAccount(), development) << login;
    }
}

TEST_F(Configuration, LoadsTheTagPool) {
    // The first label for a name wins, an entry without a label gets an empty one, and the number
    // is skipped. The loaded pool starts with an empty pair.
    const IDFile file = WriteFile(home_ / "Corvane/Label/tags.json", R"({"tags": [
        {"db": "name", "label": "이름"}, {"db": "name", "label": "again"}, {"db": "phone"}, 5]})");
    Configure();
    EXPECT_THAT(global_.GetTagPool(), ElementsAre(Pair("", ""), Pair("name", "이름"), Pair("phone", "")));

    // An empty list is valid, but "tags" must be a list inside an object. The pool stays empty in
    // these four cases.
    for (const auto& [text, result] :
         {std::pair(R"({"tags": []})", kSuccess), {R"({"tags": {}})", kFailure}, {"[]", kFailure}, {"", kFailure}}) {
        TagPool pool;
        EXPECT_EQ(LoadTagPool(WriteFile(file, text), pool), result) << text;
        EXPECT_TRUE(pool.empty());
    }
}

}  // namespace
}  // namespace corvane
