#pragma once

#include "dataengine/tf/FieldSet.h"

#include <string>

namespace TF {

// A field set that groups image files in an image record: its image name (also the step name),
// the xpath and the id of the data field it stands for. Built by the image-record builders.
class ImageFileFieldSet : public FieldSet {
public:
    explicit ImageFileFieldSet(const std::string& tagName);

    // The field set's rules first, then "name", "xpath" and "field-id" fill the members.
    bool onSetAttribute(const std::string& name, const std::string& value) override;

    virtual std::string getImageName() const;
    virtual std::string getXPath() const;
    virtual std::string getFieldId() const;

private:
    std::string mImageName;
    std::string mXPath;
    std::string mFieldId;
};

}  // namespace TF
