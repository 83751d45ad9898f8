/*
 * Answers the host's single plug-in resources folder for any valid plug-in, and an empty file
 * otherwise.
 */
#include "host/files/IDBaseResourceShell.h"

#include "host/files/HostFolders.h"

IDFile IDBaseResourceShell::GetPathToPluginResourcesDirectory(PluginID plugin)
{
    if (!plugin.IsValid()) {
        return IDFile();
    }
    return host::HostFolders::GetPluginResourcesFolder();
}
