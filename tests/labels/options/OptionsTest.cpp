/*
 * Checks that options, the print flag and the label defaults outlast the process that set them,
 * and that a shorter list overwrites just the leading options. The helpers look their facade up at
 * each call, so no reference is carried over the restart.
 */
#include <csignal>

#include "api/ICorvaneModelFacade.h"
#include "api/ICorvaneOptionPrefFacade.h"
#include "support/PlugInTest.h"

namespace corvane {
namespace {

using namespace support;

class Options : public PlugInTest {
protected:
    static ICorvaneOptionPrefFacade& Facade() { return *UtilsBoss::QueryUtils<ICorvaneOptionPrefFacade>(); }
    static ICorvaneModelFacade& Labels() { return *UtilsBoss::QueryUtils<ICorvaneModelFacade>(); }
};

TEST_F(Options, ThePrintPreferenceAndTheLabelDefaultsOutliveAKilledHost) {
    const UIDRef workspace = GetSession().GetWorkspace().GetUIDRef();
    const CorvaneLabelRecord defaults{.name = "기본", .size = 9, .position = CorvaneLabelPosition::kLeft};
    // SIGKILL can't be caught, so no destructor or exit handler gets to save anything. Each setter
    // must have stored its change before it returns.
    const auto changeAndDie = [&] {
        Facade().SetOrderOptions({"주문", "", "noskip"});
        Facade().SetLabelOptions({"label"});
        Facade().SetCalendarOptions({"calendar"});
        Labels().SetLabelPrintFlag(&GetSession().GetWorkspace(), true);
        Labels().SetLabelDataOfItemOnly(workspace, defaults);
        std::raise(SIGKILL);
    };
    // The changes are made in a child process and don't reach the memory of this one, so the
    // values read below must come from what the child stored.
    EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");
    Restart();

    // Option 1 is stored but empty, and it answers just like -1 and 3, which lie outside the list.
    const std::tuple<int32_t, const char*, bool, bool> orderOptions[] = {
        {-1, "", false, true},      {0, "주문", true, true}, {1, "", false, true},
        {2, "noskip", true, false}, {3, "", false, true},
    };
    for (const auto& [index, text, has, notNoSkip] : orderOptions) {
        EXPECT_EQ(Facade().GetOrderOption(index), text);
        EXPECT_EQ(Facade().HasOrderOption(index), has) << index;
        EXPECT_EQ(Facade().IsOrderOptionNotNoSkip(index), notNoSkip) << index;
    }
    EXPECT_EQ(Facade().GetLabelOption(0), "label");
    EXPECT_EQ(Facade().GetCalendarOption(0), "calendar");

    bool printLabels = false;
    EXPECT_EQ(Labels().GetLabelPrintFlag(&GetSession().GetWorkspace(), printLabels), kSuccess);
    EXPECT_TRUE(printLabels);
    CorvaneLabelRecord read;
    EXPECT_EQ(Labels().ReadLabelDataOfItem(GetSession().GetWorkspace().GetUIDRef(), read), kSuccess);
    EXPECT_EQ(read, defaults);
}

TEST_F(Options, AreOverwrittenFromTheStartAndNeverCutShort) {
    Facade().SetLabelOptions({"a", "b"});
    Facade().SetLabelOptions({"x"});
    Facade().SetLabelOptions({});
    // {"a", "b"} becomes {"x", "b"}, as the one-element list replaces only the first option, and
    // the empty list replaces none.
    EXPECT_EQ(Facade().GetLabelOption(0) + Facade().GetLabelOption(1), "xb");
}

}  // namespace
}  // namespace corvane
