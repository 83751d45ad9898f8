#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>

namespace cfg {

// A "char" of the "not-difference" part: an index and a value. A value of exactly "\r", "\n"
// or "\t" (backslash and letter) stands for that control character; any other value is kept as
// written. The element's text is appended to the value (text children are merged); any other
// child is refused.
class CharDef : public XF::DataObject {
public:
    explicit CharDef(const std::string& tagName);

    void clear() override;
    bool onSetAttribute(const std::string& name, const std::string& value) override;
    std::int32_t onAddChild(std::unique_ptr<XF::DataObject>& child) override;

    const std::string& getIndex() const { return mIndex; }
    const std::string& getValue() const { return mValue; }

private:
    std::string mIndex;
    std::string mValue;
};

}  // namespace cfg
