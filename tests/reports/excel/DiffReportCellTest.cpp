/*
 * Checks that a cell at a 1-based row and column gets its spreadsheet reference, with the column
 * written as letters, so 27 gives AA and 703 gives AAA.
 */
#include "reports/excel/DiffReportCell.h"

#include <gtest/gtest.h>

TEST(DiffReportCell, ReferencesNameTheColumnByLetters)
{
    struct Row {
        std::int32_t row;
        std::int32_t column;
        const char* expected;
    };
    const Row rows[] = {
        {2, 1, "A2"},    {2, 2, "B2"},     {10, 26, "Z10"},
        {1, 27, "AA1"},  {1, 52, "AZ1"},   {1, 53, "BA1"},
        {1, 702, "ZZ1"}, {1, 703, "AAA1"}, {1048576, 16384, "XFD1048576"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DiffReportCell(row.row, row.column).GetReference(), row.expected);
    }
    // Column 0 is asked for directly and gives the empty string.
    EXPECT_EQ(ColumnLetters(0), "");
}
