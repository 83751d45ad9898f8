/*
 * Checks that a tag name maps to the index of the first table row whose name equals it byte for
 * byte, and to -1 when no row matches.
 */
#include "dataengine/xf/TagTable.h"

#include <gtest/gtest.h>

#include <string>

TEST(TagTable, LookupMatchesNamesExactlyAndFirstRowWins)
{
    // Rows 1 and 3 share a name, so only a look-up that stops at the first match gives 1.
    static const XF::TagTableRow kTable[] = {
        {"_ROOT", 0}, {"property", 1}, {"property-set", 2}, {"property", 3}, {nullptr, -1},
    };
    struct Row {
        const char* name;
        std::string sought;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"root row", "_ROOT", 0},
        {"exact name", "property-set", 2},
        {"first of two equal rows", "property", 1},
        {"case counts", "Property", -1},
        {"blanks count", " property", -1},
        {"prefix of a name", "prop", -1},
        {"empty name", "", -1},
        {"embedded zero byte", std::string("property\0x", 10), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(XF::lookupTagIndex(row.sought, kTable), row.expected);
    }
}
