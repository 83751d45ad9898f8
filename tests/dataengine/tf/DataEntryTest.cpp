/*
 * Checks the data entry node: which children it adopts, its five text attributes, record sets made
 * on demand, and difference states kept per path. Record sets adopted from the file and sets made
 * with getOrCreateRecordSet live side by side. They are told apart by isCustom and by the flag
 * passed to getRecordSets. Two tests drop either the records or the on-demand sets by name prefix,
 * and each test row starts from a fresh entry.
 */
#include "dataengine/tf/DataEntry.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/xf/TextContents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using treetest::adopt;
using treetest::make;

// Joins names with single spaces in the order given, so an expectation also checks the order the
// entry keeps.
static std::string names(const std::vector<TF::RecordSet*>& sets)
{
    std::string text;
    for (const TF::RecordSet* set : sets) {
        text += (text.empty() ? "" : " ") + set->getName();
    }
    return text;
}

TEST(DataEntry, AdoptsRecordSetsOfDistinctNamesAndOneFormatDefAndSaleHeader)
{
    TF::DataEntry entry;
    struct Row {
        const char* name;
        std::unique_ptr<XF::DataObject> child;
        bool adopted;
    };
    Row rows[] = {
        {"record set", treetest::recordSet("Z"), true},
        {"another record set", treetest::recordSet("A"), true},
        {"a duplicate name", treetest::recordSet("Z"), false},
        {"format definition", std::make_unique<TF::FormatDef>(), true},
        {"a second format definition", std::make_unique<TF::FormatDef>(), false},
        {"sale header", std::make_unique<TF::SaleHeader>(), true},
        {"a second sale header", std::make_unique<TF::SaleHeader>(), false},
        {"description", std::make_unique<TF::Description>(), false},
        {"text", std::make_unique<XF::TextContents>("x"), false},
        {"record", treetest::record("R"), false},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The entry decides per child: record sets of a new name, and the first format definition
        // and sale header, are adopted; anything else is refused.
        EXPECT_EQ(row.adopted ? XF::kChildAdopted : XF::kChildRefused, entry.addChild(row.child));
    }
    // Sets are listed in adoption order, not sorted, and the refused duplicate Z adds nothing.
    EXPECT_EQ("Z A", names(entry.getRecordSets(false)));
    EXPECT_NE(nullptr, entry.getFormatDef());
    EXPECT_NE(nullptr, entry.getSaleHeader());
    // Six traced messages, as many as the refused rows.
    EXPECT_EQ(6u, entry.getTracer().getMessages().size());
}

TEST(DataEntry, KnowsItsFiveTexts)
{
    // Of these six attributes only "other" is none of the five texts, and one message is traced.
    auto entry = make<TF::DataEntry>({{"version", "1"},
                                      {"create-date", "c"},
                                      {"update-date", "u"},
                                      {"edition-id", "e"},
                                      {"page-id", "p"},
                                      {"other", "o"}});
    EXPECT_EQ("1", entry->getVersion());
    EXPECT_EQ("c", entry->getCreateDate());
    EXPECT_EQ("u", entry->getUpdateDate());
    EXPECT_EQ("e", entry->getEditionId());
    EXPECT_EQ("p", entry->getPageId());
    EXPECT_EQ(1u, entry->getTracer().getMessages().size());
    // clear empties the texts read back by the getters.
    entry->clear();
    EXPECT_EQ("", entry->getVersion());
}

TEST(DataEntry, MakesCustomRecordSetsOnDemandOnce)
{
    TF::DataEntry entry;
    adopt(entry, treetest::recordSet("S"));
    // No set of this name exists yet, so one is made and marked custom.
    TF::RecordSet* made = entry.getOrCreateRecordSet("_!_MANAGED_!_S");
    ASSERT_NE(nullptr, made);
    EXPECT_EQ(made, entry.getOrCreateRecordSet("_!_MANAGED_!_S"));
    EXPECT_TRUE(made->isCustom());
    // A set made on demand gets the tag "CUSTOM_RECORD_SET_" followed by its name, e.g.
    // "CUSTOM_RECORD_SET_" + "_!_MANAGED_!_S".
    EXPECT_EQ("CUSTOM_RECORD_SET__!_MANAGED_!_S", made->getTagName());
    EXPECT_EQ("//_!_MANAGED_!_S", made->getPathString());
    EXPECT_EQ(&entry, made->getParent());
    // For a name a file set already has, getOrCreateRecordSet returns that set and makes no custom
    // one.
    EXPECT_EQ(entry.findRecordSet("S"), entry.getOrCreateRecordSet("S"));
    EXPECT_FALSE(entry.findRecordSet("S")->isCustom());
    EXPECT_EQ("S", names(entry.getRecordSets(false)));
    // Custom sets appear only when getRecordSets is asked for them, after the file's set here.
    EXPECT_EQ("S _!_MANAGED_!_S", names(entry.getRecordSets(true)));
}

