#pragma once

#include <cstdint>
#include <string>

namespace vl {

// The sort settings of one format of the record list: the sort order (a mode of SortRecords, 1
// keeps the listing order) and the sort keys (field keys joined by "," without blanks, a
// descending key followed by "[DESC]").
class SortConfig {
public:
    virtual ~SortConfig() = default;

    std::int32_t order = 1;
    std::string keys;
};

}  // namespace vl
