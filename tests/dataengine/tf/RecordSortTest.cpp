/*
 * Exercises ParseSortKey, SortRecords and FirstRecordInOrder, first on a small fixed set of
 * records and then on a random set. The Records fixture owns five records with size and colour
 * fields and keeps raw pointers to them in insertion order C A E B D. sorted() sorts a copy of
 * that list, so the list order never changes. The field values sort still writes each record's
 * sort key as a shared side effect. Later checks read those keys back through getSortKey and
 * TF::parseSortKey, and the random test compares each mode's output with the matching Record
 * comparison function.
 */
#include "dataengine/tf/RecordSort.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include "dataengine/tf/RecordOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using treetest::adopt;
using treetest::field;

namespace {

// Records A to E with the fields size and colour; E keeps its first size inside a field set.
struct Records {
    // owned keeps the records alive while list holds non-owning pointers; add appends to both, so
    // owned[i] and list[i] are always the same record.
    std::vector<std::unique_ptr<TF::Record>> owned;
    std::vector<TF::Record*> list;

    Records()
    {
        add("C", {{"size", "10"}, {"colour", "blue"}});
        add("A", {{"size", "10"}, {"colour", "red"}});
        add("E", {{"colour", "red"}});
        add("B", {{"size", "9"}, {"colour", "blue"}});
        add("D", {{"colour", "Red"}});
        // owned[2] is E, whose add call gave it only a colour; the size 9 nested in attrs[1] is
        // the one its sort key uses, as the "9[DESC]" check below shows.
        TF::FieldSet* attrs = adopt(*owned[2], treetest::fieldSet("attrs", "1"));
        adopt(*attrs, field("size", "1", "9"));
        adopt(*owned[2], field("size", "2", "never"));  // comes after attrs[1]/size[1]
    }

    void add(const std::string& id, const std::vector<std::pair<std::string, std::string>>& f)
    {
        owned.push_back(treetest::record(id));
        for (const auto& [name, value] : f) {
            adopt(*owned.back(), field(name, "1", value));
        }
        list.push_back(owned.back().get());
    }

    // Sorts a copy, so every call starts again from C A E B D, and returns the names joined, e.g.
    // "DACBE"; sort keys written on the records stay after the call.
    std::string sorted(std::uint32_t mode, const std::string& keys)
    {
        std::vector<TF::Record*> copy = list;
        SortRecords(copy, mode, keys);
        std::string text;
        for (const TF::Record* r : copy) {
            text += r->getName();
        }
        return text;
    }

    // Only ids passed to add can be looked up; the first record with that name is returned.
    TF::Record& byId(const std::string& id)
    {
        return **std::find_if(owned.begin(), owned.end(),
                              [&](const auto& r) { return r->getName() == id; });
    }
};

}  // namespace

