#include "config/cfg/Color.h"

#include <gtest/gtest.h>

#include <string>

TEST(Color, ReadsTwoHexadecimalDigitsPerComponentFromTheFirstSevenCharacters)
{
    struct Row {
        const char* value;
        cfg::RGB expected;
    };
    const Row rows[] = {
        {"#FF8000", {255, 128, 0}},
        {"#ff8000", {255, 128, 0}},
        {"#FFF", {255, 15, 0}},          // pairs "FF", "F" and a missing one
        {"#GG0000", {0, 0, 0}},          // a pair that starts with a non-digit gives 0
        {"#FF80001234", {255, 128, 0}},  // characters after the seventh are ignored
        {"#1G2H3Z", {1, 2, 3}},          // each pair stops at its first non-digit
        {"#", {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        cfg::Color color("color");
        EXPECT_TRUE(color.setAttribute("value", row.value));
        EXPECT_EQ(color.getRGB(), row.expected);
        EXPECT_EQ(color.getValue(), row.value);
    }
}

TEST(Color, KeepsAValueWithoutHashAndLeavesTheComponentsUnset)
{
    cfg::Color color("color");
    EXPECT_TRUE(color.setAttribute("value", "FF8000"));
    EXPECT_EQ(color.getValue(), "FF8000");
    EXPECT_EQ(color.getRGB(), (cfg::RGB{0, 0, 0}));
}
