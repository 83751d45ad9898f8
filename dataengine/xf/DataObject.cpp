#include "dataengine/xf/DataObject.h"

#include <cassert>

namespace XF {

DataObject::DataObject(const std::string& tagName)
{
    DataObject::clear();
    mTagName = tagName;
}

DataObject::~DataObject() = default;

void DataObject::clear()
{
    mTagName.clear();
    mAttributes.clear();
    mTracer.clear();
}

std::string DataObject::getAttribute(const std::string& name) const
{
    const auto found = mAttributes.find(name);
    if (found == mAttributes.end()) {
        return std::string();
    }
    return found->second;
}

bool DataObject::onSetAttribute(const std::string& /*name*/, const std::string& /*value*/)
{
    return false;
}

bool DataObject::setAttribute(const std::string& name, const std::string& value)
{
    mAttributes.emplace(name, value);
    if (onSetAttribute(name, value)) {
        return true;
    }
    mTracer.addMessage(kTraceInvalidAttribute, mTagName,
                       "Invalid attribute:" + name + "=" + value);
    return false;
}

std::int32_t DataObject::addChild(std::unique_ptr<DataObject>& child)
{
    assert(child != nullptr && "addChild needs a child");
    DataObject* const offered = child.get();
    const std::int32_t result = onAddChild(child);
    if (result == kChildRefused) {
        assert(child != nullptr && "a refusing onAddChild must leave the child");
        mTracer.addMessage(kTraceInvalidChildNode, mTagName,
                           "Invalid child node:" + (child ? child->mTagName : std::string()));
    }
    if (result == kChildAdopted) {
        assert(child == nullptr && "an adopting onAddChild must take the child");
        offered->mParent = this;
    }
    return result;
}

}  // namespace XF
