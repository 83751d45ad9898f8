#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FormatBase.h"

#include <string>

namespace TF {

// A field entry of a format definition, the element "field". It takes no child. Its "image-id"
// and "image" attributes are kept as stored and read as flags.
class Format : public FormatBase {
public:
    explicit Format(const std::string& tagName = kTagFormat) : FormatBase(tagName) {}

    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;
    std::int32_t accept(Visitor& visitor) override;

    // Whether the stored attribute "image-id" is exactly "true".
    virtual bool isImageId() const;
    // Whether the stored attribute "image" is exactly "true".
    virtual bool isImage() const;
};

}  // namespace TF
