/*
 * Checks the text helpers against tables of inputs and expected pieces, and the printf-style
 * formatter against fixed outputs. Each row runs under its own SCOPED_TRACE, so a failing case
 * names its input.
 */
#include "dataengine/util/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Pieces = std::vector<std::string>;

TEST(StringUtils, SplitStringAsATable)
{
    struct Row {
        std::string text;
        std::string delimiter;
        Pieces expected;
    };
    // The rows fix the edge cases: a trailing delimiter adds no empty piece while a leading one
    // does, a lone delimiter gives one empty piece, an empty text gives no pieces, and an empty
    // delimiter leaves the text whole.
    const Row rows[] = {
        {"F1,F2,,F3", ",", {"F1", "F2", "", "F3"}},
        {"a,", ",", {"a"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {",", ",", {""}},
        {",,", ",", {"", ""}},
        {" a , b ", ",", {" a ", " b "}},
        {"name price[DESC]", " ", {"name", "price[DESC]"}},
        {"a::b", "::", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("\"" + row.text + "\" at \"" + row.delimiter + "\"");
        EXPECT_EQ(SplitString(row.text, row.delimiter), row.expected);
    }
}

TEST(StringUtils, SplitCsvLineAsATable)
{
    struct Row {
        const char* name;
        std::string line;
        Pieces expected;
    };
    // Quoted cells may hold commas, a doubled quote inside one stands for a single quote, an open
    // quote runs to the end of the line, and a stray quote in plain text is dropped.
    const Row rows[] = {
        {"plain cells", "a,b,c", {"a", "b", "c"}},
        {"quoted comma", "a,\"b,c\",d", {"a", "b,c", "d"}},
        {"doubled quotes inside", "\"x\"\"y\",z", {"x\"y", "z"}},
        {"empty quoted cell", "\"\",q", {"", "q"}},
        {"quoted cell last", "a,\"b,c\"", {"a", "b,c"}},
        // The comma added while looking for the closing quote stays.
        {"unclosed quote at the end", "a,\"b", {"a", "b,"}},
        {"unclosed quote over the rest", "\"x,y", {"x,y"}},
        {"placeholder text becomes a quote", "a&dqut;b", {"a\"b"}},
        {"leading comma", ",a", {"", "a"}},
        {"trailing comma", "a,", {"a"}},
        {"empty line", "", {}},
        {"blanks kept", " a , \"b\" ", {" a ", " b "}},
        {"quote inside plain text removed", "ab\"c\"d,e", {"abcd", "e"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitCsvLine(row.line), row.expected);
    }
}

TEST(StringUtils, FormatStringFormatsLikePrintf)
{
    EXPECT_EQ(FormatString("%s-%d", "A", 7), "A-7");
    // The width 5 with zero fill and one decimal turns 2.25 into "002.2", and %x prints 255 as
    // lowercase hex.
    EXPECT_EQ(FormatString("%05.1f|%x", 2.25, 255u), "002.2|ff");
    // A 5000-character argument checks that long output comes back whole, not cut short.
    const std::string longText(5000, 'z');
    EXPECT_EQ(FormatString("<%s>", longText.c_str()), "<" + longText + ">");
}
