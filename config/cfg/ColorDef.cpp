/*
 * Holds the colors and state colors of a color-def, keyed by name, and owns each child it adopts.
 */
#include "config/cfg/ColorDef.h"

namespace cfg {

ColorDef::ColorDef(const std::string& tagName) : DataObject(tagName) {}

void ColorDef::clear()
{
    mStateColors.clear();
    mColors.clear();
}

std::int32_t ColorDef::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    if (const auto* color = dynamic_cast<const Color*>(child.get())) {
        // A duplicate is refused before ownership is taken, so the first entry of a name stays and
        // the later child is left with the caller.
        if (mColors.count(color->getName()) != 0) {
            return XF::kChildRefused;
        }
        // The key is copied before ownership of the child passes to the map.
        const std::string name = color->getName();
        mColors.emplace(name, XF::takeAs<Color>(child));
        return XF::kChildAdopted;
    }
    if (const auto* stateColor = dynamic_cast<const StateColor*>(child.get())) {
        if (mStateColors.count(stateColor->getName()) != 0) {
            return XF::kChildRefused;
        }
        const std::string name = stateColor->getName();
        mStateColors.emplace(name, XF::takeAs<StateColor>(child));
        return XF::kChildAdopted;
    }
    // Any child other than a color or state color is refused.
    return XF::kChildRefused;
}

const Color* ColorDef::findColor(const std::string& name) const
{
    const auto found = mColors.find(name);
    // Returns null when no entry has that name; the returned pointer stays owned by the map.
    return found == mColors.end() ? nullptr : found->second.get();
}

const StateColor* ColorDef::findStateColor(const std::string& name) const
{
    const auto found = mStateColors.find(name);
    return found == mStateColors.end() ? nullptr : found->second.get();
}

}  // namespace cfg
