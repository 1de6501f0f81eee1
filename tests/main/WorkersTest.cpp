#include <functional>
#include <string>
#include <vector>

#include "support/PlugInTest.h"
#include "support/PrintService.h"
#include "support/Process.h"
#include "support/Shop.h"

namespace {

using namespace host;
using namespace support;

/// Held to one CPU, the host finishes the pages on its own thread; with more, on others while it paints.
class Workers : public testing::Test {
protected:
    Workers() {
        service_.Answer("/uploadPdf", "ok");
        WriteConfiguration(home_.Folder(), {{"GlobalCorvaneUrl", service_.Url()}});
    }

    /// The uploaded PDF of a job of cards, printed by the host command that `held` makes of the plain one.
    std::string Print(const std::string& id, const std::function<CommandLine(const CommandLine&)>& held) {
        std::vector<Card> cards;
        for (int32_t index = 0; index < kCards; ++index) {
            const std::string number = std::to_string(index);
            cards.push_back({.name = "직원 " + number, .qr = "https://a.example/" + number});
        }
        shop_.Drop(Shop::kWebOut, id, CardJob(CardsJson(cards)));
        EXPECT_EQ(support::Run(held(HostCommand(home_.Folder(), {"--once"}))).exitCode, 0);
        return service_.Requests().back().Part("requestFile").content;
    }

    /// More pages than are finished at a time, so that the file is written while pages are still being finished.
    static constexpr int32_t kCards = 600;

    TemporaryFolder home_;
    Shop shop_{home_.Folder()};
    PrintService service_;
};

TEST_F(Workers, AJobPrintsTheSameBytesOnOneCPUAsOnAll) {
    const std::string onAll = Print("all", [](const CommandLine& command) { return command; });
    const std::string onOne = Print("one", OnOneCPU);
    EXPECT_GT(onAll.size(), 100'000U);
    EXPECT_TRUE(onOne == onAll) << onOne.size() << " bytes against " << onAll.size();
}

}  // namespace
