/*
 * Keeps a "state-color" entry's three attribute texts and resolves its two colour references
 * through the parent "color-def" at each call. Nothing is cached, so each call reads the parent's
 * colours as they are at that moment.
 */
#include "config/cfg/StateColor.h"

#include "config/cfg/ColorDef.h"

namespace cfg {

StateColor::StateColor(const std::string& tagName) : DataObject(tagName) {}

void StateColor::clear()
{
    mName.clear();
    mTextColor.clear();
    mBackgroundColor.clear();
}

bool StateColor::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "name") {
        mName = value;
    } else if (name == "text-color") {
        mTextColor = value;
    } else if (name == "background-color") {
        mBackgroundColor = value;
    } else {
        // False marks the attribute as unknown to the caller, and nothing is stored.
        return false;
    }
    return true;
}

std::int32_t StateColor::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

const Color* StateColor::getTextColor() const
{
    return findReferencedColor(mTextColor);
}

const Color* StateColor::getBackgroundColor() const
{
    return findReferencedColor(mBackgroundColor);
}

const Color* StateColor::findReferencedColor(const std::string& reference) const
{
    const auto* colorDef = dynamic_cast<const ColorDef*>(getParent());
    // Example: "@red" under a "color-def" looks up "red". A text of "red" or "" gives null without
    // any look-up, and so does a parent of another type.
    if (colorDef == nullptr || reference.empty() || reference[0] != '@') {
        return nullptr;
    }
    return colorDef->findColor(reference.substr(1));
}

}  // namespace cfg
