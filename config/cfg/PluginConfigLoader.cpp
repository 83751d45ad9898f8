#include "config/cfg/PluginConfigLoader.h"

#include "config/cfg/ConfigDataFactory.h"
#include "dataengine/util/TraceLog.h"
#include "dataengine/xf/ParseTree.h"
#include "host/core/files/WholeFile.h"

#include <fstream>

namespace cfg {

std::unique_ptr<ConfigRoot> PluginConfigLoader::load(const std::string& path)
{
    // A folder, device or fifo in the file's place is not read (a fifo would never end).
    const std::string notRegular = host::DescribeNotRegularFile(path);
    if (!notRegular.empty()) {
        if (notRegular.find(" is ") != std::string::npos) {
            (void)TraceLog::instance().write(kTraceLevelError, "configuration: %s",
                                             notRegular.c_str());
        }
        return nullptr;
    }
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open() || !file.good()) {
        return nullptr;
    }
    ConfigDataFactory factory;
    XF::ParseProblem problem;
    return XF::parseTreeAs<ConfigRoot>(file, path, factory, problem);
}

}  // namespace cfg
