#include "dataengine/tf/KeyIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(KeyIndex, FindsEachTextAtItsFirstPositionAcrossGrowth)
{
    // Enough texts to grow the table many times, with look-alikes (common prefixes, one text
    // the prefix of another) and the empty text among them.
    std::vector<std::string> texts = {"", "R", "R-1", "R-10", "R-1 ", "r-1"};
    for (int i = 0; i < 5000; ++i) {
        texts.push_back("ITEM" + std::to_string(i));
    }
    TF::KeyIndex index;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(index.insert(texts[i], static_cast<std::int32_t>(i))) << texts[i];
    }
    EXPECT_EQ(index.size(), texts.size());
    // A second position for a text is refused; the first stays.
    EXPECT_FALSE(index.insert(std::string("R-10"), 99));
    EXPECT_EQ(index.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(index.find(texts[i]), static_cast<std::int32_t>(i)) << texts[i];
    }
    for (const char* absent : {"R-", "R-100", "ITEM5000", "item1", " "}) {
        EXPECT_EQ(index.find(absent), TF::KeyIndex::kAbsent) << absent;
        EXPECT_FALSE(index.contains(absent)) << absent;
    }
}

TEST(KeyIndex, EmptyReservedAndClearedIndexesFindNothing)
{
    TF::KeyIndex index;
    EXPECT_EQ(index.find("R-1"), TF::KeyIndex::kAbsent);
    EXPECT_EQ(index.find(""), TF::KeyIndex::kAbsent);
    index.reserve(1000);
    EXPECT_EQ(index.find("R-1"), TF::KeyIndex::kAbsent);
    EXPECT_TRUE(index.insert("R-1", 4));
    EXPECT_EQ(index.find("R-1"), 4);
    index.clear();
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.find("R-1"), TF::KeyIndex::kAbsent);
    EXPECT_TRUE(index.insert("R-1", 7));
    EXPECT_EQ(index.find("R-1"), 7);
}
