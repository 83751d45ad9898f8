/*
 * Tests of the document root: adopting its single data entry, finding records in a set or in its
 * managed counterpart, resolving paths one node per step, listing records in key, record-number or
 * layout order, reapplying ignore overrides by path, clearing, and freeing a parsed tree whole.
 * The Root fixture builds its tree through adopt calls, and their order sets the order of arrival
 * that record-number listing relies on. The ids helper turns a listed record vector into one
 * string, so each table row compares a whole listing at once.
 */
#include "dataengine/tf/DocumentRoot.h"

#include "tests/dataengine/tf/EditionTestSupport.h"
#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/RecordSort.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using treetest::adopt;
using treetest::field;
using treetest::fieldSet;

namespace {

// A root with the set S (records B, A, C in that order of arrival; A holds price[1],
// price[2] and specs[1]/x[1]), its managed counterpart (A and M) and SHTINFCATEGORY (D).
struct Root {
    // Members are built in declaration order, and each adopt uses members above it, so moving a
    // member above the node it hangs from would adopt into a node not yet built.
    TF::DocumentRoot root;
    TF::DataEntry* entry = adopt(root, std::make_unique<TF::DataEntry>());
    TF::RecordSet* set = adopt(*entry, treetest::recordSet("S"));
    // The layout indexes are B=1, C=2 and A=3, so sorting by layout index puts the set's records
    // in the order B, C, A.
    TF::Record* b = adopt(*set, treetest::record("B", {{"layout-index", "1"}}));
    TF::Record* a = adopt(*set, treetest::record("A", {{"layout-index", "3"}}));
    TF::Record* c = adopt(*set, treetest::record("C", {{"layout-index", "2"}}));
    TF::Field* price1 = adopt(*a, field("price", "1"));
    TF::Field* price2 = adopt(*a, field("price", "2"));
    TF::FieldSet* specs = adopt(*a, fieldSet("specs", "1"));
    TF::Field* x = adopt(*specs, field("x", "1"));
    // The managed counterpart is a separate record set whose name is the set's name with the
    // "_!_MANAGED_!_" prefix; lookups and listings that include managed records read from it.
    TF::RecordSet* managed = entry->getOrCreateRecordSet("_!_MANAGED_!_S");
    // A is in both the set and the managed set, so a listing with managed records shows A once,
    // from the set, and M is the only managed record that follows ("BACM*").
    TF::Record* managedA = adopt(*managed, treetest::make<TF::ManagedRecord>({{"item-id", "A"}}));
    TF::Record* managedM = adopt(
        *managed, treetest::make<TF::ManagedRecord>({{"item-id", "M"}, {"layout-index", "0"}}));
    // The only set here that findNode searches when a path has no leading "//"; "D" finds its
    // record and "A" finds nothing.
    TF::RecordSet* plain = adopt(*entry, treetest::recordSet("SHTINFCATEGORY"));
    TF::Record* d = adopt(*plain, treetest::record("D"));
};

// Joins the record names and adds "*" after each one whose tag is MANAGED_RECORD, so "BACM*" reads
// as B, A and C from the set followed by the managed M.
std::string ids(const std::vector<TF::Record*>& records)
{
    std::string text;
    for (const TF::Record* r : records) {
        text += r->getName() + (r->getTagName() == "MANAGED_RECORD" ? "*" : "");
    }
    return text;
}

}  // namespace

// An empty root answers null or an empty list everywhere. It accepts the first data entry and
// refuses a second entry and a bare record set with null. These two refusals leave two tracer
// messages, and a root takes no attributes.
TEST(DocumentRoot, AdoptsOneEntryOnly)
{
    TF::DocumentRoot root;
    EXPECT_EQ("_ROOT", root.getTagName());
    EXPECT_EQ(nullptr, root.getRecordSet("S"));
    EXPECT_EQ(nullptr, root.findNode(TF::TXPATH("//S/A")));
    EXPECT_TRUE(root.getRecords("S", true, kSortByItemId, "").empty());
    EXPECT_NE(nullptr, adopt(root, std::make_unique<TF::DataEntry>()));
    EXPECT_EQ(nullptr, adopt(root, std::make_unique<TF::DataEntry>()));
    EXPECT_EQ(nullptr, adopt(root, treetest::recordSet("S")));
    EXPECT_EQ(2u, root.getTracer().getMessages().size());
    EXPECT_FALSE(root.setAttribute("any", "thing"));
}

