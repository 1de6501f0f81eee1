#include "host/app/PlugIn.h"

#include <dlfcn.h>

namespace host {

Result<IPlugIn*> LoadPlugIn(const IDFile& module) {
    if (!FileUtils::DoesFileExist(module)) return Error{module.SystemPath() + ": no such plug-in"};

    void* handle = dlopen(module.SystemPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return Error{dlerror()};

    const auto entry = reinterpret_cast<decltype(&GetPlugIn)>(dlsym(handle, "GetPlugIn"));
    IPlugIn* plugIn = entry ? entry() : nullptr;
    if (!plugIn) return Error{module.SystemPath() + ": not a plug-in (GetPlugIn is missing or gives nothing)"};
    return plugIn;
}

}  // namespace host
