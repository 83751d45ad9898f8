/*
 * Tests SaleInfo and SaleHeader. A SaleInfo is keyed by its pattern id with no index, keeps a
 * format ref and an id, and refuses record attributes. SaleHeader keeps only the first SaleInfo
 * for each pattern id and refuses anything else, logging a tracer message for each refusal. It
 * lists and walks its infos in key order, and its path step falls back to "__SALEHEADER[1]" until
 * it gets a name.
 */
#include "dataengine/tf/SaleHeader.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>

using treetest::adopt;

// Sets pattern-id first, then the other attributes; setAttribute results are ignored.
static std::unique_ptr<TF::SaleInfo> saleInfo(const std::string& patternId,
                                              const treetest::Attributes& more = {})
{
    auto made = treetest::make<TF::SaleInfo>({{"pattern-id", patternId}});
    for (const auto& [name, value] : more) {
        (void)made->setAttribute(name, value);
    }
    return made;
}

TEST(SaleInfo, KeepsPatternIdFormIdAndItsTwoTexts)
{
    auto made = saleInfo("P01", {{"format-ref", "F"}, {"id", "7"}, {"index", "2"}});
    EXPECT_EQ("P01", made->getNode().getText());  // keyed by pattern id, no index
    EXPECT_EQ("F", made->getFormatRef());
    EXPECT_EQ("7", made->getId());
    EXPECT_EQ("2", made->getInfoIndex());
    EXPECT_TRUE(made->getTracer().getMessages().empty());
    EXPECT_FALSE(made->setAttribute("item-id", "X"));
    EXPECT_FALSE(made->setAttribute("item-name", "Y"));
    EXPECT_EQ("P01", made->getName());
    // clear empties the id but keeps the format ref.
    made->clear();
    EXPECT_EQ("", made->getId());
    EXPECT_EQ("F", made->getFormatRef());
}

TEST(SaleHeader, KeepsTheFirstSaleInfoOfEachPatternIdInKeyOrder)
{
    TF::SaleHeader header;
    EXPECT_NE(nullptr, adopt(header, saleInfo("P2", {{"id", "first"}})));
    // A second info with the same pattern id is refused and null comes back; the first info keeps
    // its id.
    EXPECT_EQ(nullptr, adopt(header, saleInfo("P2", {{"id", "second"}})));
    EXPECT_NE(nullptr, adopt(header, saleInfo("P1")));
    EXPECT_EQ(nullptr, adopt(header, treetest::record("R")));  // only sale information
    const auto infos = header.getSaleInfos();
    ASSERT_EQ(2u, infos.size());
    // P1 was added after P2 but is listed first, because infos come in key order.
    EXPECT_EQ("P1", infos[0]->getName());
    EXPECT_EQ("first", infos[1]->getId());
    ASSERT_EQ(2u, header.getTracer().getMessages().size());
    EXPECT_EQ("Invalid child node:sale-info", header.getTracer().getMessages()[0].text);
}

TEST(SaleHeader, WithoutNameGivesItsRecordsPathsBelowSaleHeaderOne)
{
    TF::SaleHeader header;
    TF::SaleInfo* info = adopt(header, saleInfo("P01"));
    EXPECT_EQ("__SALEHEADER[1]/P01", info->getPathString());
    EXPECT_TRUE(header.setAttribute("name", "Summer"));
    EXPECT_TRUE(header.setAttribute("id", "H"));
    // Once the header has a name, that name replaces "__SALEHEADER" in the paths below it.
    EXPECT_EQ("Summer[1]/P01", info->getPathString());
    EXPECT_EQ("H", header.getId());
}

TEST(SaleHeader, AcceptWalksTheSaleInfosAndTheirFields)
{
    TF::SaleHeader header;
    TF::SaleInfo* b = adopt(header, saleInfo("B"));
    adopt(*b, treetest::field("price", "1"));
    adopt(header, saleInfo("A"));
    treetest::RecordingVisitor visitor;
    EXPECT_EQ(TF::kEnterChildren, header.accept(visitor));
    // Infos are visited in key order, and each info's fields are visited after it.
    EXPECT_EQ("header __SALEHEADER[1]; record A; record B; field price[1]", visitor.log);

    treetest::RecordingVisitor stopping;
    stopping.answers = {{"A", TF::kStopWalk}};
    // kStopWalk from A ends the whole walk, so B and its field are never visited.
    EXPECT_EQ(TF::kStopWalk, header.accept(stopping));
    EXPECT_EQ("header __SALEHEADER[1]; record A", stopping.log);
    header.clear();
    EXPECT_TRUE(header.getSaleInfos().empty());
}
