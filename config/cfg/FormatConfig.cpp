/*
 * Indexes formats by name as they are adopted, in one map that also owns them; the first format of
 * a name wins and later ones are refused.
 */
#include "config/cfg/FormatConfig.h"

namespace cfg {

FormatConfig::FormatConfig(const std::string& tagName) : DataObject(tagName) {}

void FormatConfig::clear()
{
    mName.clear();
    mFormats.clear();
}

bool FormatConfig::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name != "name") {
        return false;
    }
    mName = value;
    return true;
}

std::int32_t FormatConfig::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    const auto* format = dynamic_cast<const Format*>(child.get());
    // The child is only inspected here; it is taken from `child` once both checks pass.
    if (format == nullptr || mFormats.count(format->getName()) != 0) {
        return XF::kChildRefused;
    }
    const std::string name = format->getName();
    mFormats.emplace(name, XF::takeAs<Format>(child));
    return XF::kChildAdopted;
}

const Format* FormatConfig::findFormat(const std::string& name) const
{
    const auto found = mFormats.find(name);
    return found == mFormats.end() ? nullptr : found->second.get();
}

}  // namespace cfg
