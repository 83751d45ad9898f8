#pragma once

#include "dataengine/tf/Field.h"

#include <string>

namespace TF {

// A field naming one image file of an image record: the file's path, its image name (also the
// step name), the xpath and the id of the data field it belongs to. Built by the image-record
// builders under a tag of their choosing.
class ImageFileField : public Field {
public:
    explicit ImageFileField(const std::string& tagName);

    // The field's rules first, then "path", "name", "xpath" and "field-id" fill the members.
    bool onSetAttribute(const std::string& name, const std::string& value) override;

    virtual std::string getFilePath() const;
    virtual std::string getImageName() const;
    virtual std::string getXPath() const;
    virtual std::string getFieldId() const;

private:
    std::string mFilePath;
    std::string mImageName;
    std::string mXPath;
    std::string mFieldId;
};

}  // namespace TF
