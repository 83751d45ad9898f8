/*
 * Records a format's name and its two image texts as plain strings; unknown attributes answer
 * false and every child is refused, so a format is always a leaf.
 */
#include "config/cfg/Format.h"

namespace cfg {

Format::Format(const std::string& tagName) : DataObject(tagName) {}

void Format::clear()
{
    mName.clear();
    mImage.clear();
    mImageNo.clear();
}

bool Format::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        mName = value;
    } else if (name == "image") {
        mImage = value;
    } else if (name == "image-no") {
        mImageNo = value;
    } else {
        return false;
    }
    return true;
}

std::int32_t Format::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

}  // namespace cfg
