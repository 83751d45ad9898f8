/*
 * Sorts the plugin-config children by type: domains in a list searched linearly, format configs
 * and data conversions in owning lists with first-wins name indexes, and single not-difference and
 * colour parts. The colour lookups walk colour definition, state and colour, falling back at the
 * first missing link; the not-difference part can be swapped in or handed out after parsing.
 */
#include "config/cfg/PluginConfig.h"

#include <cassert>

namespace cfg {

PluginConfig::PluginConfig(const std::string& tagName) : DataObject(tagName) {}

PluginConfig::~PluginConfig() = default;

void PluginConfig::clear()
{
    mVersion.clear();
    mDataDomains.clear();
    // Each name index is cleared before the list it points into.
    mFormatConfigsByName.clear();
    mFormatConfigs.clear();
    mNotDifference.reset();
    mDataConversionsByName.clear();
    mDataConversions.clear();
    mColorDef.reset();
}

bool PluginConfig::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name != "version") {
        return false;
    }
    mVersion = value;
    return true;
}

std::int32_t PluginConfig::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    if (auto domain = XF::takeAs<DataDomain>(child)) {
        mDataDomains.push_back(std::move(domain));
        return XF::kChildAdopted;
    }
    if (auto formatConfig = XF::takeAs<FormatConfig>(child)) {
        mFormatConfigsByName.emplace(formatConfig->getName(), formatConfig.get());
        mFormatConfigs.push_back(std::move(formatConfig));
        return XF::kChildAdopted;
    }
    if (auto notDifference = XF::takeAs<NotDifferenceDef>(child)) {
        mNotDifference = std::move(notDifference);
        return XF::kChildAdopted;
    }
    if (auto conversion = XF::takeAs<DataConversion>(child)) {
        mDataConversionsByName.emplace(conversion->getName(), conversion.get());
        mDataConversions.push_back(std::move(conversion));
        return XF::kChildAdopted;
    }
    if (auto colorDef = XF::takeAs<ColorDef>(child)) {
        mColorDef = std::move(colorDef);
        return XF::kChildAdopted;
    }
    return XF::kChildRefused;
}

const DataDomain* PluginConfig::findDataDomain(const std::string& name) const
{
    // A linear scan in document order, so the first domain of a name is found even when names
    // repeat.
    for (const auto& domain : mDataDomains) {
        if (domain->getName() == name) {
            return domain.get();
        }
    }
    return nullptr;
}

const FormatConfig* PluginConfig::findFormatConfig(const std::string& name) const
{
    const auto found = mFormatConfigsByName.find(name);
    return found == mFormatConfigsByName.end() ? nullptr : found->second;
}

const DataConversion* PluginConfig::findDataConversion(const std::string& name) const
{
    const auto found = mDataConversionsByName.find(name);
    return found == mDataConversionsByName.end() ? nullptr : found->second;
}

void PluginConfig::replaceNotDifference(std::unique_ptr<NotDifferenceDef> part)
{
    // A null part only drops the held one, without going through addChild.
    if (part == nullptr) {
        mNotDifference.reset();
        return;
    }
    // Adopting through addChild makes this object the part's parent.
    std::unique_ptr<XF::DataObject> child = std::move(part);
    const std::int32_t result = addChild(child);
    // The assert is compiled out when NDEBUG is set; the cast to void keeps result used then.
    assert(result == XF::kChildAdopted && "a not-difference part is always adopted");
    (void)result;
}

std::unique_ptr<NotDifferenceDef> PluginConfig::releaseNotDifference()
{
    // Moving out of the unique_ptr leaves mNotDifference null.
    return std::move(mNotDifference);
}

RGB PluginConfig::getStateTextColor(const std::string& name, const RGB& fallback) const
{
    // Example: with no colour definition, or no state-color of that name, state stays null and the
    // fallback is answered with no further lookup.
    const StateColor* state = mColorDef ? mColorDef->findStateColor(name) : nullptr;
    const Color* color = state ? state->getTextColor() : nullptr;
    return color ? color->getRGB() : fallback;
}

RGB PluginConfig::getStateBackgroundColor(const std::string& name, const RGB& fallback) const
{
    const StateColor* state = mColorDef ? mColorDef->findStateColor(name) : nullptr;
    const Color* color = state ? state->getBackgroundColor() : nullptr;
    return color ? color->getRGB() : fallback;
}

}  // namespace cfg
