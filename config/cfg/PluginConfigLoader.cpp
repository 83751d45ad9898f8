#include "config/cfg/PluginConfigLoader.h"

#include "config/cfg/ConfigDataFactory.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/ParseTree.h"
#include "host/core/files/WholeFile.h"

#include <cerrno>
#include <cstring>

#include <sstream>

namespace cfg {

// The largest configuration read (4 MiB): the shipped one is a few kilobytes.
constexpr std::size_t kMaxPluginConfigBytes = std::size_t{4} << 20;

std::unique_ptr<ConfigRoot> PluginConfigLoader::load(const std::string& path)
{
    std::string problem;
    return load(path, problem);
}

std::unique_ptr<ConfigRoot> PluginConfigLoader::load(const std::string& path, std::string& problem)
{
    problem.clear();
    // A folder, device or fifo in the file's place is not read (a fifo would never end).
    const std::string notRegular = host::DescribeNotRegularFile(path);
    if (!notRegular.empty()) {
        // Nothing at the path is usual (the defaults apply); anything else there is said.
        if (notRegular.find(std::strerror(ENOENT)) == std::string::npos) {
            (void)TraceLog::instance().write(kTraceLevelError, "configuration: %s",
                                             notRegular.c_str());
            problem = notRegular;
        }
        return nullptr;
    }
    std::string bytes;
    std::string notRead;
    if (host::ReadWholeFile(path, bytes, notRead, kMaxPluginConfigBytes) != kSuccess) {
        // A missing file is usual (the defaults apply); every other reason is said.
        if (notRead.find(std::strerror(ENOENT)) == std::string::npos) {
            (void)TraceLog::instance().write(kTraceLevelError, "configuration: %s",
                                             notRead.c_str());
            problem = notRead;
        }
        return nullptr;
    }
    std::istringstream file(bytes);
    ConfigDataFactory factory;
    XF::ParseProblem parseProblem;
    std::unique_ptr<ConfigRoot> root =
        XF::parseTreeAs<ConfigRoot>(file, path, factory, parseProblem);
    if (!root) {
        problem = "\"" + path + "\": " + parseProblem.describe();
    }
    return root;
}

}  // namespace cfg
