/*
 * Tests GetRecordVisitor, which walks a loaded document and collects the records of one named
 * record set that pass a RecordFilter. A subclass supplies the document-side hooks from plain
 * members each test can set: difference flags per key, value conversion and exclusion by key.
 * Loaded parses the edition once through the in-memory loader, and collect runs one walk and
 * returns the collected record keys. The tests vary the filter's state mask, ignore-mark flags,
 * conditions, match mode and partial match. They also add managed records and switch the
 * difference filter.
 */
#include "dataengine/tf/GetRecordVisitor.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/ManagedNodes.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"

#include "tests/dataengine/tf/EditionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::string>;

// Records A (name Lamp, price 10), B (name Lamp shade, price 12 labelled EUR 12) and C (name
// Table), in that document order but not in key order.
const char* const kGetRecordVisitorEdition = R"(
<edition>
  <sale-items name="S">
    <sale-item item-id="C"><property name="name" value="Table"/></sale-item>
    <sale-item item-id="A">
      <property name="name" value="Lamp"/><property name="price" value="10"/>
    </sale-item>
    <sale-item item-id="B">
      <property name="name" value="Lamp shade"/>
      <property name="price" value="12" label="EUR 12"/>
      <property-set name="box"><property name="price" value="99"/></property-set>
    </sale-item>
  </sale-items>
</edition>)";

// The document side of the test: difference flags per record key, a value conversion that
// upper-cases, and an exclusion by key.
class TestRecordVisitor : public TF::GetRecordVisitor {
public:
    using TF::GetRecordVisitor::GetRecordVisitor;

    // Keys missing from flags get kNoDifferenceFlags; the state-mask test relies on that placing B
    // in the data-only category.
    std::uint32_t getRecordFlags(const TF::Record* record) override
    {
        const auto found = flags.find(record->getName());
        return found != flags.end() ? found->second : TF::kNoDifferenceFlags;
    }
    // Goes through unsigned char because toupper on a negative char is undefined; in the default C
    // locale only ASCII letters change.
    std::string convertValue(const std::string& text) override
    {
        std::string converted = text;
        if (upperCase) {
            std::transform(converted.begin(), converted.end(), converted.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        }
        return converted;
    }
    bool isDifferenceFilterOn() override { return differenceFilterOn; }
    // Consulted only while isDifferenceFilterOn is true: the last test keeps A on its list when
    // the filter is off.
    bool isExcludedByDifference(const TF::Record* record) override
    {
        return excluded.count(record->getName()) != 0;
    }

    // Difference flags by record name; empty unless a test fills it.
    std::map<std::string, std::uint32_t> flags;
    // Off by default, so conditions compare the text as loaded.
    bool upperCase = false;
    bool differenceFilterOn = false;
    // Record names the difference filter leaves out once differenceFilterOn is set.
    std::set<std::string> excluded;
};

struct Loaded {
    // Declared before manager so it is built first and destroyed last, since the load processor is
    // given its address.
    std::map<std::string, std::string> files = {{"data.xml", kGetRecordVisitorEdition}};
    TF::DataManager manager;

    Loaded()
    {
        manager.addLoadProcessor(std::make_unique<editiontest::TextLoadProc>(&files));
        // A failed load is recorded without ending the test; the key checks that follow then fail
        // as well.
        EXPECT_TRUE(manager.execLoadProc("doc", "data.xml", "0", false));
    }

    // accept's result is dropped; the keys come from getRecords, which keeps what earlier walks
    // collected.
    Keys collect(TestRecordVisitor& visitor)
    {
        (void)manager.accept(visitor);
        Keys keys;
        for (const TF::Record* record : visitor.getRecords()) {
            keys.push_back(record->getName());
        }
        return keys;
    }
};

// Builds one filter row. The conditions test shows that a fieldIndex of -1 or an empty value
// leaves the row out of force. path is taken below the record.
RecordFilterCondition condition(std::int32_t fieldIndex, const std::string& path,
                                const std::string& value)
{
    RecordFilterCondition row;
    row.fieldIndex = fieldIndex;
    row.path = TF::TXPATH(path);
    row.value = value;
    return row;
}

}  // namespace

TEST(GetRecordVisitor, CollectsEveryRecordInDocumentOrderWithTheDefaultFilter)
{
    Loaded loaded;
    TestRecordVisitor visitor("S", RecordFilter());
    // Document order C, A, B, not key order.
    EXPECT_EQ(loaded.collect(visitor), (Keys{"C", "A", "B"}));
    // The whole walk answers kStopLevel. Walking again with the same visitor leaves the count at
    // three rather than six.
    EXPECT_EQ(loaded.manager.accept(visitor), TF::kStopLevel);
    EXPECT_EQ(visitor.getRecords().size(), 3u);  // a second walk adds no key twice
}

