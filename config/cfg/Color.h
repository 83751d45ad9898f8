#pragma once

#include "config/cfg/RGB.h"
#include "dataengine/xf/DataObject.h"

#include <string>

namespace cfg {

// A named "color" of a "color-def". Its "value" is kept as written; a value that begins with
// "#" also sets the components from its next six characters, two hexadecimal digits each (see
// parseColorValue). A value without "#" leaves the components at 0. It takes no children.
class Color : public XF::DataObject {
public:
    explicit Color(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getName() const { return mName; }
    const std::string& getValue() const { return mValue; }
    RGB getRGB() const { return mRGB; }

    // The components of a value that begins with "#": of its first seven characters, characters
    // 2-3, 4-5 and 6-7 are each read as a hexadecimal number up to the first character that is
    // not a hexadecimal digit; an empty or missing pair, or one that starts with such a
    // character, gives 0. "#FFF" gives (255, 15, 0); characters after the seventh are ignored.
    static RGB parseColorValue(const std::string& value);

private:
    std::string mName;
    std::string mValue;
    RGB mRGB;
};

}  // namespace cfg
