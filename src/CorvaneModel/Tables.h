#pragma once

// What the plug-in tells the host about itself.

#include "api/Host.h"
#include "host/core/ObjectModel.h"

namespace corvane {

void RegisterFactories(ObjectModel& model);
/// After the factories, which its rows name.
void RegisterBosses(ObjectModel& model);
void RegisterStrings(ObjectModel& model);

}  // namespace corvane
