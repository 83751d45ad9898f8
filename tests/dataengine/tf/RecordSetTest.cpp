/*
 * Checks TF::RecordSet as a container of records keyed by item id. Children are added through
 * treetest::adopt, which returns the adopted record, or null on refusal. The tests cover refusals
 * and the tracer messages they leave, record numbers given in arrival order, the lookup index over
 * a large set, clear, stored attributes, the set's path, and the order and stop rules of a visitor
 * walk.
 */
#include "dataengine/tf/RecordSet.h"

#include "dataengine/xf/TracerMessage.h"
#include "tests/dataengine/tf/TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using treetest::adopt;
using treetest::record;

// Joins "name#number" for each record with single spaces, for example "A#2 B#1".
static std::string numbered(const std::vector<TF::Record*>& records)
{
    std::string text;
    for (const TF::Record* r : records) {
        text +=
            (text.empty() ? "" : " ") + r->getName() + "#" + std::to_string(r->getRecordNumber());
    }
    return text;
}

// Numbers follow arrival among adopted children only: B is 1, A is 2 and the sale info is 3. The
// refused second B takes no number.
TEST(RecordSet, FirstRecordOfAnItemIdStaysAndNumbersFollowArrival)
{
    auto set = treetest::recordSet("S");
    EXPECT_NE(nullptr, adopt(*set, record("B", {{"item-name", "first"}})));
    EXPECT_EQ(nullptr, adopt(*set, record("B", {{"item-name", "second"}})));
    EXPECT_NE(nullptr, adopt(*set, record("A")));
    EXPECT_NE(nullptr, adopt(*set, std::make_unique<TF::SaleInfo>()));  // any record kind
    EXPECT_EQ(nullptr, adopt(*set, treetest::field("f", "1")));

    EXPECT_EQ("first", set->findRecord("B")->getItemName());
    EXPECT_EQ("#3 A#2 B#1", numbered(set->getRecords()));  // key order; the sale info has ""
    EXPECT_EQ(3u, set->getRecordCount());
    // The repeated id is said before the refusal; records built outside a parse have no lines.
    ASSERT_EQ(3u, set->getTracer().getMessages().size());
    EXPECT_EQ(XF::kTraceRefusalCause, set->getTracer().getMessages()[0].kind);
    EXPECT_EQ("the item id \"B\" is already used", set->getTracer().getMessages()[0].text);
    EXPECT_EQ("Invalid child node:sale-item", set->getTracer().getMessages()[1].text);
    EXPECT_EQ("Invalid child node:property", set->getTracer().getMessages()[2].text);
    EXPECT_EQ(nullptr, set->findRecord("missing"));
}

// The item-id index grows as records arrive: every record stays found, and a duplicate is
// refused however large the set; after clear the ids are free again.
TEST(RecordSet, ItemIdIndexKeepsEveryRecordOfALargeSet)
{
    constexpr int kRecords = 1000;
    auto set = treetest::recordSet("S");
    for (int i = 0; i < kRecords; ++i) {
        ASSERT_NE(nullptr, adopt(*set, record("R" + std::to_string(i))));
    }
    // Every seventh id, 0, 7 and so on up to 994, is offered again and refused. It is still found,
    // with number i + 1 because numbering starts at 1.
    for (int i = 0; i < kRecords; i += 7) {
        const std::string key = "R" + std::to_string(i);
        EXPECT_EQ(nullptr, adopt(*set, record(key))) << key;
        ASSERT_NE(nullptr, set->findRecord(key)) << key;
        EXPECT_EQ(static_cast<std::uint32_t>(i + 1), set->findRecord(key)->getRecordNumber());
    }
    EXPECT_EQ(static_cast<std::size_t>(kRecords), set->getRecordCount());
    EXPECT_EQ(nullptr, set->findRecord("R" + std::to_string(kRecords)));
    // After clear the old ids are free, and numbering starts again at 1.
    set->clear();
    EXPECT_EQ(nullptr, set->findRecord("R1"));
    EXPECT_NE(nullptr, adopt(*set, record("R1")));
    EXPECT_EQ(1u, set->findRecord("R1")->getRecordNumber());
}

