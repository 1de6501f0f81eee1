#include "CorvaneModel/Tables.h"
#include "api/CorvaneID.h"

namespace corvane {
namespace {

/// The boss, an interface that it answers, and the implementation behind that. The host's bosses take rows too.
constexpr BossInterface kBosses[] = {
    // Services
    {kCorvaneStartupShutdownBoss, IID_ISTARTUPSHUTDOWNSERVICE, kCorvaneStartupShutdownImpl},
};

}  // namespace

void RegisterBosses(ObjectModel& model) {
    for (const BossInterface& row : kBosses) model.AddInterface(row);
}

}  // namespace corvane
