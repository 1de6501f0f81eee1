/*
 * Writes the settings of a made-up shop, runs the plug-in in a fresh session against them and
 * reads back its logs. Configure writes both files and then restarts, so that the new session
 * finds them in place. The plug-in's state is global and outlives a session, so both the
 * constructor and Restart reset it before a session starts. Both also drop the warnings of the
 * start-up.
 */
#include "support/PlugInTest.h"

#include <regex>
#include <sstream>

#include "foundation/Global.h"

namespace support {
namespace {

using namespace host;

Settings StandardShop() {
    return {
        {"CORVANE_BASEPATH", R"(C:\Corvane)"},
        {"CORVANESERVER_BASEPATH", R"(C:\Server)"},
        {"Corvane", "$(CORVANE_BASEPATH)"},
        {"Corvane_Log", R"($(CORVANE_BASEPATH)\Log)"},
        {"Corvane_Label", R"($(CORVANE_BASEPATH)\Label)"},
        {"Corvane_LabelConfig", R"($(CORVANE_BASEPATH)\Label\labels.json)"},
        {"Corvane_TagPool", R"($(CORVANE_BASEPATH)\Label\tags.json)"},
        {"Corvane_Calendar", R"($(CORVANE_BASEPATH)\Calendar)"},
        {"Corvane_CalendarTagPool", R"($(CORVANE_BASEPATH)\Calendar\tags.json)"},
        {"Corvane_Order", R"($(CORVANE_BASEPATH)\Order)"},
        {"Corvane_Order_MakerIcon", R"($(CORVANE_BASEPATH)\Order\MakerIcon)"},
        {"Corvane_Order_TemplateDownload", R"($(CORVANE_BASEPATH)\Order\TemplateDownload)"},
        {"InDesignRecoveryFolder", R"($(CORVANE_BASEPATH)\Recovery)"},
        {"CorvaneServer", "$(CORVANESERVER_BASEPATH)"},
        {"CorvaneServer_Job", R"($(CORVANESERVER_BASEPATH)\Job)"},
        {"CorvaneServer_JobAlive", R"($(CORVANESERVER_BASEPATH)\Job\alive.txt)"},
        {"CorvaneServer_Template", R"($(CORVANESERVER_BASEPATH)\Template)"},
        {"CorvaneServer_Work", R"($(CORVANESERVER_BASEPATH)\Work)"},
        {"CorvaneServer_WebOutput", R"($(CORVANESERVER_BASEPATH)\WebOutput)"},
        {"CorvaneServer_WebSave", R"($(CORVANESERVER_BASEPATH)\WebSave)"},
        {"CorvaneServer_Output", R"($(CORVANESERVER_BASEPATH)\Output)"},
        {"CorvaneServer_Order", R"($(CORVANESERVER_BASEPATH)\Order)"},
        {"CorvaneServer_Done", R"($(CORVANESERVER_BASEPATH)\Done)"},
        {"UrlPrefix", "http://"},
        {"UrlSuffix", ".shops.example"},
        // Nothing answers there: a test that uploads names its own print service.
        {"GlobalCorvaneUrl", "http://127.0.0.1:1"},
        {"UploadRequestAPI", "/uploadPdf"},
        {"UiFlags", "kSuppressUI"},
    };
}

/// Not a JSON library's work: the plug-in takes backslashes as they are written.
std::string FormatSettings(const Settings& settings) {
    std::string members;
    for (const auto& [key, value] : settings) {
        // The comma goes before each member but the first, so none trails. Nothing is escaped: a
        // quote in a value would end its string early.
        members.append(members.empty() ? "\n  \"" : ",\n  \"").append(key).append("\": \"").append(value).append("\"");
    }
    return '{' + members + "\n}\n";
}

// Runs while the base class's argument is being made, so the reset comes before the session. The
// plug-in goes ahead of the others in the list.
std::vector<IPlugIn*> WithFreshPlugIn(std::vector<IPlugIn*> others) {
    corvane::Global::Reset();
    others.insert(others.begin(), GetPlugIn());
    return others;
}

}  // namespace

void WriteConfiguration(const IDFile& home, const Settings& changes, const std::string& login) {
    Settings settings = changes;
    // `merge` takes over only the keys that `settings` lacks, so a changed value wins over the
    // standard one.
    settings.merge(StandardShop());
    WriteFile(home.Child("Corvane/config.pref"), FormatSettings({{"login", login}}));
    WriteFile(home.Child("Corvane/corvane_config.pref"), FormatSettings(settings));
}

std::string ReadLog(const IDFile& home) {
    const IDFile configured = home.Child("Corvane/Log");
    std::string log;
    for (const IDFile& file : FileUtils::ListFiles(FileUtils::IsDirectory(configured) ? configured : home)) {
        if (FileUtils::GetExtension(file) == "log") log += ReadFile(file);
    }
    return log;
}

std::string WithoutTimeStamps(const std::string& log) {
    static const std::regex kTimeStamp(R"(^\[[-0-9 :]+\] )");
    std::string text;
    std::istringstream lines(log);
    // Turns "[12:30:05] Saved" into "Saved"; a line without a stamp stays as it is, and the last
    // gets a '\n' even if it had none.
    for (std::string line; std::getline(lines, line);) text += std::regex_replace(line, kTimeStamp, "") + '\n';
    return text;
}

// What the start-up tells of a shop that a test leaves unconfigured, such as its missing site, is none of the test's
// findings.
PlugInTest::PlugInTest(const std::vector<IPlugIn*>& others) : HostTest(WithFreshPlugIn(others)) {
    warnings_.clear();
}

void PlugInTest::Restart() {
    // The old session must end before the reset, or it would go on with the plug-in's state gone.
    session_.reset();
    corvane::Global::Reset();
    const size_t before = warnings_.size();
    HostTest::Restart();
    // With 2 warnings before and 5 after, the 3 of the start-up go and the test's own 2 stay.
    warnings_.resize(before);
}

void PlugInTest::Configure(const Settings& changes, const std::string& login) {
    WriteConfiguration(home_.Folder(), changes, login);
    Restart();
}

}  // namespace support
