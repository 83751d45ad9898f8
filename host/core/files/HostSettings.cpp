/*
 * Builds default settings under a home folder, compares and prints settings field by field, and
 * looks for the first problem that would keep a host from starting. FindSettingsProblem checks the
 * folders in a fixed order, then the boot volume name, then the encoding, so its message names
 * only the earliest problem.
 */
#include "host/core/files/HostSettings.h"

#include "host/core/strings/EncodingConverter.h"

#include <ostream>

namespace host {

HostSettings HostSettings::DefaultsUnder(const std::string& homeFolder)
{
    HostSettings settings;
    // The paths are joined as text without normalising: HOME "/home/u" gives
    // "/home/u/.vlhost/bundle", and a trailing '/' in HOME leaves a doubled one that HostFolders
    // collapses when it reads the setting.
    const std::string base = homeFolder + "/.vlhost";
    settings.mPluginBundleFolder = base + "/bundle";
    settings.mPluginResourcesFolder = base + "/resources";
    settings.mUserPreferencesFolder = base + "/preferences";
    settings.mHomeFolder = homeFolder;
    return settings;
}

// Every field takes part, the two switches included; a field added to HostSettings needs adding
// here and to the printer below.
bool operator==(const HostSettings& a, const HostSettings& b)
{
    return a.mPluginBundleFolder == b.mPluginBundleFolder &&
           a.mPluginResourcesFolder == b.mPluginResourcesFolder &&
           a.mUserPreferencesFolder == b.mUserPreferencesFolder && a.mHomeFolder == b.mHomeFolder &&
           a.mBootVolumeName == b.mBootVolumeName && a.mPlatformEncoding == b.mPlatformEncoding &&
           a.mLocale == b.mLocale && a.mStartPrograms == b.mStartPrograms &&
           a.mReportTraceLog == b.mReportTraceLog;
}

std::ostream& operator<<(std::ostream& out, const HostSettings& settings)
{
    return out << "{bundle \"" << settings.mPluginBundleFolder << "\", resources \""
               << settings.mPluginResourcesFolder << "\", preferences \""
               << settings.mUserPreferencesFolder << "\", home \"" << settings.mHomeFolder
               << "\", boot volume \"" << settings.mBootVolumeName << "\", encoding \""
               << settings.mPlatformEncoding << "\", locale \"" << settings.mLocale << "\""
               << (settings.mStartPrograms ? ", starts programs" : "")
               << (settings.mReportTraceLog ? ", reports trace logs" : "") << "}";
}

std::optional<std::string> FindSettingsProblem(const HostSettings& settings)
{
    // The setting is held by pointer and read in place; this order is the order in which problems
    // are reported.
    const std::pair<const char*, const std::string*> folders[] = {
        {"plug-in bundle folder", &settings.mPluginBundleFolder},
        {"plug-in resources folder", &settings.mPluginResourcesFolder},
        {"user preferences folder", &settings.mUserPreferencesFolder},
        {"home folder", &settings.mHomeFolder},
    };
    for (const auto& folder : folders) {
        // An empty folder passes, since it means none; only a non-empty relative folder such as
        // "tmp/x" is refused.
        if (!folder.second->empty() && !HostPath::IsAbsolutePOSIXPath(*folder.second)) {
            return std::string("the ") + folder.first + " \"" + *folder.second +
                   "\" is not an absolute path";
        }
    }
    // ToPOSIXPath compares the text before the first ':' with the boot volume name, so a name
    // holding ':' could never match, and an empty one would match every relative host path.
    if (settings.mBootVolumeName.empty() ||
        settings.mBootVolumeName.find(':') != std::string::npos) {
        return "the boot volume name \"" + settings.mBootVolumeName + "\" is empty or holds ':'";
    }
    // The encoding is checked last, so settings with both a relative folder and an unknown
    // encoding report the folder.
    if (!EncodingConverter::IsKnownEncoding(settings.mPlatformEncoding)) {
        return "the platform encoding \"" + settings.mPlatformEncoding + "\" is not known";
    }
    return std::nullopt;
}

}  // namespace host
