#include "support/Shop.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>

#include "foundation/Helpers.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/Process.h"

namespace support {

std::string Example(const std::string& path) {
    return ReadFile(host::IDFile::FromSystemPath(SOURCE_FOLDER "/examples/" + path));
}

std::string Card::Json() const {
    return corvane::Format(R"({"Document": "%s", "Color": "%s", "Pages": [{"Page_Self": 10, "Items": [
        {"TextFrame_Self": 20, "Label": "Name", "Value": "%s"},
        {"Rectangle_Self": 25, "Label": "Photo", "Value": "%s", "ImageGeometry": "%s"},
        {"Rectangle_Self": 26, "Label": "QR", "Value": "%s"}]}]})",
                           document.c_str(), color.c_str(), name.c_str(), photo.c_str(), imageGeometry.c_str(),
                           qr.c_str());
}

std::string CardsJson(const std::vector<Card>& cards) {
    std::string records;
    for (const Card& card : cards) records += (records.empty() ? "" : ",\n") + card.Json();
    return '[' + records + ']';
}

JobFiles CardJob(const std::string& json, JobFiles changes) {
    changes.insert(
        {{"job.txt", json}, {"card.indd", Example("card/card.indd")}, {"photo.jpg", Example("card/photo.jpg")}});
    return changes;
}

namespace {

/// The job file of the records, after a change to each.
JobFiles WithCards(
    std::vector<Card> cards, JobFiles files, void (*change)(Card&) = [](Card&) {}) {
    std::ranges::for_each(cards, change);
    files["job.txt"] = cards.size() == 1 ? cards.front().Json() : CardsJson(cards);
    return files;
}

JobFiles Halved(JobFiles files, const std::string& name) {
    files.at(name).resize(files.at(name).size() / 2);
    return files;
}

}  // namespace

const std::vector<Flaw> kFlaws = {
    {"no job file", false, [](std::vector<Card>, JobFiles) { return JobFiles(); }},
    {"no valid JSON", false,
     [](std::vector<Card> cards, JobFiles files) { return Halved(WithCards(cards, files), "job.txt"); }},
    {"document open failed", false,
     [](std::vector<Card> cards, JobFiles files) { return Halved(WithCards(cards, files), cards.front().document); }},
    {"could not be placed", true,
     [](std::vector<Card> cards, JobFiles files) { return Halved(WithCards(cards, files), cards.front().photo); }},
    {"has no template", false,
     [](std::vector<Card> cards, JobFiles files) {
         return WithCards(cards, files, [](Card& card) { card.document = "../card.indd"; });
     }},
    {"has no picture", true,
     [](std::vector<Card> cards, JobFiles files) {
         return WithCards(cards, files, [](Card& card) { card.photo = "gone.png"; });
     }},
    {"lacks a character", true,
     [](std::vector<Card> cards, JobFiles files) {
         return WithCards(cards, files, [](Card& card) { card.name += "😀"; });
     }},
    {"overset", true,
     [](std::vector<Card> cards, JobFiles files) {
         return WithCards(cards, files, [](Card& card) { card.name += "<br>b<br>c"; });
     }},
    {"is cut at", true,
     [](std::vector<Card> cards, JobFiles files) {
         return WithCards(cards, files, [](Card& card) { card.qr.append(100, 'q'); });
     }},
};

void ExpectCards(const host::IDFile& pdf, const std::vector<Card>& cards, const std::vector<Pixel>& photos, Look look) {
    std::vector<std::string> pages;
    std::istringstream text(OutputOf({"pdftotext", "-raw", pdf.SystemPath(), "-"}));
    for (std::string page; std::getline(text, page, '\f');) pages.push_back(page);
    ASSERT_EQ(pages.size(), cards.size());
    for (size_t page = 0; page < cards.size(); ++page) EXPECT_THAT(pages[page], testing::HasSubstr(cards[page].name));
    if (look == Look::kText) return;

    const Pdf document(pdf);
    for (size_t page = 0; page < cards.size(); ++page) {
        const auto number = static_cast<int32_t>(page);
        EXPECT_THAT(document.QRCodes(number), testing::ElementsAre(cards[page].qr)) << "page " << page;
        EXPECT_THAT(document.Render(number).At(kMiddleOfPhoto), IsColor(photos[page], 8)) << "page " << page;
    }
}

void Shop::Drop(const std::string& inbox, const std::string& id, const JobFiles& files,
                const std::string& ticket) const {
    const host::IDFile folder = *this / (inbox + '/' + id);
    host::FileUtils::CreateFolderIfNeeded(folder);
    for (const auto& [name, bytes] : files) WriteFile(folder.Child(name), bytes);
    WriteFile(*this / (inbox + '/' + id + ".txt"), ticket);
}

std::vector<std::string> Shop::List(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator((*this / folder).SystemPath())) {
        names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> Shop::Log() const {
    static const std::regex kElapsedTime(R"(\d+ ms)");
    std::vector<std::string> lines;
    std::istringstream log(WithoutTimeStamps(ReadLog(home_)));
    for (std::string line; std::getline(log, line);) {
        if (line.ends_with('\r')) line.pop_back();
        line = std::regex_replace(line, kElapsedTime, "N ms");
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Shop::Errors() const {
    std::vector<std::string> lines = Log();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[ERROR]"); });
    return lines;
}

}  // namespace support
