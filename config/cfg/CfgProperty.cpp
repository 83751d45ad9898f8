/*
 * Stores the name, locale and value attributes of a property element.
 */
#include "config/cfg/CfgProperty.h"

namespace cfg {

CfgProperty::CfgProperty(const std::string& tagName) : DataObject(tagName) {}

void CfgProperty::clear()
{
    mName.clear();
    mLocale.clear();
    mValue.clear();
}

bool CfgProperty::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        mName = value;
    } else if (name == "locale") {
        mLocale = value;
    } else if (name == "value") {
        mValue = value;
    } else {
        // An unknown attribute returns false and leaves all three fields unchanged.
        return false;
    }
    return true;
}

std::int32_t CfgProperty::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

}  // namespace cfg
