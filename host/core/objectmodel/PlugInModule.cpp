#include "host/core/objectmodel/PlugInModule.h"

#include "host/core/objectmodel/PlugIn.h"

#include <dlfcn.h>

namespace host {

std::unique_ptr<PlugInModule> PlugInModule::Open(const std::string& path, std::string& error)
{
    // Kept mapped after dlclose, as a host keeps its plug-ins to the end of the process: what a
    // plug-in keeps for the process's life (shared arenas behind static pointers) stays
    // reachable instead of being cut off by the unmapping.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* reason = dlerror();
        error = "cannot load plug-in \"" + path + "\": " + (reason ? reason : "unknown error");
        return nullptr;
    }
    auto entry = reinterpret_cast<GetPlugInFunction>(dlsym(handle, kGetPlugInSymbol));
    PlugIn* plugIn = entry ? entry() : nullptr;
    if (!plugIn) {
        error = "plug-in \"" + path + "\" has no " + kGetPlugInSymbol;
        dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<PlugInModule>(new PlugInModule(path, handle, plugIn));
}

PlugInModule::PlugInModule(std::string path, void* handle, PlugIn* plugIn)
    : mPath(std::move(path)), mHandle(handle), mPlugIn(plugIn)
{}

PlugInModule::~PlugInModule()
{
    dlclose(mHandle);
}

}  // namespace host