TEST(GetRecordVisitor, CollectsNothingForAnEmptyRecordSetName)
{
    Loaded loaded;
    TestRecordVisitor visitor("", RecordFilter());
    // An empty set name matches no set, so nothing is collected, although S is still entered when
    // visited directly.
    EXPECT_EQ(loaded.collect(visitor), Keys{});
    EXPECT_EQ(visitor.visitRecordSet(loaded.manager.getRecordSet("S")), TF::kEnterChildren);
}

TEST(GetRecordVisitor, AddsTheManagedRecordsTheDataSetLacks)
{
    Loaded loaded;
    // The managed set of S is the one named with the _!_MANAGED_!_ prefix before S;
    // getOrCreateRecordSet makes it on demand.
    TF::RecordSet* managed =
        loaded.manager.getCurrentData()->getDataEntry()->getOrCreateRecordSet("_!_MANAGED_!_S");
    // A already exists in S and D does not, so only D is expected to be added, after S's own
    // records.
    for (const char* key : {"A", "D"}) {
        std::unique_ptr<XF::DataObject> record = TF::createManagedRecord(key, "", "");
        ASSERT_EQ(managed->addChild(record), XF::kChildAdopted);
    }
    TestRecordVisitor visitor("S", RecordFilter());
    EXPECT_EQ(loaded.collect(visitor), (Keys{"C", "A", "B", "D"}));
    // The A collected is S's sale-item, not the managed copy: the data set's record wins.
    EXPECT_EQ(visitor.getRecords()[1]->getTagName(), "sale-item");
    // Both the managed set and S are entered, since both feed the collected list.
    EXPECT_EQ(visitor.visitRecordSet(managed), TF::kEnterChildren);
    EXPECT_EQ(visitor.visitRecordSet(loaded.manager.getRecordSet("S")), TF::kEnterChildren);
}

TEST(GetRecordVisitor, SortsDifferenceFlagsIntoCategories)
{
    struct Row {
        std::uint32_t flags;
        std::uint32_t category;
    };
    // 0 equal, 1 data only, 2 document only, 3 different.
    const Row rows[] = {{0x0, 0}, {0x1, 0}, {0x2, 1}, {0x3, 0}, {0x4, 2},
                        {0x5, 3}, {0x6, 2}, {0x8, 3}, {0x9, 3}, {0xA, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.flags);
        EXPECT_EQ(TF::GetRecordVisitor::getCategory(row.flags), row.category);
    }
}

TEST(GetRecordVisitor, KeepsTheRecordsWhoseCategoryIsInTheStateMask)
{
    struct Row {
        std::uint32_t stateMask;
        Keys kept;
    };
    // A is different (0x5), B data only (2, nothing known), C equal (0x1).
    const Row rows[] = {
        {kStateMaskAll, {"C", "A", "B"}}, {kStateMaskEqual, {"C"}},
        {kStateMaskDataOnly, {"B"}},      {kStateMaskDifferent, {"A"}},
        {kStateMaskDocumentOnly, {}},     {kStateMaskEqual | kStateMaskDifferent, {"C", "A"}}};
    // One loaded document serves every row; each row gets a fresh visitor, so nothing carries over
    // between masks.
    Loaded loaded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stateMask);
        RecordFilter filter;
        filter.stateMask = row.stateMask;
        TestRecordVisitor visitor("S", filter);
        // B has no entry and so takes kNoDifferenceFlags. No record is document only here, which
        // is why that mask keeps nothing.
        visitor.flags = {{"A", 0x5}, {"C", 0x1}};
        EXPECT_EQ(loaded.collect(visitor), row.kept);
    }
}

TEST(GetRecordVisitor, AppliesTheIgnoreMarkFlags)
{
    struct Row {
        bool passIgnoreMark;
        bool dropIgnoreMark;
        Keys kept;
    };
    // B has an ignored field; A and C have none.
    const Row rows[] = {{true, true, {"C", "A", "B"}},
                        {false, false, {"C", "A", "B"}},
                        {true, false, {"B"}},
                        {false, true, {"C", "A"}}};
    Loaded loaded;
    // The mark sits on a field inside B's property set, so a mark at any depth under a record
    // counts for that record.
    loaded.manager.findField(TF::TXPATH("//S/B/box/price"))->setIgnore(true);
    for (const Row& row : rows) {
        // Both flags are printed as a pair so a failure names its row.
        SCOPED_TRACE(::testing::Message() << row.passIgnoreMark << row.dropIgnoreMark);
        RecordFilter filter;
        filter.passIgnoreMark = row.passIgnoreMark;
        filter.dropIgnoreMark = row.dropIgnoreMark;
        TestRecordVisitor visitor("S", filter);
        EXPECT_EQ(loaded.collect(visitor), row.kept);
    }
}

