#include "config/cfg/PluginConfigLoader.h"

#include "config/cfg/ConfigDataFactory.h"
#include "dataengine/xf/ParseTree.h"

#include <fstream>

namespace cfg {

std::unique_ptr<ConfigRoot> PluginConfigLoader::load(const std::string& path)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open() || !file.good()) {
        return nullptr;
    }
    ConfigDataFactory factory;
    XF::ParseProblem problem;
    return XF::parseTreeAs<ConfigRoot>(file, path, factory, problem);
}

}  // namespace cfg
