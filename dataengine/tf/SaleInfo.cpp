/*
 * Reads a sale-info element's attributes: pattern-id becomes the step name, format-ref the format
 * reference, and id and index are kept as text. Any other attribute answers false.
 */
#include "dataengine/tf/SaleInfo.h"

namespace TF {

SaleInfo::SaleInfo(const std::string& tagName) : ProductInfo(tagName) {}

void SaleInfo::clear()
{
    mId.clear();
    mInfoIndex.clear();
}

bool SaleInfo::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "pattern-id") {
        setName(value);
    } else if (name == "format-ref") {
        setFormatRef(value);
    } else if (name == "id") {
        mId = value;
    } else if (name == "index") {
        mInfoIndex = value;
    } else {
        return false;
    }
    return true;
}

XF::DataObject::AttributeMember SaleInfo::findAttributeMember(const std::string& /*name*/) const
{
    // An empty member, so no attribute is found through the record's members.
    return AttributeMember();
}

std::string SaleInfo::getId() const
{
    return mId;
}

std::string SaleInfo::getInfoIndex() const
{
    return mInfoIndex;
}

}  // namespace TF
