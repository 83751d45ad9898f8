/*
 * Answers the plug-in resources folder from the host settings for any valid plug-in ID, and the
 * empty IDFile otherwise.
 */
#include "host/core/files/IDBaseResourceShell.h"

#include "host/core/files/HostFolders.h"

IDFile IDBaseResourceShell::GetPathToPluginResourcesDirectory(PluginID plugin)
{
    if (!plugin.IsValid()) {
        return IDFile();
    }
    return host::HostFolders::GetPluginResourcesFolder();
}
