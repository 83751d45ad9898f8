/*
 * Builds host options whose home, resources and preferences folders lie under the "host" folder of
 * the scratch folder, each made on demand, with the plug-in from GetPlugIn linked in. A folder
 * that cannot be made aborts the run through Fail.
 */
#include "fuzz/FuzzHost.h"

#include "fuzz/FuzzSupport.h"
#include "host/core/objectmodel/PlugIn.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace vlfuzz {

// Returns its argument, so a settings field can be set and its folder made in one expression; a
// folder that already exists is no error.
static std::string makeFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Fail("cannot make \"" + path + "\": " + error.message());
    }
    return path;
}

host::HostOptions MakeHostOptions()
{
    const std::string root = ScratchFolder() + "/host";
    host::HostOptions options;
    host::HostSettings& settings = options.mSettings;
    settings.mHomeFolder = makeFolder(root + "/home");
    settings.mPluginBundleFolder = root + "/bundle";
    // The bundle folder gets no makeFolder call of its own, because making its Resources subfolder
    // also makes every missing parent, the bundle folder included.
    makeFolder(settings.mPluginBundleFolder + "/Resources");
    settings.mPluginResourcesFolder = makeFolder(root + "/resources");
    settings.mUserPreferencesFolder = makeFolder(root + "/preferences");
    options.mLinkedPlugIns.push_back(GetPlugIn());
    return options;
}

}  // namespace vlfuzz
