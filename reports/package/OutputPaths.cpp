/*
 * Checks and joins package paths and makes the time stamp text. StampFolder builds on these: Make
 * creates a uniquely suffixed folder under the temporary folder, and the destructor removes it.
 */
#include "reports/package/OutputPaths.h"

#include "config/DataLoadPaths.h"
#include "dataengine/util/TraceLog.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

bool IsOutputBaseName(const std::string& name)
{
    // A NUL is refused because a C path would end at it.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::optional<std::string> JoinOutputPath(const std::string& folder, const std::string& name,
                                          const std::string& extension)
{
    if (!IsOutputBaseName(name)) {
        return std::nullopt;
    }
    // No separators are normalized: the folder "/out/" with "a" and ".xml" gives "/out//a.xml".
    return folder + "/" + name + extension;
}

std::optional<std::string> MakeTimeStampText(std::time_t time)
{
    std::tm local{};
    if (!localtime_r(&time, &local)) {
        return std::nullopt;
    }
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return std::to_string(local.tm_year + 1900) + std::to_string(local.tm_mon + 1) +
           std::to_string(local.tm_mday) + std::to_string(local.tm_hour) +
           std::to_string(local.tm_min) + std::to_string(local.tm_sec);
}

StampFolder::~StampFolder()
{
    // An empty path means Make never succeeded, so there is nothing of this object's to remove.
    if (mPath.empty()) {
        return;
    }
    std::error_code error;
    // The error_code overload keeps the destructor from throwing; a failure is only logged.
    std::filesystem::remove_all(mPath, error);
    if (error) {
        (void)TraceLog::instance().write(kTraceLevelWarn, "package: cannot remove \"%s\": %s",
                                         mPath.c_str(), error.message().c_str());
    }
}

bool StampFolder::Make(std::time_t time, std::string& error)
{
    const std::optional<std::string> stamp = MakeTimeStampText(time);
    if (!stamp) {
        error = "could not convert calendar time to local time";
        return false;
    }
    const std::string parent = MakeTempFolderPath(/*withTimeStamp=*/false);
    std::error_code made;
    // An existing folder is no error; only a set error code fails.
    std::filesystem::create_directories(parent, made);
    if (made) {
        error = "\"" + parent + "\": " + made.message();
        return false;
    }
    const std::string pattern = parent + "/" + *stamp + "-XXXXXX";
    // mkdtemp rewrites the trailing "XXXXXX" in place, so it needs a writable, NUL-ended copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        error = "\"" + pattern + "\": cannot make the folder";
        return false;
    }
    // Set only after success, so the destructor removes only a folder made here.
    mPath = name.data();
    mStamp = *stamp;
    return true;
}
