#pragma once

#include "api/Host.h"
#include "host/app/PlugIn.h"

namespace corvane {

/// Reads the configuration, and keeps the job folders' idle tasks installed for as long as the host runs.
class CorvaneStartupShutdown final : public CPMUnknown<IStartupShutdownService> {
public:
    using CPMUnknown::CPMUnknown;

    void Startup() override;
    void Shutdown() override;
};

}  // namespace corvane
