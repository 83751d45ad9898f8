/*
 * Reads four image attributes into strings on top of the field's own attributes.
 */
#include "dataengine/tf/ImageFileField.h"

namespace TF {

ImageFileField::ImageFileField(const std::string& tagName) : Field(tagName) {}

bool ImageFileField::onSetAttribute(const std::string& name, const std::string& value)
{
    // The base sees every attribute first; the four image names then answer true even when the
    // base does not know them, and any other name keeps the base's answer.
    const bool known = Field::onSetAttribute(name, value);
    if (name == "path") {
        mFilePath = value;
    } else if (name == "name") {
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

std::string ImageFileField::getFilePath() const
{
    return mFilePath;
}

std::string ImageFileField::getImageName() const
{
    return mImageName;
}

std::string ImageFileField::getXPath() const
{
    return mXPath;
}

std::string ImageFileField::getFieldId() const
{
    return mFieldId;
}

}  // namespace TF
