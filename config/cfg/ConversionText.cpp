/*
 * Stores the three attributes of a conversion text as written and splits the target list only when
 * asked, so each getTargets call parses it again.
 */
#include "config/cfg/ConversionText.h"

#include "dataengine/util/StringUtils.h"

namespace cfg {

ConversionText::ConversionText(const std::string& tagName) : DataObject(tagName) {}

void ConversionText::clear()
{
    mFrom.clear();
    mTo.clear();
    mTarget.clear();
}

// Unknown attribute names answer false; a repeated one overwrites the earlier value.
bool ConversionText::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "from") {
        mFrom = value;
    } else if (name == "to") {
        mTo = value;
    } else if (name == "target") {
        mTarget = value;
    } else {
        return false;
    }
    return true;
}

std::int32_t ConversionText::onAddChild(std::unique_ptr<XF::DataObject>& /*child*/)
{
    return XF::kChildRefused;
}

std::vector<std::string> ConversionText::getTargets() const
{
    return SplitCsvLine(mTarget);
}

}  // namespace cfg
