#pragma once

#include <cstdint>
#include <string>

namespace XF {

// Name under which a factory is asked for the object of the document itself (row 0 of a table).
inline constexpr const char* kRootTagName = "_ROOT";

// One row of a factory's tag table. A table is a static array ended by {nullptr, -1}; rows are
// numbered 0, 1, 2, ... in order and the index is the kind the factory switches on.
struct TagTableRow {
    const char* name;
    std::int32_t index;
};

// The index of the first row whose name equals `name` exactly (case and blanks count), or -1.
std::int32_t lookupTagIndex(const std::string& name, const TagTableRow* table);

}  // namespace XF
