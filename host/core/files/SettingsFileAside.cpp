#include "host/core/files/SettingsFileAside.h"

#include "host/core/files/FileSystemCalls.h"
#include "host/core/files/HostEnvironment.h"

#include <cerrno>
#include <cstring>

namespace host {

static constexpr const char* kUnreadableSuffix = ".unreadable";
static constexpr int kMostCopies = 1000;

bool PutSettingsFileAside(const std::string& path, std::string& aside, std::string& reason)
{
    FileSystemCalls& calls = ActiveFileSystemCalls();
    for (int copy = 1; copy <= kMostCopies; ++copy) {
        aside = path + kUnreadableSuffix + (copy == 1 ? "" : "." + std::to_string(copy));
        // The name is taken in the rename itself: a file put aside there a moment before, by
        // another run, stays, and this one goes to the next name.
        if (calls.RenameWithoutReplacing(path.c_str(), aside.c_str()) == 0) {
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        reason = std::strerror(errno);
        return false;
    }
    reason = std::to_string(kMostCopies) + " copies are kept aside already";
    return false;
}

}  // namespace host