TEST(RecordSort, ParsesFieldKeys)
{
    struct Row {
        std::string text;
        SortKey expected;
    };
    // Expectations: the key's name runs up to the first "["; only the exact word DESC makes a
    // descending key; text after "]" is ignored and blanks are not trimmed.
    const Row rows[] = {
        {"price", {"price", kSortAscending}},
        {"price[DESC]", {"price", kSortDescending}},
        {"price[ASC]", {"price", kSortAscending}},
        {"price[desc]", {"price", kSortAscending}},  // the word is matched exactly
        {"price[DESC", {"price", kSortDescending}},  // no "]": the word runs to the end
        {"price[DESC]x", {"price", kSortDescending}},
        {" price", {" price", kSortAscending}},  // not trimmed
        {"[DESC]", {"", kSortDescending}},
        {"", {"", kSortAscending}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(row.expected, ParseSortKey(row.text));
    }
}

TEST(RecordSort, OrdersByFieldValuesAsText)
{
    struct Row {
        const char* name;
        std::string keys;
        std::string expected;
    };
    // Traces for "size": D has no size and comes first, then "10" (A, C) before "9" (B, E),
    // because '1' sorts before '9' as text. For "size[DESC],colour" the missing D still leads, the
    // 9s come before the 10s, and colour breaks the ties (blue before red). In "colour", "Red"
    // sorts before "blue" because capitals come first. Equal keys come out in id order, as the "
    // size" and empty rows show.
    const Row rows[] = {
        {"ascending, missing values first, text order", "size", "DACBE"},
        {"descending first key, then ascending second", "size[DESC],colour", "DBECA"},
        {"capitals before lower case", "colour", "DBCAE"},
        {"empty pieces are skipped", "size,,", "DACBE"},
        {"nameless descending pieces are skipped", "size,[DESC],[DESC]", "DACBE"},
        {"a blank before the name matches no field", " size", "ABCDE"},
        {"other letter case of DESC sorts ascending", "size[desc]", "DACBE"},
        {"no keys at all", "", "ABCDE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh fixture per row, so no row sees sort keys left by another.
        Records records;
        EXPECT_EQ(row.expected, records.sorted(kSortByFieldValues, row.keys));
    }
}

TEST(RecordSort, WritesOneQuotedItemPerKeyIntoTheSortKeys)
{
    Records records;
    records.sorted(kSortByFieldValues, "size[DESC],colour");
    // Each key gives one quoted item: the value followed by "[DESC]" when the key is descending; D
    // has no size, so its item is the suffix alone.
    EXPECT_EQ("\"10[DESC]\",\"red\"", records.byId("A").getSortKey());
    EXPECT_EQ("\"[DESC]\",\"Red\"", records.byId("D").getSortKey());
    EXPECT_EQ("\"9[DESC]\",\"red\"", records.byId("E").getSortKey());  // depth first

    // A later field values sort replaces the whole key; the size item is gone.
    records.sorted(kSortByFieldValues, "colour");
    EXPECT_EQ("\"red\"", records.byId("A").getSortKey());  // only the second sort's items

    records.sorted(kSortByItemId, "size");
    EXPECT_EQ("\"red\"", records.byId("A").getSortKey());  // other modes write nothing
}

TEST(RecordSort, QuotesAndCommasInValuesStayInOneItem)
{
    Records records;
    records.add("F", {{"size", "1\"0"}});
    records.add("G", {{"size", "1,0"}});
    records.sorted(kSortByFieldValues, "size,colour");
    // A quote inside a value is doubled and a missing field gives an empty quoted item;
    // parseSortKey undoes this, and G's comma stays inside its item.
    EXPECT_EQ("\"1\"\"0\",\"\"", records.byId("F").getSortKey());
    EXPECT_EQ((std::vector<std::string>{"1\"0", ""}),
              TF::parseSortKey(records.byId("F").getSortKey()));
    EXPECT_EQ((std::vector<std::string>{"1,0", ""}),
              TF::parseSortKey(records.byId("G").getSortKey()));
}

TEST(RecordSort, OtherModesOrderByItemIdSortIndexOrLayoutIndexOrNotAtAll)
{
    Records records;
    const std::vector<std::pair<std::string, std::string>> indexes = {
        {"A", "2"}, {"B", "1,5"}, {"C", "1"}, {"D", ""}, {"E", "1,2"}};
    const std::vector<std::pair<std::string, std::string>> layouts = {
        {"A", "5"}, {"B", ""}, {"C", "40"}, {"D", "-1"}, {"E", "7"}};
    for (const auto& [id, value] : indexes) {
        (void)records.byId(id).setAttribute("sort-index", value);
    }
    for (const auto& [id, value] : layouts) {
        (void)records.byId(id).setAttribute("layout-index", value);
    }
    struct Row {
        const char* name;
        std::uint32_t mode;
        std::string expected;
    };
    // Sort index "D C E B A": D's empty text first, then "1" before its extensions "1,2" and
    // "1,5", then "2". Layout index: 5, 7, 40 compare as numbers, and B's empty value and D's -1
    // come after them. Mode 7 behaves like kSortUnchanged.
    const Row rows[] = {
        {"as given", kSortUnchanged, "CAEBD"},
        {"unknown mode: as given", 7, "CAEBD"},
        {"item id", kSortByItemId, "ABCDE"},
        {"sort index, prefixes first", kSortBySortIndex, "DCEBA"},
        {"layout index, missing ones last", kSortByLayoutIndex, "AECBD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.expected, records.sorted(row.mode, "size"));
    }
    // No field values sort ran on this fixture, so A's sort key is still empty.
    EXPECT_EQ("", records.byId("A").getSortKey());
}

TEST(RecordSort, EveryModeAgreesWithItsRecordComparisonOnRandomRecords)
{
    // A fixed seed keeps the random records and shuffles the same on every run.
    std::mt19937 random(11);
    auto pick = [&random](const std::vector<std::string>& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
    };
    const std::vector<std::string> ids = {"A", "B", "C", "AB", "b"};
    // The values include a quote, a comma and the literal "[DESC]" to stress the sort key quoting;
    // ids repeat, so ties on id occur.
    const std::vector<std::string> values = {"", "1", "10", "9", "a", "B", "x\"y", "p,q", "[DESC]"};
    const std::vector<std::string> numbers = {"", "1", "2", "1,2", "2,1", "x", "-4", "1,2,3"};
    std::vector<std::unique_ptr<TF::Record>> owned;
    std::vector<TF::Record*> list;
    for (int i = 0; i < 300; ++i) {
        owned.push_back(treetest::record(
            pick(ids), {{"sort-index", pick(numbers)}, {"layout-index", pick(numbers)}}));
        for (const char* name : {"k1", "k2"}) {
            // Each field is present with a chance of three in four, so missing values are mixed
            // in.
            if (random() % 4 != 0) {
                adopt(*owned.back(), field(name, "1", pick(values)));
            }
        }
        list.push_back(owned.back().get());
    }
    // A null entry must survive the sort (is_permutation) and be placed where the comparison
    // functions put it.
    list.push_back(nullptr);

    struct Row {
        std::uint32_t mode;
        std::string keys;
        bool (*less)(const TF::Record*, const TF::Record*);
    };
    const Row rows[] = {
        {kSortByFieldValues, "k1[DESC],k2", TF::Record::lessBySortKey},
        {kSortByFieldValues, "k2,k1", TF::Record::lessBySortKey},
        {kSortByItemId, "", TF::Record::lessByNode},
        {kSortBySortIndex, "", TF::Record::lessBySortIndex},
        {kSortByLayoutIndex, "", TF::Record::lessByLayoutIndex},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + " " + row.keys);
        std::vector<TF::Record*> sorted = list;
        std::shuffle(sorted.begin(), sorted.end(), random);
        SortRecords(sorted, row.mode, row.keys);
        // For the field values modes, lessBySortKey reads the keys SortRecords has just written,
        // so the order and the keys must agree.
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), row.less));
        EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), list.begin()));
    }
}

