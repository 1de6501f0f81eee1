#pragma once

// A shop on the real executable: its home folder, a folder outside it, and a print service on loopback.

#include <csignal>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "main/FaultyDisk.h"
#include "support/Pdf.h"
#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Shop.h"

namespace support {

const Pixel kRed{255, 0, 0};
const Pixel kGreen{0, 255, 0};
const Pixel kBlue{0, 0, 255};
/// Outside the home folder. Its previews are half as wide.
constexpr int32_t kLargeSide = 1024;

/// Every entry below the folder by its path: a file's bytes, where a link leads, or "folder".
inline std::map<std::string, std::string> Contents(const host::IDFile& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder.SystemPath())) {
        std::string& content = contents[entry.path().lexically_relative(folder.SystemPath())];
        if (entry.is_symlink()) {
            content = "-> " + fs::read_symlink(entry.path()).string();
        } else {
            content = entry.is_directory() ? "folder" : ReadFile(host::IDFile::FromSystemPath(entry.path()));
        }
    }
    return contents;
}

/// The middle of a square of 5 mm in the card's top right corner, on the sheet, counted from 0.
inline host::PMPoint Square(int32_t index) {
    return {host::FromMillimetres(3 + 42.5 + 7 * index), host::FromMillimetres(3 + 4.5)};
}

/// The example card with a graphic in each square: `link` is a path or the UID of one of `links`.
inline std::string CardShowing(const std::vector<nlohmann::json>& graphics, const nlohmann::json& links = {},
                               const nlohmann::json& pictures = {}) {
    nlohmann::json card = nlohmann::json::parse(Example("card/card.indd"));
    for (size_t index = 0; index < graphics.size(); ++index) {
        const size_t left = 40 + 7 * index;
        const nlohmann::json bounds = {std::to_string(left) + "mm", "2mm", std::to_string(left + 5) + "mm", "7mm"};
        card["spreads"][0]["items"].push_back({{"bounds", bounds}, {"graphic", graphics[index]}});
    }
    if (!links.is_null()) card["links"] = links;
    if (!pictures.is_null()) card["pictures"] = pictures;
    return card.dump(2);
}

inline std::string SolidPng(const Pixel& color, int32_t side = 16) {
    return Png(SolidBitmap(color, side, side));
}

class ShopTest : public testing::Test {
protected:
    ShopTest() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
        WriteFile(outside_ / "red.png", SolidPng(kRed, kLargeSide));
        WriteFile(outside_ / "previewed.png", SolidPng(kRed, kLargeSide));
        WriteFile(outside_ / "card.indd", Example("card/card.indd"));
        WriteFile(outside_ / "job.txt", Card{.photo = "red.png"}.Json());
        WriteFile(outside_ / "ticket.txt", "shop\n");
    }

    void RunHost() { EXPECT_EQ(support::Run(HostCommand(home_.Folder(), {"--once"})).exitCode, 0); }
    /// At the first write into the folder.
    void RunHostUntilKilled(const std::string& folder) {
        host::FileUtils::CreateFolderIfNeeded(shop_ / folder);
        EXPECT_EQ(
            support::Run(OnFaultyDisk(HostCommand(home_.Folder(), {"--once"}), "kill", 1, shop_ / folder)).exitCode,
            128 + SIGKILL);
    }

    /// A link in the shop's folders.
    void Link(const std::string& path, const host::IDFile& target) const {
        std::filesystem::create_directories((shop_ / path).Parent().SystemPath());
        std::filesystem::create_symlink(target.SystemPath(), (shop_ / path).SystemPath());
    }

    /// The job's lines, whatever they hold.
    std::vector<std::string> ErrorsOf(const std::string& id) const {
        std::vector<std::string> errors = shop_.Errors();
        std::erase_if(errors, [&](const std::string& line) { return !line.starts_with("[ERROR] JOBID:" + id + " "); });
        return errors;
    }

    /// One record with a green photo of its own, which must print as it should.
    void ExpectANewJobRight(const std::string& id = "next") {
        shop_.Drop(Shop::kWebSave, id, CardJob(Card{.photo = "own.png"}.Json(), {{"own.png", SolidPng(kGreen)}}));
        RunHost();
        EXPECT_THAT(ErrorsOf(id), testing::IsEmpty());
        EXPECT_THAT(Pdf(shop_ / ("Order/" + id + ".pdf")).Render().At(kMiddleOfPhoto), IsColor(kGreen, 8));
    }

    TemporaryFolder home_;
    TemporaryFolder outside_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

}  // namespace support
