/*
 * Keeps a domain's name, label and properties, keyed by the concatenation of locale and name so
 * findProperty can look one up with a single map search.
 */
#include "config/cfg/DataDomain.h"

namespace cfg {

DataDomain::DataDomain(const std::string& tagName) : DataObject(tagName) {}

void DataDomain::clear()
{
    mName.clear();
    mLabel.clear();
    mProperties.clear();
}

bool DataDomain::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        mName = value;
    } else if (name == "label") {
        mLabel = value;
    } else {
        return false;
    }
    return true;
}

std::int32_t DataDomain::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    const auto* property = dynamic_cast<const CfgProperty*>(child.get());
    if (property == nullptr) {
        return XF::kChildRefused;
    }
    // For example locale "en" and name "size" give the key "ensize"; findProperty builds the same
    // key.
    const std::string key = property->getLocale() + property->getName();
    // This check comes before the child is taken, so on refusal nothing has been moved out of
    // `child`.
    if (mProperties.count(key) != 0) {
        return XF::kChildRefused;
    }
    mProperties.emplace(key, XF::takeAs<CfgProperty>(child));
    return XF::kChildAdopted;
}

const CfgProperty* DataDomain::findProperty(const std::string& locale,
                                            const std::string& name) const
{
    const auto found = mProperties.find(locale + name);
    return found == mProperties.end() ? nullptr : found->second.get();
}

}  // namespace cfg