TEST(RecordSort, FirstRecordInOrderIsTheOneTheSortPutsFirst)
{
    Records records;
    (void)records.byId("B").setAttribute("sort-index", "1");
    (void)records.byId("D").setAttribute("layout-index", "3");
    struct Row {
        std::uint32_t mode;
        std::string keys;
        std::string expected;
    };
    // With only B given a sort index, the records without one sort first and A leads by id. With
    // only D given a layout index, D leads. "colour[DESC],size[DESC]" picks red (A, E), then size
    // "9" over "10" in descending text order, which gives E.
    const Row rows[] = {
        {kSortByFieldValues, "size", "D"},
        {kSortByFieldValues, "size[DESC],colour", "D"},
        {kSortByFieldValues, "colour[DESC],size[DESC]", "E"},
        {kSortByFieldValues, "", "A"},
        {kSortUnchanged, "size", "C"},
        {7, "size", "C"},
        {kSortByItemId, "", "A"},
        {kSortBySortIndex, "", "A"},
        {kSortByLayoutIndex, "", "D"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + " " + row.keys);
        const TF::Record* first = FirstRecordInOrder(records.list, row.mode, row.keys);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getName(), row.expected);
        // The sorted list's first name must match what FirstRecordInOrder returned for the same
        // mode and keys.
        EXPECT_EQ(records.sorted(row.mode, row.keys).substr(0, 1), row.expected);
    }
    // Like the sort, it writes the sort keys.
    (void)FirstRecordInOrder(records.list, kSortByFieldValues, "colour");
    EXPECT_EQ("\"red\"", records.byId("A").getSortKey());
    // An empty list gives null, and so does a list whose null entry sorts first.
    EXPECT_EQ(FirstRecordInOrder({}, kSortByItemId, ""), nullptr);
    EXPECT_EQ(FirstRecordInOrder({nullptr, records.list[0]}, kSortByItemId, ""), nullptr);
}
