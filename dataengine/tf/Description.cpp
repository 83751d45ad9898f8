/*
 * Gathers a description element's text: each text child is appended to mText and reported merged,
 * any other child is refused, and destruction tells the reading record to drop its link.
 */
#include "dataengine/tf/Description.h"

#include "dataengine/tf/Record.h"
#include "dataengine/xf/TextContents.h"

namespace TF {

Description::Description(const std::string& tagName) : XF::DataObject(tagName) {}

Description::~Description()
{
    if (mReader != nullptr) {
        mReader->forgetDescription(this);
    }
}

void Description::clear()
{
    mText.clear();
}

std::int32_t Description::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    const auto* text = dynamic_cast<const XF::TextContents*>(child.get());
    if (text == nullptr) {
        return XF::kChildRefused;
    }
    mText += text->text();
    return XF::kChildMerged;
}

}  // namespace TF
