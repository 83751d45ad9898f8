/*
 * Lays out the runner's profile folder: the constructor fixes one absolute, normalized path, and
 * the host's folders and the scratch root come from it by suffix. Make creates them all.
 * MakeScratchFolder first sweeps away scratch folders whose owning process is gone, then makes
 * this process's own folder with a unique suffix.
 */
#include "runner/ProfileFolder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vlhost {

namespace fs = std::filesystem;

namespace {

constexpr const char* kScratchPrefix = "run-";

// The process ID a scratch folder's name "run-PID-XXXXXX" gives; 0 for any other name.
pid_t ownerOf(const std::string& name)
{
    // Names that do not start with "run-" belong to no run.
    if (name.rfind(kScratchPrefix, 0) != 0) {
        return 0;
    }
    const std::string rest = name.substr(std::string(kScratchPrefix).size());
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    // Rejected are no digits ("run-x"), no dash after them ("run-12"), overflow, and a number of
    // zero or less; "run-12-ab" gives 12.
    if (end == rest.c_str() || *end != '-' || errno != 0 || pid <= 0) {
        return 0;
    }
    return static_cast<pid_t>(pid);
}

}  // namespace

ProfileFolder::ProfileFolder(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // When the absolute path cannot be had, the given path is normalized as it stands.
    mPath = (error ? fs::path(path) : absolute).lexically_normal().string();
    // A trailing slash that normalizing keeps is dropped: "/w/prof/" becomes "/w/prof", while "/"
    // stays.
    while (mPath.size() > 1 && mPath.back() == '/') {
        mPath.pop_back();
    }
}

std::string ProfileFolder::DefaultPath()
{
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.vlhost" : std::string();
}

bool ProfileFolder::Make(std::string& problem) const
{
    // Only the folder fields are used, so the HOME value is left empty.
    const host::HostSettings settings = GetHostSettings(std::string());
    for (const std::string& folder :
         {settings.mPluginBundleFolder + "/Resources", settings.mPluginResourcesFolder,
          settings.mUserPreferencesFolder, GetScratchRoot()}) {
        std::error_code error;
        // A folder that already exists is no error; the first folder that cannot be made stops the
        // rest.
        fs::create_directories(folder, error);
        if (error) {
            problem = "cannot make the folder \"" + folder + "\": " + error.message();
            return false;
        }
    }
    return true;
}

host::HostSettings ProfileFolder::GetHostSettings(const std::string& homeFolder) const
{
    host::HostSettings settings;
    settings.mPluginBundleFolder = mPath + "/bundle";
    settings.mPluginResourcesFolder = mPath + "/resources";
    settings.mUserPreferencesFolder = mPath + "/preferences";
    settings.mHomeFolder = homeFolder;
    return settings;
}

std::string ProfileFolder::GetScratchRoot() const
{
    return mPath + "/scratch";
}

void ProfileFolder::RemoveAbandonedScratchFolders() const
{
    std::error_code error;
    for (fs::directory_iterator it(GetScratchRoot(), error), end; !error && it != end;
         it.increment(error)) {
        const pid_t owner = ownerOf(it->path().filename().string());
        // Only folders of processes that are gone: a run still going keeps its folder.
        if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            // Errors are ignored; a folder that stays is tried again on the next sweep.
            fs::remove_all(it->path(), ignored);
        }
    }
}

std::string ProfileFolder::MakeScratchFolder(std::string& problem) const
{
    RemoveAbandonedScratchFolders();
    std::string pattern =
        GetScratchRoot() + "/" + kScratchPrefix + std::to_string(getpid()) + "-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable copy of the pattern ending in
    // NUL.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
        problem = "cannot make a scratch folder in \"" + GetScratchRoot() + "\"";
        return std::string();
    }
    return buffer.data();
}

}  // namespace vlhost