TEST(DataEntry, ClearsTheRecordsOfSetsByNamePrefix)
{
    struct Row {
        std::string prefix;
        std::string counts;  // records left in S, _!_IMG_!_S, _!_IMG_!_T
    };
    // Prefixes match the start of the name: "_!_IMG_!_" clears both image sets, "_!_IMG_!_T" only
    // T, "" every set, and "none" no set. The sets themselves stay, only their records go.
    const Row rows[] = {
        {"_!_IMG_!_", "1 0 0"}, {"_!_IMG_!_T", "1 1 0"}, {"", "0 0 0"}, {"none", "1 1 1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefix);
        TF::DataEntry entry;
        // The entry adopted no set here, so all three, S included, are made on demand.
        for (const char* name : {"S", "_!_IMG_!_S", "_!_IMG_!_T"}) {
            adopt(*entry.getOrCreateRecordSet(name), treetest::record("R"));
        }
        entry.clearRecordSets(row.prefix);
        std::string counts;
        for (const TF::RecordSet* set : entry.getRecordSets(true)) {
            counts += (counts.empty() ? "" : " ") + std::to_string(set->getRecordCount());
        }
        EXPECT_EQ(row.counts, counts);
    }
}

TEST(DataEntry, RemovesTheSetsMadeOnDemandByNamePrefix)
{
    struct Row {
        std::string prefix;
        std::string left;  // the sets left, with their record counts
    };
    // With "" every custom set goes, yet S, adopted from the file, stays with its record although
    // the empty prefix matches its name.
    const Row rows[] = {
        {"_!_MANAGED_!_", "S:1 _!_IMG_!_S:1"},
        {"_!_IMG_!_", "S:1 _!_MANAGED_!_S:1"},
        {"", "S:1"},  // a set of the file stays, records and all
        {"none", "S:1 _!_MANAGED_!_S:1 _!_IMG_!_S:1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prefix);
        TF::DataEntry entry;
        adopt(entry, treetest::recordSet("S"));
        for (const char* name : {"S", "_!_MANAGED_!_S", "_!_IMG_!_S"}) {
            // For S this returns the adopted set, so its record goes into the file's set.
            adopt(*entry.getOrCreateRecordSet(name), treetest::record("R"));
        }
        // A managed placement lets the test see when removal clears the list.
        entry.getManagedPlacements().push_back(7);
        entry.removeCustomRecordSets(row.prefix);
        std::string left;
        for (const TF::RecordSet* set : entry.getRecordSets(true)) {
            left += (left.empty() ? "" : " ") + set->getName() + ":" +
                    std::to_string(set->getRecordCount());
            EXPECT_EQ(entry.findRecordSet(set->getName()), set);
        }
        EXPECT_EQ(row.left, left);
        // The placement list ends up empty exactly in the rows that remove _!_MANAGED_!_S.
        EXPECT_EQ(entry.findRecordSet("_!_MANAGED_!_S") == nullptr,
                  entry.getManagedPlacements().empty());
        // A set removed can be made on demand again.
        EXPECT_NE(entry.getOrCreateRecordSet("_!_MANAGED_!_S"), nullptr);
    }
}

TEST(DataEntry, DifferenceStatesKeepTheFirstOrMergeBits)
{
    TF::DataEntry entry;
    const TF::TXPATH path("//S/R/price[1]");
    EXPECT_EQ(TF::kNoDifferenceState, entry.getState(path));
    entry.setState(path, 4);
    // setState keeps the first state stored for a path, so 8 is ignored and 4 stays.
    entry.setState(path, 8);
    EXPECT_EQ(4, entry.getState(path));
    // mergeState ORs bits into the stored state: 4 | 1 gives 5.
    entry.mergeState(path, 1);
    EXPECT_EQ(5, entry.getState(path));
    // Merging onto a path with no state stores the bits as given.
    entry.mergeState(TF::TXPATH("//S/R"), 8);
    EXPECT_EQ(8, entry.getState(TF::TXPATH("//S//R/")));  // the same canonical text
    entry.clearStates();
    EXPECT_EQ(TF::kNoDifferenceState, entry.getState(path));
}
