/*
 * Answers host folders by reading the active settings afresh on each call and turning their POSIX
 * paths into IDFiles; an empty setting gives the empty IDFile because normalising an empty path
 * yields an empty path.
 */
#include "host/core/files/HostFolders.h"

#include "host/core/files/HostEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace host {

IDFile HostFolders::GetPluginBundleFolder()
{
    return IDFile::FromPOSIXPath(HostEnvironment::GetActiveSettings().mPluginBundleFolder);
}

IDFile HostFolders::GetPluginResourcesFolder()
{
    return IDFile::FromPOSIXPath(HostEnvironment::GetActiveSettings().mPluginResourcesFolder);
}

IDFile HostFolders::GetUserPreferencesFolder(bool createWhenMissing)
{
    const IDFile folder =
        IDFile::FromPOSIXPath(HostEnvironment::GetActiveSettings().mUserPreferencesFolder);
    if (folder.IsEmpty() || !createWhenMissing || folder.IsDirectory()) {
        return folder;
    }
    std::error_code error;
    // Errors go into the error code instead of throwing; success is judged by looking for the
    // directory afterwards, so a path taken by a plain file also yields the empty IDFile.
    std::filesystem::create_directories(folder.GetPOSIXPath(), error);
    return folder.IsDirectory() ? folder : IDFile();
}

IDFile HostFolders::GetHomeFolder()
{
    const HostSettings settings = HostEnvironment::GetActiveSettings();
    if (!settings.mHomeFolder.empty()) {
        return IDFile::FromPOSIXPath(settings.mHomeFolder);
    }
    // Reached when the active settings leave the home folder empty, or when there is no
    // environment and HOME is unset; HOME as the process has it now then decides.
    const char* home = std::getenv("HOME");
    return home == nullptr ? IDFile() : IDFile::FromPOSIXPath(home);
}

}  // namespace host
