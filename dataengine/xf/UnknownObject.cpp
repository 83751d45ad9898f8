/*
 * Refuses any child offered, null included, without looking at it.
 */
#include "dataengine/xf/UnknownObject.h"

namespace XF {

UnknownObject::UnknownObject(const std::string& tagName) : DataObject(tagName) {}

std::int32_t UnknownObject::onAddChild(std::unique_ptr<DataObject>& /*child*/)
{
    return kChildRefused;
}

}  // namespace XF
