#include "dataengine/tf/Format.h"

namespace TF {

bool Format::onSetAttribute(const std::string& name, const std::string& value)
{
    // The image flags stay in the stored list, where isImageId and isImage read them.
    return FormatBase::onSetAttribute(name, value) || name == "image-id" || name == "image";
}

std::int32_t Format::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

std::int32_t Format::accept(Visitor& visitor)
{
    return visitor.visitFormat(this);
}

bool Format::isImageId() const
{
    return getAttribute("image-id") == "true";
}

bool Format::isImage() const
{
    return getAttribute("image") == "true";
}

}  // namespace TF
