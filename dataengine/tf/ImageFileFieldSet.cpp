/*
 * Adds three image attributes to a field set, read into strings the getters return by value.
 */
#include "dataengine/tf/ImageFileFieldSet.h"

namespace TF {

ImageFileFieldSet::ImageFileFieldSet(const std::string& tagName) : FieldSet(tagName) {}

bool ImageFileFieldSet::onSetAttribute(const std::string& name, const std::string& value)
{
    // The field set handles the attribute first; "name", "xpath" and "field-id" are then accepted
    // whatever it answered.
    const bool known = FieldSet::onSetAttribute(name, value);
    if (name == "name") {
        mImageName = value;
    } else if (name == "xpath") {
        mXPath = value;
    } else if (name == "field-id") {
        mFieldId = value;
    } else {
        return known;
    }
    return true;
}

std::string ImageFileFieldSet::getImageName() const
{
    return mImageName;
}

std::string ImageFileFieldSet::getXPath() const
{
    return mXPath;
}

std::string ImageFileFieldSet::getFieldId() const
{
    return mFieldId;
}

}  // namespace TF
