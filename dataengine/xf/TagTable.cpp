/*
 * Finds a tag name's index by scanning a factory's table to its null-named end row; a null table
 * gives -1.
 */
#include "dataengine/xf/TagTable.h"

namespace XF {

std::int32_t lookupTagIndex(const std::string& name, const TagTableRow* table)
{
    if (table == nullptr) {
        return -1;
    }
    for (const TagTableRow* row = table; row->name != nullptr; ++row) {
        if (name == row->name) {
            return row->index;
        }
    }
    return -1;
}

}  // namespace XF
