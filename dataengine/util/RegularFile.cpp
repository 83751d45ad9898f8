#include "dataengine/util/RegularFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

std::string whyNotARegularFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::strerror(errno);
    }
    if (S_ISREG(status.st_mode)) {
        return std::string();
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder, not a file";
    }
    return "it is not a regular file (a device, fifo or socket)";
}
