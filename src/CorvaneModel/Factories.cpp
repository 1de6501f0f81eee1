#include "CorvaneModel/StartupShutdown.h"
#include "CorvaneModel/Tables.h"
#include "api/CorvaneID.h"

namespace corvane {
namespace {

using Factory = ImplementationFactory;

/// Every class that the host can make, by its ID.
constexpr Factory kFactories[] = {
    Factory::For<CorvaneStartupShutdown>(kCorvaneStartupShutdownImpl),
};

}  // namespace

void RegisterFactories(ObjectModel& model) {
    for (const Factory& factory : kFactories) model.AddFactory(factory);
}

}  // namespace corvane
