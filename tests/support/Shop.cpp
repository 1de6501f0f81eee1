/*
 * Builds the files of a card job, drops them into a shop's folders and reads back what the shop
 * left there. Card and CardsJson make the job text, CardJob adds the example files, and Drop
 * writes them all to disk. List, Log and Errors return sorted or normalised text that a test can
 * compare exactly.
 */
#include "support/Shop.h"

#include <filesystem>
#include <regex>
#include <sstream>

#include "foundation/Helpers.h"
#include "support/PlugInTest.h"

namespace support {

std::string Example(const std::string& path) {
    return ReadFile(host::IDFile::FromSystemPath(SOURCE_FOLDER "/examples/" + path));
}

std::string Card::Json() const {
    // The arguments fill the placeholders by position, an order that differs from that of Card's
    // members.
    return corvane::Format(R"({"Document": "%s", "Color": "%s", "Pages": [{"Page_Self": 10, "Items": [
        {"TextFrame_Self": 20, "Label": "Name", "Value": "%s"},
        {"Rectangle_Self": 25, "Label": "Photo", "Value": "%s", "ImageGeometry": "%s"},
        {"Rectangle_Self": 26, "Label": "QR", "Value": "%s"}]}]})",
                           document.c_str(), color.c_str(), name.c_str(), photo.c_str(), imageGeometry.c_str(),
                           qr.c_str());
}

std::string CardsJson(const std::vector<Card>& cards) {
    std::string records;
    // Only later records get a separator, and no cards at all give "[]".
    for (const Card& card : cards) records += (records.empty() ? "" : ",\n") + card.Json();
    return '[' + records + ']';
}

JobFiles CardJob(const std::string& json, JobFiles changes) {
    // insert leaves existing keys alone, so an entry in `changes` wins over the default of the
    // same name.
    changes.insert(
        {{"job.txt", json}, {"card.indd", Example("card/card.indd")}, {"photo.jpg", Example("card/photo.jpg")}});
    return changes;
}

void Shop::Drop(const std::string& inbox, const std::string& id, const JobFiles& files,
                const std::string& ticket) const {
    const host::IDFile folder = *this / (inbox + '/' + id);
    host::FileUtils::CreateFolderIfNeeded(folder);
    for (const auto& [name, bytes] : files) WriteFile(folder.Child(name), bytes);
    // Written last, so that whoever reacts to the ticket finds the folder complete. For inbox "A"
    // and ID "7" it is A/7.txt, beside the folder A/7.
    WriteFile(*this / (inbox + '/' + id + ".txt"), ticket);
}

std::vector<std::string> Shop::List(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator((*this / folder).SystemPath())) {
        names.push_back(entry.path().filename());
    }
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Shop::Log() const {
    static const std::regex kElapsedTime(R"(\d+ ms)");
    // Letters do not match inside the brackets, so a level such as "[ERROR]" survives: "[12:30:05]
    // [ERROR] 37 ms\r" becomes "[ERROR] N ms".
    static const std::regex kStampOrEnd(R"(^\[[-0-9 :]+\] |\r$)");
    std::vector<std::string> lines;
    std::istringstream log(ReadLog(home_));
    for (std::string line; std::getline(log, line);) {
        line = std::regex_replace(std::regex_replace(line, kStampOrEnd, ""), kElapsedTime, "N ms");
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Shop::Errors() const {
    std::vector<std::string> lines = Log();
    // Works only because Log has already removed the stamp in front of the level.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[ERROR]"); });
    return lines;
}

}  // namespace support
