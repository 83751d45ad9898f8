/*
 * Text nodes that gather an element's character data: a text node offered as a child is appended
 * and merged, and anything else is refused.
 */
#include "dataengine/xf/TextContents.h"

#include <utility>

namespace XF {

TextContents::TextContents() : DataObject(kTextNodeTag) {}

TextContents::TextContents(const std::string& text) : DataObject(kTextNodeTag), mText(text) {}

TextContents::TextContents(std::string&& text) : DataObject(kTextNodeTag), mText(std::move(text)) {}

void TextContents::clear()
{
    mText.clear();
}

std::int32_t TextContents::onAddChild(std::unique_ptr<DataObject>& child)
{
    // A null child casts to null and is refused as well.
    const auto* text = dynamic_cast<const TextContents*>(child.get());
    if (text == nullptr) {
        return kChildRefused;
    }
    mText += text->mText;
    return kChildMerged;
}

}  // namespace XF
