#pragma once

#include "config/cfg/CfgProperty.h"
#include "dataengine/xf/DataObject.h"

#include <map>
#include <memory>
#include <string>

namespace cfg {

// A "data-domain": a name, the label shown for it, and its properties keyed by locale followed
// by name (no separator); a second property of a key already held is refused. It takes no
// other child.
class DataDomain : public XF::DataObject {
public:
    explicit DataDomain(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    const std::string& getLabel() const { return mLabel; }
    // The property of that locale and name, or null.
    const CfgProperty* findProperty(const std::string& locale, const std::string& name) const;
    const std::map<std::string, std::unique_ptr<CfgProperty>>& getProperties() const
    {
        return mProperties;
    }

private:
    std::string mName;
    std::string mLabel;
    std::map<std::string, std::unique_ptr<CfgProperty>> mProperties;
};

}  // namespace cfg
