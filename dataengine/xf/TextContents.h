#pragma once

#include "dataengine/xf/DataObject.h"

#include <string>

namespace XF {

// Tag name of every text node.
inline constexpr const char* kTextNodeTag = "[NodeTypeText]";

// The character data of an element, as one object. Offered another text node it appends that
// node's text (merged); anything else, null included, is refused. Attributes are all unknown.
class TextContents : public DataObject {
public:
    TextContents();
    explicit TextContents(const std::string& text);
    explicit TextContents(std::string&& text);

    // Empties the text only; the tag name stays "[NodeTypeText]".
    void clear() override;
    std::int32_t onAddChild(std::unique_ptr<DataObject>& child) override;

    std::string getText() const { return mText; }
    const std::string& text() const { return mText; }

private:
    std::string mText;
};

}  // namespace XF
