#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/files/IDFile.h"

// The host's access to plug-in resources on disk. The stand-in loads one plug-in, so every
// valid plug-in ID has the one resources folder of the host settings (host::HostFolders); the
// invalid ID, or a setting left empty, answers the empty IDFile.
class IDBaseResourceShell {
public:
    IDBaseResourceShell() = delete;

    static IDFile GetPathToPluginResourcesDirectory(PluginID plugin);
};
