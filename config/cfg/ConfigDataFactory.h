#pragma once

#include "dataengine/xf/IDataFactory.h"
#include "dataengine/xf/TagTable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace cfg {

// Kinds of the configuration's tag table, numbered as its rows.
constexpr std::int32_t kConfigRootTag = 0;       // "_ROOT"
constexpr std::int32_t kPluginConfigTag = 1;     // "plugin-config"
constexpr std::int32_t kDataDomainTag = 2;       // "data-domain"
constexpr std::int32_t kFormatConfigTag = 3;     // "format-config"
constexpr std::int32_t kFormatTag = 4;           // "format"
constexpr std::int32_t kImageSetTag = 5;         // "image-set", skipped
constexpr std::int32_t kImageNoTag = 6;          // "image-no", skipped
constexpr std::int32_t kImageNameTag = 7;        // "image-name", skipped
constexpr std::int32_t kIgnoreFieldTag = 8;      // "ignore-field", skipped
constexpr std::int32_t kNotDifferenceTag = 9;    // "not-difference"
constexpr std::int32_t kCharTag = 10;            // "char"
constexpr std::int32_t kColorDefTag = 11;        // "color-def"
constexpr std::int32_t kColorTag = 12;           // "color"
constexpr std::int32_t kStateColorTag = 13;      // "state-color"
constexpr std::int32_t kNotDiffCharTag = 14;     // "notdiff-char"
constexpr std::int32_t kDataConversionTag = 15;  // "data-conversion"
constexpr std::int32_t kConversionTextTag = 16;  // "conversion-text"
constexpr std::int32_t kPropertyTag = 17;        // "property"
constexpr std::int32_t kPropertySetTag = 18;     // "property-set", skipped

// The configuration's tag table, ended by {nullptr, -1}.
extern const XF::TagTableRow kConfigTagTable[];

// Makes the cfg object of a configuration element. Names outside the table and the five
// skipped names make nothing, so the parser drops those elements with their contents and no
// message.
class ConfigDataFactory : public XF::IDataFactory {
public:
    std::unique_ptr<XF::DataObject> create(const std::string& tagName) override;
};

}  // namespace cfg