TEST(RecordSet, KnowsNameAndSaleInfoReferenceAndKeepsTheLabelAsStored)
{
    // An attribute the set does not know, here colour, is traced but does not stop the set from
    // being built.
    auto set = treetest::make<TF::RecordSet>({{"name", "S"},
                                              {"sale-info-ref", "P"},
                                              {"label", "Spring catalogue"},
                                              {"colour", "green"}});
    EXPECT_EQ("S", set->getName());
    EXPECT_EQ("P", set->getSaleInfoRef());
    EXPECT_EQ("Spring catalogue", set->getLabel());
    // "label" is stored, and known: only the attribute the set does not know is traced.
    ASSERT_EQ(1u, set->getTracer().getMessages().size());
    EXPECT_EQ("Invalid attribute:colour=green", set->getTracer().getMessages()[0].text);
    EXPECT_EQ("", treetest::recordSet("T")->getLabel());
    EXPECT_EQ("", set->getExtraText());
    EXPECT_FALSE(set->isMarked());
    EXPECT_FALSE(set->isCustom());
}

TEST(RecordSet, PathIsTheNameAloneAsRoot)
{
    auto set = treetest::recordSet("S");
    // Before clear the node text carries the index [1]; after clear it is the bare name. The path
    // string stays "//S" in both cases.
    EXPECT_EQ("S[1]", set->getNode().getText());
    EXPECT_EQ("//S", set->getPathString());
    EXPECT_TRUE(set->getPath().getNodes().empty());
    set->clear();
    EXPECT_EQ("S", set->getNode().getText());
    EXPECT_EQ("//S", set->getPathString());
}

TEST(RecordSet, ClearDeletesTheRecordsAndNumbersStartAgain)
{
    auto set = treetest::make<TF::RecordSet>({{"name", "S"}, {"sale-info-ref", "P"}});
    adopt(*set, record("A"));
    adopt(*set, record("B"));
    set->clear();
    EXPECT_TRUE(set->getRecords().empty());
    // clear drops the sale-info reference but keeps the name.
    EXPECT_EQ("", set->getSaleInfoRef());
    EXPECT_EQ("S", set->getName());
    adopt(*set, record("C"));
    EXPECT_EQ("C#1", numbered(set->getRecords()));
}

TEST(RecordSet, AcceptWalksTheRecordsInKeyOrder)
{
    auto set = treetest::recordSet("S");
    TF::Record* b = adopt(*set, record("B"));
    adopt(*b, treetest::field("f", "1"));
    adopt(*set, record("A"));
    adopt(*set, record("C"));

    // answers maps a node's name to the result the visitor returns there, and result is what
    // accept itself returns.
    struct Row {
        const char* name;
        std::map<std::string, std::int32_t> answers;
        std::string log;
        std::int32_t result;
    };
    // kStopLevel at B ends the walk of the set's records, so C is never visited. kStopWalk inside
    // B comes back out as the result of accept.
    const Row rows[] = {
        {"all, the last record answering",
         {},
         "set S; record A; record B; field f[1]; record C",
         TF::kSkipChildren},
        {"set skipped", {{"S", TF::kSkipChildren}}, "set S", TF::kSkipChildren},
        {"stop level at a record",
         {{"B", TF::kStopLevel}},
         "set S; record A; record B",
         TF::kSkipChildren},
        {"stop walk inside a record",
         {{"f[1]", TF::kStopWalk}},
         "set S; record A; record B; field f[1]",
         TF::kStopWalk},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        treetest::RecordingVisitor visitor;
        visitor.answers = row.answers;
        EXPECT_EQ(row.result, set->accept(visitor));
        EXPECT_EQ(row.log, visitor.log);
    }
}
