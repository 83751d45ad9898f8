#pragma once

#include "host/core/files/IDFile.h"

namespace host {

// The folders the host names for the plug-in, from the active host's settings (see
// HostEnvironment). A folder the settings leave empty answers the empty IDFile.
class HostFolders {
public:
    HostFolders() = delete;

    // The plug-in bundle; its "Resources" folder holds the bundle's files.
    static IDFile GetPluginBundleFolder();
    static IDFile GetPluginResourcesFolder();
    // With createWhenMissing, the folder and its missing parents are made first; the empty
    // IDFile when that fails.
    static IDFile GetUserPreferencesFolder(bool createWhenMissing);
    // The home folder setting, else HOME, else the empty IDFile.
    static IDFile GetHomeFolder();
};

}  // namespace host
