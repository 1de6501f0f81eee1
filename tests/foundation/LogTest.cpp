#include <ctime>
#include <stdexcept>

#include "foundation/Guard.h"
#include "foundation/Helpers.h"
#include "foundation/Log.h"
#include "support/PlugInTest.h"

namespace corvane {
namespace {

using namespace support;
using testing::EndsWith;
using testing::HasSubstr;

class DailyLog : public PlugInTest {
protected:
    DailyLog() { Configure(); }

    /// To 09:05:07 local time on that day of March 2026.
    static void SetClock(int day) {
        std::tm moment{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = day, .tm_mon = 2, .tm_year = 126};
        moment.tm_isdst = -1;
        CurrentEnvironment().clock = [now = std::mktime(&moment)] { return now; };
    }
};

TEST_F(DailyLog, AppendsStampedEntriesToTheDaysFile) {
    SetClock(5);
    Log("[WEB_SAVE] %s start\n", "명함");
    Log("%d%%", 100);
    SetClock(6);
    Log("next day");

    EXPECT_EQ(ReadFile(home_ / "Corvane/Log/2026-03-05.log"),
              "[2026-03-05 09:05:07] [WEB_SAVE] 명함 start\n\r\n[2026-03-05 09:05:07] 100%\r\n");
    EXPECT_EQ(ReadFile(home_ / "Corvane/Log/2026-03-06.log"), "[2026-03-06 09:05:07] next day\r\n");
    EXPECT_EQ(GetDateTimeString(), "2026-03-06 09:05:07");
    EXPECT_EQ(GetCompactTimestamp(), "20260306090507");
}

TEST_F(DailyLog, CutsALongEntryBetweenCharacters) {
    const std::string start(2045, 'x');
    Log("%s가나", start.c_str());
    EXPECT_THAT(ReadLog(), EndsWith("] " + start + "\r\n"));
}

TEST_F(DailyLog, WritesControlCharactersAndWhatIsNoUTF8Escaped) {
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"a\nb\tc", "a\\x0Ab\\x09c"},
        {"김\x7F", "김\\x7F"},
        {"\xFF\xEA\xB9", "\\xFF\\xEA\\xB9"},
        // An overlong slash, and a surrogate: well-formed in their shape only.
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
    };
    for (const auto& [text, written] : kCases) {
        Log("%s\n", text);
        EXPECT_THAT(ReadLog(), EndsWith(std::string("] ") + written + "\n\r\n")) << written;
    }
}

TEST_F(DailyLog, MakesItsFolderAgain) {
    for (const IDFile& file : FileUtils::ListFiles(home_ / "Corvane/Log")) FileUtils::DeleteFile(file);
    ASSERT_TRUE(FileUtils::DeleteFolder(home_ / "Corvane/Log"));
    Log("again");
    EXPECT_THAT(ReadLog(), EndsWith("again\r\n"));
}

TEST_F(DailyLog, ReceivesTheExceptionsThatReachAnEntry) {
    EXPECT_EQ(Guarded("Fine", kFailure, [] { return kSuccess; }), kSuccess);
    EXPECT_EQ(Guarded("Order", kFailure, []() -> ErrorCode { throw std::runtime_error("no paper"); }), kFailure);
    Guarded("Task", [] { throw 5; });

    EXPECT_THAT(ReadLog(), HasSubstr("[ERROR] Order: no paper\n"));
    EXPECT_THAT(ReadLog(), HasSubstr("[ERROR] Task: unknown exception\n"));
}

}  // namespace
}  // namespace corvane
