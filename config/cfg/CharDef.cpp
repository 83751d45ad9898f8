/*
 * Holds a char element's index and value: the value attribute is unescaped, and text children are
 * appended to it.
 */
#include "config/cfg/CharDef.h"

#include "dataengine/xf/TextContents.h"

namespace cfg {

CharDef::CharDef(const std::string& tagName) : DataObject(tagName) {}

void CharDef::clear()
{
    mIndex.clear();
    mValue.clear();
}

// The control character that a two-character escape stands for, or the value unchanged.
static std::string unescapeCharValue(const std::string& value)
{
    // Only these exact two-character texts are mapped. A longer text such as "\\r\\n" is kept as
    // written.
    if (value == "\\r") {
        return "\r";
    }
    if (value == "\\n") {
        return "\n";
    }
    if (value == "\\t") {
        return "\t";
    }
    return value;
}

bool CharDef::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "index") {
        mIndex = value;
        return true;
    }
    if (name == "value") {
        mValue = unescapeCharValue(value);
        return true;
    }
    return false;
}

std::int32_t CharDef::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    const auto* text = dynamic_cast<const XF::TextContents*>(child.get());
    if (text == nullptr) {
        return XF::kChildRefused;
    }
    // Appended text is not unescaped. An attribute "\\t" followed by the text "x" gives a tab
    // followed by "x".
    mValue += text->text();
    return XF::kChildMerged;
}

}  // namespace cfg