// M exists only in the managed set, so it is found only when managed records are included; an
// unknown set name answers null.
TEST(DocumentRoot, FindsRecordsInTheSetOrItsManagedCounterpart)
{
    Root r;
    EXPECT_EQ(r.a, r.root.findRecord("S", "A", true));
    EXPECT_EQ(nullptr, r.root.findRecord("S", "M", false));
    EXPECT_EQ(r.managedM, r.root.findRecord("S", "M", true));
    EXPECT_EQ(nullptr, r.root.findRecord("Nope", "M", false));
    EXPECT_EQ(r.set, r.root.getRecordSet("S"));
}

TEST(DocumentRoot, FindNodeWalksOneNodePerStep)
{
    Root r;
    struct Row {
        std::string path;
        const TF::FieldBase* expected;
    };
    // A path that names only the set, or a record the set lacks, answers null; the managed set can
    // be reached by its full name.
    const Row rows[] = {
        {"//S/A", r.a},
        {"//S/A/price", r.price1},  // a step without index means index 1 here
        {"//S/A/price[2]", r.price2},
        {"//S/A/price[3]", nullptr},
        {"//S/A/price[1]/x", r.price1},  // below a field the field answers
        {"//S/A/specs/x", r.x},
        {"//S/A[9]/specs[1]/x[1]", r.x},  // the record step's index is not used
        {"//S/A/nothing/x", nullptr},
        {"//S/Q", nullptr},
        {"//S", nullptr},
        {"//Nope/A", nullptr},
        {"D", r.d},  // without root: SHTINFCATEGORY
        {"A", nullptr},
        {"//_!_MANAGED_!_S/M", r.managedM},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(row.expected, r.root.findNode(TF::TXPATH(row.path)));
    }
    // findByPath follows every index of a step without an index, unlike findNode, which takes
    // index 1 and answers only price1.
    EXPECT_EQ(2u, r.a->findByPath(TF::TXPATH("price")).size());
}

TEST(DocumentRoot, ListsRecordsInKeyOrRecordNumberOrderAndSortsOnlyWithManaged)
{
    Root r;
    struct Row {
        const char* name;
        std::string set;
        bool managed;
        std::uint32_t mode;
        std::string expected;
    };
    // Key order sorts by item id (ABC), and record-number order is the order of arrival (BAC).
    // Without managed records a layout sort is not applied and the result is key order. With
    // managed records in unchanged order, M follows the set's records. Sorting by layout index
    // orders the set's records B(1), C(2), A(3) and ends with M.
    const Row rows[] = {
        {"key order", "S", false, kSortByItemId, "ABC"},
        {"record-number order", "S", false, kSortUnchanged, "BAC"},
        {"no sort without managed records", "S", false, kSortByLayoutIndex, "ABC"},
        {"managed records the set lacks follow", "S", true, kSortUnchanged, "BACM*"},
        {"the whole list sorted", "S", true, kSortByLayoutIndex, "BCAM*"},
        {"by item id", "S", true, kSortByItemId, "ABCM*"},
        {"missing set", "Nope", true, kSortByItemId, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expected, ids(r.root.getRecords(row.set, row.managed, row.mode, "")));
    }
}

// With no set T, including managed records still lists the managed set's records in order of
// arrival (Y, X). These are plain records, so ids adds no "*". Without managed records the list is
// empty.
TEST(DocumentRoot, ManagedRecordsAloneAreListedWhenTheSetIsMissing)
{
    TF::DocumentRoot root;
    TF::DataEntry* entry = adopt(root, std::make_unique<TF::DataEntry>());
    adopt(*entry->getOrCreateRecordSet("_!_MANAGED_!_T"), treetest::record("Y"));
    adopt(*entry->getOrCreateRecordSet("_!_MANAGED_!_T"), treetest::record("X"));
    EXPECT_EQ("YX", ids(root.getRecords("T", true, kSortUnchanged, "")));
    EXPECT_EQ("", ids(root.getRecords("T", false, kSortUnchanged, "")));
}

