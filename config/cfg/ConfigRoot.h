#pragma once

#include "config/cfg/PluginConfig.h"
#include "dataengine/xf/DataObject.h"

#include <memory>
#include <string>

namespace cfg {

// The object of a configuration document itself (made for "_ROOT"). It owns the whole tree: the
// "plugin-config" document element, or nothing while there is none. Every other child, and a
// second "plugin-config", is refused.
class ConfigRoot : public XF::DataObject {
public:
    explicit ConfigRoot(const std::string& tagName);

    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    PluginConfig* getPluginConfig() { return mPluginConfig.get(); }
    const PluginConfig* getPluginConfig() const { return mPluginConfig.get(); }

private:
    std::unique_ptr<PluginConfig> mPluginConfig;
};

}  // namespace cfg
