/*
 * Tests TXNODE, one path step of the form "name[index]". The constructor splits the text into a
 * name, an index text and an index number, and toString and getText print the step back from those
 * parts. The setters rebuild the text, and less orders steps by name and then by index number,
 * ignoring differences in the index text.
 */
#include "dataengine/tf/TXNODE.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(TXNODE, ParsesAndPrintsStepsAsATable)
{
    struct Row {
        std::string text;
        std::string name;
        std::string index;
        std::uint32_t number;
        std::string printed;
    };
    // The name runs up to the first "["; an index exists only if a "]" follows, and anything after
    // that "]" is dropped. The number skips leading blanks and stops at the first non-digit. Text
    // starting with a letter or a minus sign gives 0, and an overflow gives 4294967295.
    const Row rows[] = {
        {"price[3]", "price", "3", 3, "price[3]"},
        {"price", "price", "", 0, "price"},
        {"price[3]extra", "price", "3", 3, "price[3]"},
        {"price[", "price", "", 0, "price"},
        {"price[3", "price", "", 0, "price"},
        {"a[]", "a", "", 0, "a"},
        {"a[ 2 ]", "a", " 2 ", 2, "a[ 2 ]"},  // blanks kept, number read past them
        {"a[2x]", "a", "2x", 2, "a[2x]"},     // reading stops at the first non-digit
        {"a[x2]", "a", "x2", 0, "a[x2]"},
        {"a[-1]", "a", "-1", 0, "a[-1]"},
        {"a[99999999999]", "a", "99999999999", 4294967295u, "a[99999999999]"},
        {"a[1]][2]", "a", "1", 1, "a[1]"},
        {"[4]", "", "4", 4, "[4]"},
        {"", "", "", 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const TF::TXNODE node(row.text);
        EXPECT_EQ(node.getName(), row.name);
        EXPECT_EQ(node.getIndex(), row.index);
        EXPECT_EQ(node.getIndexNumber(), row.number);
        EXPECT_EQ(node.hasIndex(), !row.index.empty());
        EXPECT_EQ(node.toString(), row.printed);
        EXPECT_EQ(node.getText(), row.printed);
    }
}

TEST(TXNODE, SettersRebuildTheText)
{
    TF::TXNODE node("price[2]");
    node.setName("cost");
    EXPECT_EQ(node.getText(), "cost[2]");
    // setIndexNumber replaces the index text as well, so the printed step shows the new number.
    node.setIndexNumber(17);
    EXPECT_EQ(node.getText(), "cost[17]");
    node.setIndex("");
    EXPECT_EQ(node.getText(), "cost");
    node.setText("x[1]");
    EXPECT_EQ(node, TF::TXNODE("x[1]"));
    EXPECT_NE(node, TF::TXNODE("x"));
}

TEST(TXNODE, OrdersByNameThenIndexNumber)
{
    // Listed in increasing order: no index counts as number 0 and sorts first, "a[2]" comes before
    // "a[10]" by number, and names are compared before numbers, so "a[10]" comes before "ab".
    const std::vector<std::string> ordered{"a", "a[1]", "a[2]", "a[10]", "ab", "b"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        for (std::size_t j = 0; j < ordered.size(); ++j) {
            SCOPED_TRACE(ordered[i] + " vs " + ordered[j]);
            EXPECT_EQ(TF::TXNODE::less(TF::TXNODE(ordered[i]), TF::TXNODE(ordered[j])), i < j);
        }
    }
    // Equal names and equal numbers are not ordered, whatever their index texts.
    EXPECT_FALSE(TF::TXNODE::less(TF::TXNODE("a[2]"), TF::TXNODE("a[ 2]")));
    EXPECT_FALSE(TF::TXNODE::less(TF::TXNODE("a[ 2]"), TF::TXNODE("a[2]")));
}
