/*
 * Holds the single PluginConfig under the document root: the first child that is one is adopted,
 * and everything after it is refused.
 */
#include "config/cfg/ConfigRoot.h"

namespace cfg {

ConfigRoot::ConfigRoot(const std::string& tagName) : DataObject(tagName) {}

void ConfigRoot::clear()
{
    mPluginConfig.reset();
}

std::int32_t ConfigRoot::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    if (mPluginConfig != nullptr) {
        return XF::kChildRefused;
    }
    mPluginConfig = XF::takeAs<PluginConfig>(child);
    return mPluginConfig != nullptr ? XF::kChildAdopted : XF::kChildRefused;
}

}  // namespace cfg
