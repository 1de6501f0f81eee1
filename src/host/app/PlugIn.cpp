/*
 * Loads a module from disk and asks its one entry point for the plug-in object, turning each
 * failure into an error.
 */
#include "host/app/PlugIn.h"

#include <dlfcn.h>

namespace host {

Result<IPlugIn*> LoadPlugIn(const IDFile& module) {
    if (!FileUtils::DoesFileExist(module)) return Error{.cause = "no such plug-in", .file = module.SystemPath()};

    // RTLD_NOW makes a module with unresolved functions fail here and not at a later call into it.
    void* handle = dlopen(module.SystemPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Error{dlerror()};

    const auto entry = reinterpret_cast<decltype(&GetPlugIn)>(dlsym(handle, "GetPlugIn"));
    IPlugIn* plugIn = entry ? entry() : nullptr;
    if (!plugIn) {
        return Error{.cause = "not a plug-in (GetPlugIn is missing or gives nothing)", .file = module.SystemPath()};
    }
    return plugIn;
}

}  // namespace host
