// The ranges of number boxes: which numbers each takes, and the words that name it.

#include "host/ui/widgets/NumberRange.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberRange, TakesFiniteNumbersInsideItsRangeAndSaysWhichInWords)
{
    const PMReal infinity = std::numeric_limits<PMReal>::infinity();
    const PMReal nan = std::numeric_limits<PMReal>::quiet_NaN();
    struct Row {
        const char* name;
        host::NumberRange range;
        PMReal value;
        bool taken;
        const char* words;
    };
    const Row rows[] = {
        {"a count of 1", host::CountRange("n", 10), 1, true, "a whole number from 1 to 10"},
        {"a count of 10", host::CountRange("n", 10), 10, true, "a whole number from 1 to 10"},
        {"a count of 0", host::CountRange("n", 10), 0, false, "a whole number from 1 to 10"},
        {"a count of -1", host::CountRange("n", 10), -1, false, "a whole number from 1 to 10"},
        {"a count above its top", host::CountRange("n", 10), 11, false,
         "a whole number from 1 to 10"},
        {"a count of 2.5", host::CountRange("n", 10), 2.5, false, "a whole number from 1 to 10"},
        {"a length of 0", host::LengthRange("w"), 0, true, "a number of 0 or more"},
        {"a length of -50", host::LengthRange("w"), -50, false, "a number of 0 or more"},
        {"a huge length", host::LengthRange("w"), 1e300, true, "a number of 0 or more"},
        {"an infinite length", host::LengthRange("w"), infinity, false, "a number of 0 or more"},
        {"a length that is no number", host::LengthRange("w"), nan, false, "a number of 0 or more"},
        {"a step of 0", host::ValueAbove("s", 0), 0, false, "a number above 0"},
        {"a step of 0.001", host::ValueAbove("s", 0), 0.001, true, "a number above 0"},
        {"a step at its top", host::ValueAbove("s", 0, 5), 5, true,
         "a number above 0 and at most 5"},
        {"a size inside", host::ValueRange("s", 8, 512), 8.5, true, "a number from 8 to 512"},
        {"a size below", host::ValueRange("s", 8, 512), 7.9, false, "a number from 8 to 512"},
        {"a limit of 0", host::ValueFrom("l", 0), 0, true, "a number of 0 or more"},
        {"any negative number", host::AnyNumber("x"), -50, true, "a number"},
        {"any number but an infinite one", host::AnyNumber("x"), -infinity, false, "a number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host::IsInRange(row.range, row.value), row.taken);
        EXPECT_EQ(host::DescribeRange(row.range), row.words);
    }
    EXPECT_EQ(
        host::DescribeRefusedNumber(host::CountRange("Columns", 2147483647), "Columns", "abc"),
        "The box \"Columns\" takes a whole number from 1 to 2147483647, not \"abc\".");
}
