#pragma once

#include <ctime>
#include <optional>
#include <string>

// The paths of an output package.

// Whether the base name is one path component: not empty, no "/" or NUL, not "." or "..".
bool IsOutputBaseName(const std::string& name);

// folder + "/" + name + extension, the folder kept as given (a ":" stays a ":"); nothing when
// the name is not one path component, so that no output lands outside the folder.
std::optional<std::string> JoinOutputPath(const std::string& folder, const std::string& name,
                                          const std::string& extension);

// The local time as year, month, day, hour, minute and second in decimal without leading zeros
// or separators (9 May 2024, 08:07:06 gives "202459876"); nothing when the local time cannot
// be computed.
std::optional<std::string> MakeTimeStampText(std::time_t time);

// A folder made for one package under the plug-in's temporary folder: named by the time stamp
// and a unique suffix, so that no two calls share one (stamps alone are ambiguous: 2024-1-11
// and 2024-11-1 both read "2024111..."). It is removed with everything in it when the object
// goes, on every way out of the package.
class StampFolder {
public:
    StampFolder() = default;
    ~StampFolder();
    StampFolder(const StampFolder&) = delete;
    StampFolder& operator=(const StampFolder&) = delete;

    // Makes the folder (and its missing parents) for the time; false with `error` when the
    // time has no local form or the folder cannot be made.
    bool Make(std::time_t time, std::string& error);
    const std::string& GetPath() const { return mPath; }
    const std::string& GetStamp() const { return mStamp; }

private:
    std::string mPath;
    std::string mStamp;
};
