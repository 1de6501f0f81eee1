#pragma once

#include "host/core/Files.h"
#include "host/core/ObjectModel.h"

namespace host {

/// What a module hands the host. No exception may leave any call into a plug-in.
class IPlugIn {
public:
    /// Adds the plug-in's factories, bosses, translations and resources.
    virtual void Register(ObjectModel& model) = 0;

protected:
    ~IPlugIn() = default;
};

/// A service that the session calls once after it has loaded the workspace, and once before it saves it.
class IStartupShutdownService : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTARTUPSHUTDOWNSERVICE;

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};

/// Loads a module, which then stays for the life of the process: objects of its classes may be anywhere.
Result<IPlugIn*> LoadPlugIn(const IDFile& module);

}  // namespace host

/// A module's only export.
extern "C" host::IPlugIn* GetPlugIn();
