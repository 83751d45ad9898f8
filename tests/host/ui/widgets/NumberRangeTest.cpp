// The ranges of number boxes: which numbers each takes, and the words that name it.

#include "host/ui/widgets/NumberRange.h"

#include <gtest/gtest.h>

#include <limits>

// Each row pairs a range and a value with whether IsInRange takes it and the words DescribeRange
// gives. Counts take whole numbers from 1 to their top, and lengths and ValueFrom take numbers
// from their lowest upward. ValueAbove excludes its lowest and includes its top, which is 1e15
// when none is given. Every range, AnyNumber included, is cut to ±1e15, so a range asked for from
// -1e300 to 1e300 describes and tests as ±1e15. Not-a-number and the infinities are refused by
// all.
TEST(NumberRange, TakesFiniteNumbersInsideItsRangeAndSaysWhichInWords)
{
    const PMReal infinity = std::numeric_limits<PMReal>::infinity();
    const PMReal nan = std::numeric_limits<PMReal>::quiet_NaN();
    // Every range stops at the largest number the host takes, 1e15, either way.
    const char* const kLength = "a number from 0 to 1000000000000000";
    const char* const kAny = "a number from -1000000000000000 to 1000000000000000";
    struct Row {
        const char* name;
        host::NumberRange range;
        PMReal value;
        bool taken;
        const char* words;
    };
    // 1e15 + 1 is below 2^53, so it is a distinct double, and refusing it shows the bound is exact
    // rather than rounded.
    const Row rows[] = {
        {"a count of 1", host::CountRange("n", 10), 1, true, "a whole number from 1 to 10"},
        {"a count of 10", host::CountRange("n", 10), 10, true, "a whole number from 1 to 10"},
        {"a count of 0", host::CountRange("n", 10), 0, false, "a whole number from 1 to 10"},
        {"a count of -1", host::CountRange("n", 10), -1, false, "a whole number from 1 to 10"},
        {"a count above its top", host::CountRange("n", 10), 11, false,
         "a whole number from 1 to 10"},
        {"a count of 2.5", host::CountRange("n", 10), 2.5, false, "a whole number from 1 to 10"},
        {"a length of 0", host::LengthRange("w"), 0, true, kLength},
        {"a length of -50", host::LengthRange("w"), -50, false, kLength},
        {"a length as large as the host takes", host::LengthRange("w"), 1e15, true, kLength},
        {"a length just beyond it", host::LengthRange("w"), 1e15 + 1, false, kLength},
        {"a huge length", host::LengthRange("w"), 1e300, false, kLength},
        {"an infinite length", host::LengthRange("w"), infinity, false, kLength},
        {"a length that is no number", host::LengthRange("w"), nan, false, kLength},
        {"a step of 0", host::ValueAbove("s", 0), 0, false,
         "a number above 0 and at most 1000000000000000"},
        {"a step of 0.001", host::ValueAbove("s", 0), 0.001, true,
         "a number above 0 and at most 1000000000000000"},
        {"a step at its top", host::ValueAbove("s", 0, 5), 5, true,
         "a number above 0 and at most 5"},
        {"a size inside", host::ValueRange("s", 8, 512), 8.5, true, "a number from 8 to 512"},
        {"a size below", host::ValueRange("s", 8, 512), 7.9, false, "a number from 8 to 512"},
        {"a limit of 0", host::ValueFrom("l", 0), 0, true, kLength},
        {"a limit beyond what the host takes", host::ValueFrom("l", 0), 2e15, false, kLength},
        {"any negative number", host::AnyNumber("x"), -50, true, kAny},
        {"the most negative number the host takes", host::AnyNumber("x"), -1e15, true, kAny},
        {"one beyond it", host::AnyNumber("x"), -1e308, false, kAny},
        {"any number but an infinite one", host::AnyNumber("x"), -infinity, false, kAny},
        {"a range asking for more than the host takes", host::ValueRange("x", -1e300, 1e300), 1e16,
         false, kAny},
    };
    // Both checks run for every row, so a wrong description fails a row even when its value is
    // judged right.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host::IsInRange(row.range, row.value), row.taken);
        EXPECT_EQ(host::DescribeRange(row.range), row.words);
    }
    // The refusal names the box, the range words and the text exactly as typed; 2147483647 is the
    // largest int32, here the count's top.
    EXPECT_EQ(
        host::DescribeRefusedNumber(host::CountRange("Columns", 2147483647), "Columns", "abc"),
        "The box \"Columns\" takes a whole number from 1 to 2147483647, not \"abc\".");
}