// Records are numbered by their order of adoption into a set, so Z sorts before A whatever the
// names. A record that is in no set sorts after every numbered record and never before one.
TEST(DocumentRoot, RecordNumberOrderPutsUnnumberedRecordsLast)
{
    auto numbered = treetest::recordSet("S");
    TF::Record* second = adopt(*numbered, treetest::record("Z"));
    TF::Record* third = adopt(*numbered, treetest::record("A"));
    auto loose = treetest::record("B");
    EXPECT_TRUE(TF::DocumentRoot::lessByRecordNumber(second, third));
    EXPECT_TRUE(TF::DocumentRoot::lessByRecordNumber(third, loose.get()));
    EXPECT_FALSE(TF::DocumentRoot::lessByRecordNumber(loose.get(), third));
}

// Each row starts from S, B and C marked, and A marked together with its subtree. Then it records
// and applies its overrides. Clearing x also clears specs, A and S above it, which leaves B, C and
// both prices. Clearing A clears its subtree only, so S stays marked.
TEST(DocumentRoot, IgnoreOverridesAreReappliedByPath)
{
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, bool>> overrides;
        std::string marked;  // ignore marks after everything was first marked
    };
    const Row rows[] = {
        {"false on a field clears it and everything above it",
         {{"//S/A/specs[1]/x[1]", false}},
         "B C price1 price2"},
        {"false on a record clears the record and its subtree only", {{"//S/A", false}}, "S B C"},
        {"false on a field set clears up and down",
         {{"//S/A/specs[1]", false}},
         "B C price1 price2"},
        {"paths that find nothing are skipped",
         {{"//S/Nope", false}, {"//X/A", false}},
         "S B C A price1 price2 specs x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh tree per row keeps marks and overrides from leaking into the next row.
        Root r;
        r.set->setIgnore(true);
        r.a->setIgnoreRecursive(true, TF::kMarkSubtree);
        r.b->setIgnore(true);
        r.c->setIgnore(true);
        for (const auto& [path, flag] : row.overrides) {
            r.root.setIgnoreOverride(TF::TXPATH(path), flag);
        }
        // setIgnoreOverride only records the path and flag; marks change when applyIgnoreOverrides
        // runs.
        r.root.applyIgnoreOverrides();
        std::string marked;
        // This list fixes the order in which marked names appear in the expected strings.
        const std::vector<std::pair<const char*, const TF::FieldBase*>> nodes = {
            {"S", r.set},         {"B", r.b},           {"C", r.c},         {"A", r.a},
            {"price1", r.price1}, {"price2", r.price2}, {"specs", r.specs}, {"x", r.x}};
        for (const auto& [name, node] : nodes) {
            if (node->isIgnore()) {
                marked += (marked.empty() ? "" : " ") + std::string(name);
            }
        }
        EXPECT_EQ(row.marked, marked);
    }
}

// A second override on the same path replaces the first, so one entry remains. A true override
// marks specs and its subtree (x) but neither the record above nor its sibling fields.
TEST(DocumentRoot, IgnoreOverrideTrueMarksTheSubtreeAndLaterOverridesReplace)
{
    Root r;
    r.root.setIgnoreOverride(TF::TXPATH("//S/A/specs[1]"), false);
    r.root.setIgnoreOverride(TF::TXPATH("//S/A/specs[1]"), true);
    EXPECT_EQ(1u, r.root.getIgnoreOverrides().size());
    r.root.applyIgnoreOverrides();
    EXPECT_TRUE(r.specs->isIgnore());
    EXPECT_TRUE(r.x->isIgnore());
    EXPECT_FALSE(r.a->isIgnore());
    EXPECT_FALSE(r.price1->isIgnore());
    r.root.clearIgnoreOverrides();
    EXPECT_TRUE(r.root.ignoreOverrides().empty());
}

