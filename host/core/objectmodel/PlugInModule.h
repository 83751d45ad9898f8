#pragma once

#include <memory>
#include <string>

class PlugIn;

namespace host {

// A plug-in library loaded with dlopen; closed when this object goes, but kept mapped to the
// end of the process (RTLD_NODELETE), so its process-lifetime objects stay reachable. Open
// answers null and explains why when the file cannot be loaded or does not export GetPlugIn.
class PlugInModule {
public:
    static std::unique_ptr<PlugInModule> Open(const std::string& path, std::string& error);
    ~PlugInModule();
    PlugInModule(const PlugInModule&) = delete;
    PlugInModule& operator=(const PlugInModule&) = delete;

    const std::string& GetPath() const { return mPath; }
    PlugIn* GetPlugIn() const { return mPlugIn; }

private:
    PlugInModule(std::string path, void* handle, PlugIn* plugIn);

    std::string mPath;
    void* mHandle;
    PlugIn* mPlugIn;
};

}  // namespace host
