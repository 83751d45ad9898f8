/*
 * Maps configuration tag names to the data objects that hold them. The tag table pairs each name
 * with an index, and create switches on the looked-up index to build the matching type. Each
 * object is given the tag name it was created for. Names listed in the table but without a case
 * get no object.
 */
#include "config/cfg/ConfigDataFactory.h"

#include "config/cfg/CfgProperty.h"
#include "config/cfg/CharDef.h"
#include "config/cfg/Color.h"
#include "config/cfg/ColorDef.h"
#include "config/cfg/ConfigRoot.h"
#include "config/cfg/ConversionText.h"
#include "config/cfg/DataConversion.h"
#include "config/cfg/DataDomain.h"
#include "config/cfg/Format.h"
#include "config/cfg/FormatConfig.h"
#include "config/cfg/NotDiffChar.h"
#include "config/cfg/NotDifferenceDef.h"
#include "config/cfg/PluginConfig.h"
#include "config/cfg/StateColor.h"

namespace cfg {

// The root row uses XF::kRootTagName instead of a literal. The row of nullptr and -1 closes the
// table. Adding a tag needs both a row here and a case in create, or the name yields null.
const XF::TagTableRow kConfigTagTable[] = {
    {XF::kRootTagName, kConfigRootTag},
    {"plugin-config", kPluginConfigTag},
    {"data-domain", kDataDomainTag},
    {"format-config", kFormatConfigTag},
    {"format", kFormatTag},
    {"image-set", kImageSetTag},
    {"image-no", kImageNoTag},
    {"image-name", kImageNameTag},
    {"ignore-field", kIgnoreFieldTag},
    {"not-difference", kNotDifferenceTag},
    {"char", kCharTag},
    {"color-def", kColorDefTag},
    {"color", kColorTag},
    {"state-color", kStateColorTag},
    {"notdiff-char", kNotDiffCharTag},
    {"data-conversion", kDataConversionTag},
    {"conversion-text", kConversionTextTag},
    {"property", kPropertyTag},
    {"property-set", kPropertySetTag},
    {nullptr, -1},
};

std::unique_ptr<XF::DataObject> ConfigDataFactory::create(const std::string& tagName)
{
    // Of the 19 named rows, 14 have a case. The other 5 (image-set, image-no, image-name,
    // ignore-field and property-set) fall to default.
    switch (XF::lookupTagIndex(tagName, kConfigTagTable)) {
    case kConfigRootTag:
        // The caller receives sole ownership of the new object. A null result means no object was
        // made for that name.
        return std::make_unique<ConfigRoot>(tagName);
    case kPluginConfigTag:
        return std::make_unique<PluginConfig>(tagName);
    case kDataDomainTag:
        return std::make_unique<DataDomain>(tagName);
    case kFormatConfigTag:
        return std::make_unique<FormatConfig>(tagName);
    case kFormatTag:
        return std::make_unique<Format>(tagName);
    case kNotDifferenceTag:
        return std::make_unique<NotDifferenceDef>(tagName);
    case kCharTag:
        return std::make_unique<CharDef>(tagName);
    case kColorDefTag:
        return std::make_unique<ColorDef>(tagName);
    case kColorTag:
        return std::make_unique<Color>(tagName);
    case kStateColorTag:
        return std::make_unique<StateColor>(tagName);
    case kNotDiffCharTag:
        return std::make_unique<NotDiffChar>(tagName);
    case kDataConversionTag:
        return std::make_unique<DataConversion>(tagName);
    case kConversionTextTag:
        return std::make_unique<ConversionText>(tagName);
    case kPropertyTag:
        return std::make_unique<CfgProperty>(tagName);
    default:
        // The skipped names, and every name outside the table.
        return nullptr;
    }
}

}  // namespace cfg
