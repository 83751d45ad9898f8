#pragma once

#include "dataengine/tf/DataFileTags.h"
#include "dataengine/tf/FormatSet.h"

#include <string>

namespace TF {

// A form, the element "form": the format of one record layout, named by the id that records
// give as their "format-ref". Its path is its id as root alone; without root it is empty, so
// the paths of its entries without root are relative to a record.
class FormatInfo : public FormatSet {
public:
    explicit FormatInfo(const std::string& tagName = kTagFormatInfo) : FormatSet(tagName) {}

    TXPATH getPath(bool withRoot) const override;
    // The children in sequence order.
    std::int32_t accept(Visitor& visitor) override;
};

}  // namespace TF
