#pragma once

#include "host/core/files/HostPath.h"
#include "host/core/strings/StringTable.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace host {

// What a host start reads: its folders (POSIX paths, UTF-8), the boot volume of the host path
// form, the platform encoding and the session locale. Tests point the folders at temporary
// folders; the runner takes them from its command line. An empty folder means "none": the
// matching HostFolders look-up then answers the empty IDFile.
struct HostSettings {
    std::string mPluginBundleFolder;  // the plug-in bundle; holds "Resources/"
    std::string mPluginResourcesFolder;
    std::string mUserPreferencesFolder;
    std::string mHomeFolder;  // HOME while the host runs; empty keeps HOME as it is
    std::string mBootVolumeName = HostPath::kDefaultBootVolume;
    std::string mPlatformEncoding = "UTF-8";
    std::string mLocale = kEnglishLocale;
    // Whether programs asked to start without waiting (an editor application opening an image)
    // are started; off, the requests are only recorded. Tests and the runner leave it off.
    bool mStartPrograms = false;
    // Whether a plug-in that keeps a trace log reports its warnings and errors as problems of
    // the host (Host::GetProblems; the runner prints them, so that no refusal goes unseen); off,
    // the plug-in's own setting holds.
    bool mReportTraceLog = false;

    // Every folder under `homeFolder`: ".vlhost/bundle", ".vlhost/resources" and
    // ".vlhost/preferences"; HOME itself is `homeFolder`.
    static HostSettings DefaultsUnder(const std::string& homeFolder);
};

bool operator==(const HostSettings& a, const HostSettings& b);
inline bool operator!=(const HostSettings& a, const HostSettings& b)
{
    return !(a == b);
}
std::ostream& operator<<(std::ostream& out, const HostSettings& settings);

// The first thing that keeps a host from starting with these settings, as a message naming the
// setting and its value (a relative folder, an empty boot volume or one holding ':', a platform
// encoding iconv does not know); nullopt when the settings are usable.
std::optional<std::string> FindSettingsProblem(const HostSettings& settings);

}  // namespace host
