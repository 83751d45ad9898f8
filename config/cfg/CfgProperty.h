#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>

namespace cfg {

// A "property" of a "data-domain": a name, a locale and a value. It takes no children.
class CfgProperty : public XF::DataObject {
public:
    explicit CfgProperty(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    const std::string& getLocale() const { return mLocale; }
    const std::string& getValue() const { return mValue; }

private:
    std::string mName;
    std::string mLocale;
    std::string mValue;
};

}  // namespace cfg
