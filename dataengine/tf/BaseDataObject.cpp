/*
 * Gives each data object its kind by looking its tag name up in the data-file tag table, and a
 * view of its parent cast to BaseDataObject, null when that cast fails.
 */
#include "dataengine/tf/BaseDataObject.h"

#include "dataengine/tf/DataFileTags.h"

namespace TF {

BaseDataObject::BaseDataObject(const std::string& tagName) : XF::DataObject(tagName) {}

std::int32_t BaseDataObject::getType() const
{
    return XF::lookupTagIndex(getTagName(), kDataFileTagTable);
}

bool BaseDataObject::isType(std::int32_t type) const
{
    return getType() == type;
}

BaseDataObject* BaseDataObject::getParentObject() const
{
    return dynamic_cast<BaseDataObject*>(getParent());
}

}  // namespace TF
