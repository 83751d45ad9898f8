#include "dataengine/xf/DataObject.h"

#include <algorithm>
#include <cassert>
#include <utility>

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

// The name part of a stored attribute, compared with a name: the text up to its zero byte.
static int compareName(const std::string& stored, const std::string& name)
{
    const std::size_t length = stored.find('\0');
    return stored.compare(0, length, name);
}

static std::vector<std::string>::const_iterator lowerBound(const std::vector<std::string>& list,
                                                           const std::string& name)
{
    return std::lower_bound(list.begin(), list.end(), name,
                            [](const std::string& stored, const std::string& wanted) {
                                return compareName(stored, wanted) < 0;
                            });
}

const std::string* DataObject::findAttribute(const std::string& name) const
{
    const auto found = lowerBound(mAttributes, name);
    if (found == mAttributes.end() || compareName(*found, name) != 0) {
        return nullptr;
    }
    return &*found;
}

std::string DataObject::getAttribute(const std::string& name) const
{
    const std::string* stored = findAttribute(name);
    if (stored == nullptr) {
        return std::string();
    }
    return stored->substr(stored->find('\0') + 1);
}

std::map<std::string, std::string> DataObject::getAttributes() const
{
    std::map<std::string, std::string> attributes;
    for (const std::string& stored : mAttributes) {
        const std::size_t zero = stored.find('\0');
        attributes.emplace_hint(attributes.end(), stored.substr(0, zero),
                                stored.substr(zero + 1));
    }
    return attributes;
}

bool DataObject::onSetAttribute(const std::string& /*name*/, const std::string& /*value*/)
{
    return false;
}

bool DataObject::setAttribute(const std::string& name, const std::string& value)
{
    const auto position = lowerBound(mAttributes, name);
    if (position == mAttributes.end() || compareName(*position, name) != 0) {
        std::string stored;
        stored.reserve(name.size() + 1 + value.size());
        stored.append(name).push_back('\0');
        stored.append(value);
        mAttributes.insert(position, std::move(stored));
    }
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