TEST(GetRecordVisitor, AppliesTheConditionsInForce)
{
    struct Row {
        const char* name;
        std::vector<RecordFilterCondition> conditions;
        std::int32_t matchMode;
        bool partialMatch;
        Keys kept;
    };
    // A default condition is a placeholder row that is never in force, as the
    // any-without-condition row shows.
    const RecordFilterCondition none;
    // As the rows show, matchMode 0 needs every condition in force to match, 1 needs any one of
    // them, and other values ignore the conditions. partialMatch accepts the value anywhere in the
    // text. A field's label, when it has one, is compared instead of its value. A path without
    // indexes reaches a field at any index. A condition past the third row is never read.
    const Row rows[] = {
        // The first field of the dialog's list has the index 0: its condition is in force.
        {"first field", {condition(0, "name", "Lamp"), none, none}, 0, false, {"A"}},
        {"no field chosen", {condition(-1, "name", "Lamp"), none, none}, 0, false, {"C", "A", "B"}},
        {"empty value", {condition(2, "name", ""), none, none}, 0, false, {"C", "A", "B"}},
        {"partial at the start", {condition(1, "name", "Lam"), none, none}, 0, true, {"A", "B"}},
        {"partial in the middle", {condition(1, "name", "amp s"), none, none}, 0, true, {"B"}},
        {"partial at the end", {condition(1, "name", "ble"), none, none}, 0, true, {"C"}},
        {"exact needs the whole text", {condition(1, "name", "Lam"), none, none}, 0, false, {}},
        {"label before value", {condition(1, "price", "12"), none, none}, 0, false, {}},
        {"label matched", {condition(1, "price", "EUR 12"), none, none}, 0, false, {"B"}},
        {"every path index", {condition(1, "box/price", "99"), none, none}, 0, false, {"B"}},
        {"all of two",
         {condition(0, "name", "Lamp"), condition(1, "price", "10"), none},
         0,
         true,
         {"A"}},
        {"any of two",
         {condition(0, "name", "Table"), none, condition(1, "price", "10")},
         1,
         false,
         {"C", "A"}},
        {"any without condition", {none, none, none}, 1, false, {"C", "A", "B"}},
        {"any without match", {condition(0, "name", "Chair"), none, none}, 1, false, {}},
        {"other mode ignores them",
         {condition(0, "name", "Chair"), none, none},
         7,
         false,
         {"C", "A", "B"}},
        // At most three rows count.
        {"fourth row",
         {none, none, none, condition(0, "name", "Chair")},
         0,
         false,
         {"C", "A", "B"}},
    };
    Loaded loaded;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordFilter filter;
        filter.conditions = row.conditions;
        filter.matchMode = row.matchMode;
        filter.partialMatch = row.partialMatch;
        TestRecordVisitor visitor("S", filter);
        EXPECT_EQ(loaded.collect(visitor), row.kept);
    }
}

TEST(GetRecordVisitor, ComparesTheConvertedFieldText)
{
    Loaded loaded;
    RecordFilter filter;
    // The condition is upper-case, so it can only match once convertValue has upper-cased the
    // field text: the filter compares converted text.
    filter.conditions = {condition(0, "name", "LAMP")};
    TestRecordVisitor visitor("S", filter);
    visitor.upperCase = true;
    // The match is exact, so B's LAMP SHADE fails and C's TABLE differs; only A remains.
    EXPECT_EQ(loaded.collect(visitor), Keys{"A"});
}

TEST(GetRecordVisitor, LeavesOutTheRecordsTheDifferenceFilterExcludes)
{
    Loaded loaded;
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        TestRecordVisitor visitor("S", RecordFilter());
        visitor.differenceFilterOn = on;
        visitor.excluded = {"A"};
        // With the filter off the exclusion set is not consulted and A stays.
        EXPECT_EQ(loaded.collect(visitor), on ? (Keys{"C", "B"}) : (Keys{"C", "A", "B"}));
    }
}
