#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>

namespace cfg {

// A "format" of a "format-config": its name and two texts about its image. It takes no
// children; the image elements that may stand inside it make no object and never reach it.
class Format : public XF::DataObject {
public:
    explicit Format(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    const std::string& getImage() const { return mImage; }
    const std::string& getImageNo() const { return mImageNo; }

private:
    std::string mName;
    std::string mImage;
    std::string mImageNo;
};

}  // namespace cfg