// clear drops the data entry, the data file path, the read status and the overrides. It keeps the
// load option and the file reference, and a new data entry is then accepted instead of being
// refused as a second one.
TEST(DocumentRoot, ClearKeepsTheLoadOptionAndTheFileReference)
{
    Root r;
    r.root.setDataFilePath("/data/catalogue.xml");
    r.root.setFileReference(TF::FileReference{"/data/catalogue.xml"});
    r.root.setStatusFileRead(true);
    r.root.setLoadOption("0");
    r.root.setIgnoreOverride(TF::TXPATH("//S/A"), true);
    EXPECT_FALSE(r.root.getNameFlag("anything"));
    r.root.clear();
    EXPECT_EQ(nullptr, r.root.getDataEntry());
    EXPECT_EQ("", r.root.getDataFilePath());
    EXPECT_FALSE(r.root.statusFileRead());
    EXPECT_TRUE(r.root.getIgnoreOverrides().empty());
    EXPECT_EQ("0", r.root.loadOption());
    EXPECT_EQ(TF::FileReference{"/data/catalogue.xml"}, r.root.fileReference());
    EXPECT_TRUE(TF::FileReference().isEmpty());
    EXPECT_NE(nullptr, adopt(r.root, std::make_unique<TF::DataEntry>()));
}

namespace {

// A field from the heap that counts the ones alive.
class CountedField : public TF::Field {
public:
    // Counts construction; together with the destructor, sLive is the number alive at any moment.
    CountedField() { ++sLive; }
    ~CountedField() override { --sLive; }
    static int sLive;
};

// The count is shared by every test in the process, and the assertions compare it with absolute
// numbers, so any test that creates one must let all of them go.
int CountedField::sLive = 0;

// A record from the heap that counts the ones alive.
class CountedRecord : public TF::Record {
public:
    CountedRecord() { ++sLive; }
    ~CountedRecord() override { --sLive; }
    static int sLive;
};

int CountedRecord::sLive = 0;

}  // namespace

// A parsed tree is let go at once, yet everything its nodes hold goes with it: long values and
// record texts, descriptions, look-up indexes, stored attributes, nodes of other classes and
// nodes and records from the heap (run under the leak checker, a leak fails the test).
TEST(DocumentRoot, LetsAParsedTreeGoWithEverythingItsNodesHold)
{
    // editiontest::parseEdition builds the tree through the data factory and answers null if the
    // text does not parse. The property-set g and the property long become the field set g[1] and
    // the field long[1] under A.
    std::unique_ptr<TF::DocumentRoot> root = editiontest::parseEdition(R"(<edition>
        <sale-items name="S"><sale-item item-id="A" item-name="an item name longer than short"
                create-date="a date longer than a short one" sort-index="1,2,3,4,5,6,7,8,9">
            <description>a description longer than a short text</description>
            <property name="long" value="a value much longer than a short text" odd="1"/>
            <property-set name="g">
                <property name="x" value="1"/>
                <sale-item item-id="inner" item-name="a record where a set would be"/>
            </property-set>
        </sale-item></sale-items></edition>)");
    ASSERT_NE(root, nullptr);
    auto* group = dynamic_cast<TF::FieldSet*>(root->findNode(TF::TXPATH("//S/A/g[1]")));
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->getChild("x", 1), nullptr);  // makes the set's name index
    // The heap field is owned only by the tree from here on; nothing else deletes it.
    adopt(*group, std::make_unique<CountedField>());
    ASSERT_EQ(CountedField::sLive, 1);
    auto* value = dynamic_cast<TF::Field*>(root->findNode(TF::TXPATH("//S/A/long[1]")));
    ASSERT_NE(value, nullptr);
    // The value, sort key and item name are 100 characters long, so they are long texts and not
    // short ones.
    value->setValue(std::string(100, 'v'));
    EXPECT_EQ(value->getPathString(), "//S/A/long[1]");
    TF::Record* record = root->findRecord("S", "A", /*includeManaged=*/false);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getDescription(), "a description longer than a short text");
    record->setSortKey(std::string(100, 'k'));
    auto counted = std::make_unique<CountedRecord>();
    counted->setName("B");
    counted->setItemName(std::string(100, 'n'));
    // The counted record is owned by set S once adopted, so only the tree can free it.
    adopt(*root->getRecordSet("S"), std::move(counted));
    ASSERT_EQ(CountedRecord::sLive, 1);

    // Destroying the root must destroy every counted node through the tree; any count above zero
    // means a node was left behind.
    root.reset();
    EXPECT_EQ(CountedField::sLive, 0);
    EXPECT_EQ(CountedRecord::sLive, 0);
}
