/*
 * Checks the record orderings used for sorting: by sort index, sort key, layout index, node and
 * record number. It also checks the parse helpers behind them. Table-driven pair checks compare
 * two fresh records in both directions, so the expected order and the item-id tie-break show
 * together. A random check then compares every pair of about sixty records and a null, and asserts
 * the properties of a strict weak ordering on the answers. Each ordering must pass before it can
 * serve as a std::sort comparator.
 */
#include "dataengine/tf/RecordOrder.h"

#include "tests/dataengine/tf/TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Less = std::function<bool(const TF::Record*, const TF::Record*)>;

// One comparison of two records given by item id and one text (sort index, sort key or layout
// index): whether the first comes before the second.
struct PairRow {
    const char* name;
    std::string aId;
    std::string aText;
    std::string bId;
    std::string bText;
    // aFirst is the expected less(a, b) and bFirst the expected less(b, a). No row sets both true,
    // since that would break asymmetry.
    bool aFirst;
    bool bFirst;
};

// A sort key goes through setSortKey and any other attribute through setAttribute, whose result is
// discarded.
std::unique_ptr<TF::Record> withText(const std::string& id, const char* attribute,
                                     const std::string& text)
{
    auto made = treetest::record(id);
    if (std::string(attribute) == "sort-key") {
        made->setSortKey(text);
    } else {
        (void)made->setAttribute(attribute, text);
    }
    return made;
}

// Builds both records afresh per row and asks in both directions. A tie-break on item id therefore
// shows as exactly one of the two answers being true.
void checkPairs(const std::vector<PairRow>& rows, const char* attribute, const Less& less)
{
    for (const PairRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto a = withText(row.aId, attribute, row.aText);
        const auto b = withText(row.bId, attribute, row.bText);
        EXPECT_EQ(row.aFirst, less(a.get(), b.get()));
        EXPECT_EQ(row.bFirst, less(b.get(), a.get()));
    }
}

// Checks that `less` is a strict weak ordering on the records: irreflexive, asymmetric,
// transitive, and with transitive incomparability. Every pair is compared once; the triples are
// checked on those answers. Stops at the first failure.
void expectStrictWeakOrdering(const std::vector<const TF::Record*>& records, const Less& less)
{
    // Prints the name and all four ordering inputs (sort index, sort key, layout index, record
    // number), so a failing triple shows what was compared.
    auto describe = [&records](std::size_t i) {
        const TF::Record* r = records[i];
        if (r == nullptr) {
            return std::string("null");
        }
        return r->getName() + " {" + r->getSortIndex() + "|" + r->getSortKey() + "|" +
               r->getLayoutIndex() + "|" + std::to_string(r->getRecordNumber()) + "}";
    };
    const std::size_t n = records.size();
    // Filling an n by n table calls the comparator exactly n squared times. The triple loop then
    // reads only booleans: with 61 records that is 226,981 triples per ordering.
    std::vector<std::vector<bool>> before(n, std::vector<bool>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            before[i][j] = less(records[i], records[j]);
        }
    }
    // Two records are equivalent when neither comes before the other.
    auto equivalent = [&before](std::size_t i, std::size_t j) {
        return !before[i][j] && !before[j][i];
    };
    for (std::size_t a = 0; a < n; ++a) {
        ASSERT_FALSE(before[a][a]) << "reflexive at " << describe(a);
        for (std::size_t b = 0; b < n; ++b) {
            ASSERT_FALSE(before[a][b] && before[b][a])
                << "not asymmetric: " << describe(a) << " / " << describe(b);
            for (std::size_t c = 0; c < n; ++c) {
                ASSERT_FALSE(before[a][b] && before[b][c] && !before[a][c])
                    << "not transitive: " << describe(a) << " < " << describe(b) << " < "
                    << describe(c);
                // Equivalence must be transitive too. Otherwise equal-looking records could sort
                // differently depending on their neighbours.
                ASSERT_FALSE(equivalent(a, b) && equivalent(b, c) && !equivalent(a, c))
                    << "incomparability not transitive: " << describe(a) << " ~ " << describe(b)
                    << " ~ " << describe(c);
            }
        }
    }
}

template <typename T>
const T& pick(std::mt19937& random, const std::vector<T>& choices)
{
    // uniform_int_distribution bounds are inclusive, hence size minus one as the upper end.
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

// A joined list of 0 to 3 random pieces.
std::string randomList(std::mt19937& random, const std::vector<std::string>& pieces)
{
    std::string text;
    // Inclusive 0 to 3, so a count of 0 yields the empty list. A count of 2 over {"1", "x"} could
    // give "1,x".
    const int count = std::uniform_int_distribution<int>(0, 3)(random);
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ",") + pick(random, pieces);
    }
    return text;
}

// Random records with few distinct values, so that ties, prefixes and equal item ids are common;
// some sit in record sets (numbered), the rest have no number.
struct RandomRecords {
    std::vector<std::unique_ptr<TF::RecordSet>> sets;
    std::vector<std::unique_ptr<TF::Record>> loose;
    std::vector<const TF::Record*> all;

    RandomRecords(unsigned seed, int count)
    {
        std::mt19937 random(seed);
        // The value pools are small and full of edge cases: "A" is a prefix of "AA" and "a"
        // differs only in case; " 2", "02" and "2" tie as numbers; "x" and "" have no digits;
        // layouts include zero, negative and non-numeric values; "x""y" holds an escaped quote.
        const std::vector<std::string> ids = {"A", "AA", "B", "M", "Z", "a"};
        const std::vector<std::string> indexes = {"1", "2", "5", " 2", "02", "x", "-1", ""};
        const std::vector<std::string> keyItems = {"\"a\"",       "\"b\"",      "\"a[DESC]\"",
                                                   "\"b[DESC]\"", "\"[DESC]\"", "\"\"",
                                                   "\"10\"",      "\"9\"",      "\"x\"\"y\""};
        const std::vector<std::string> layouts = {"", "0", "-3", "5", "10", "99999", "x7"};
        for (int i = 0; i < 3; ++i) {
            sets.push_back(treetest::recordSet("S" + std::to_string(i)));
        }
        for (int i = 0; i < count; ++i) {
            auto made =
                treetest::record(pick(random, ids), {{"sort-index", randomList(random, indexes)},
                                                     {"layout-index", pick(random, layouts)}});
            made->setSortKey(randomList(random, keyItems));
            // The raw pointer is taken before the move, so it stays valid whichever owner ends up
            // keeping the record.
            const TF::Record* raw = made.get();
            std::unique_ptr<XF::DataObject> offered = std::move(made);
            // Target 3 names no set, so about a quarter of the records stay loose from the start.
            const std::size_t target = std::uniform_int_distribution<std::size_t>(0, 3)(random);
            // A set refuses an item id it already holds. In that case offered still owns the
            // record, and takeAs moves it into the loose list.
            if (target >= sets.size() || sets[target]->addChild(offered) != XF::kChildAdopted) {
                loose.push_back(XF::takeAs<TF::Record>(offered));
            }
            all.push_back(raw);
        }
        // A null entry is added so that each ordering must also be consistent when null is
        // compared with records.
        all.push_back(nullptr);
    }
};

}  // namespace

TEST(RecordOrder, SortIndexesCompareItemByItemThenByItemId)
{
    // "1,10" against "1,9": the first items tie at 1, and the second items compare as numbers, 10
    // > 9, so B comes first.
    checkPairs(
        {
            {"second item decides", "A", "1,10", "B", "1,9", false, true},
            {"a proper prefix comes first", "B", "2", "A", "2,1", true, false},
            {"equal lists fall back to the item id", "B", "3", "A", "3", false, true},
            {"numbers, not texts", "A", "10", "B", "9", false, true},
            {"blanks and zeros read as by strtol", "A", " 02", "B", "2", true, false},
            {"no digits read as 0", "A", "x", "B", "-1", false, true},
            {"an empty index is a prefix of every other", "B", "", "A", "0", true, false},
        },
        "sort-index", TF::Record::lessBySortIndex);
}

TEST(RecordOrder, SortIndexesOfDifferentLengthsNoLongerFormACycle)
{
    // Once a cycle: "1,5" before "1" (by id), "1" before "1,2" (by id), "1,2" before "1,5".
    const auto m = withText("M", "sort-index", "1");
    const auto a = withText("A", "sort-index", "1,5");
    const auto z = withText("Z", "sort-index", "1,2");
    EXPECT_TRUE(TF::Record::lessBySortIndex(m.get(), z.get()));
    EXPECT_TRUE(TF::Record::lessBySortIndex(z.get(), a.get()));
    EXPECT_TRUE(TF::Record::lessBySortIndex(m.get(), a.get()));
    EXPECT_FALSE(TF::Record::lessBySortIndex(a.get(), m.get()));
}

TEST(RecordOrder, SortKeysCompareItemsByteWiseWithDescendingItemsReversed)
{
    checkPairs(
        {
            {"descending items reverse", "A", "\"A[DESC]\"", "B", "\"B[DESC]\"", false, true},
            {"ascending items byte-wise", "A", "\"10\"", "B", "\"9\"", true, false},
            {"upper case before lower case", "A", "\"a\"", "B", "\"B\"", false, true},
            {"second item decides", "A", "\"x\",\"2\"", "B", "\"x\",\"1\"", false, true},
            {"a proper prefix comes first", "B", "\"x\"", "A", "\"x\",\"1\"", true, false},
            {"equal keys fall back to the item id", "B", "\"x\"", "A", "\"x\"", false, true},
            {"a missing value sorts first ascending", "B", "\"\"", "A", "\"a\"", true, false},
            {"lone [DESC] after lower-case values", "A", "\"[DESC]\"", "B", "\"a[DESC]\"", false,
             true},
            {"lone [DESC] before digits and capitals", "A", "\"[DESC]\"", "B", "\"7[DESC]\"", true,
             false},
            {"mixed directions: the ascending item first", "B", "\"y\"", "A", "\"x[DESC]\"", true,
             false},
        },
        "sort-key", TF::Record::lessBySortKey);
    const auto record = treetest::record("A");
    // Null comes before any record, and two nulls are equivalent.
    EXPECT_FALSE(TF::Record::lessBySortKey(nullptr, nullptr));
    EXPECT_TRUE(TF::Record::lessBySortKey(nullptr, record.get()));
    EXPECT_FALSE(TF::Record::lessBySortKey(record.get(), nullptr));
}

TEST(RecordOrder, LayoutIndexesWithoutPositiveNumberComeLast)
{
    // A layout index without a positive number counts as missing and sorts after every positive
    // one. Missing ones tie among themselves and fall back to the item id.
    checkPairs(
        {
            {"numbers, not texts", "B", "5", "A", "10", true, false},
            {"empty after 99999", "A", "", "B", "99999", false, true},
            {"zero after 99999", "A", "0", "B", "99999", false, true},
            {"negative after 99999", "A", "-3", "B", "99999", false, true},
            {"all missing ones tie, item id decides", "B", "0", "A", "-3", false, true},
        },
        "layout-index", TF::Record::lessByLayoutIndex);
}

TEST(RecordOrder, EveryOrderingIsAStrictWeakOrderingOnRandomRecords)
{
    const std::vector<std::pair<const char*, Less>> orderings = {
        {"sort index", TF::Record::lessBySortIndex},
        {"sort key", TF::Record::lessBySortKey},
        {"layout index", TF::Record::lessByLayoutIndex},
        {"node", TF::Record::lessByNode},
        {"record number", TF::DocumentRoot::lessByRecordNumber},
    };
    // Three fixed seeds keep the run repeatable while covering three different mixes of 60 records
    // plus the null.
    for (const unsigned seed : {1u, 2u, 3u}) {
        const RandomRecords records(seed, 60);
        for (const auto& [name, less] : orderings) {
            SCOPED_TRACE(std::string(name) + ", seed " + std::to_string(seed));
            expectStrictWeakOrdering(records.all, less);
        }
    }
}

TEST(RecordOrder, KeyFunctionsReadTheTextsOnce)
{
    // A leading blank is skipped and an item with no digits reads as 0. An empty text gives an
    // empty list rather than one zero.
    EXPECT_EQ((std::vector<std::int32_t>{1, 0, -2, 7}), TF::parseSortIndex("1,x,-2, 7"));
    EXPECT_TRUE(TF::parseSortIndex("").empty());
    EXPECT_EQ(TF::kNoLayoutIndex, TF::parseLayoutIndex("abc"));
    // Reading stops at the first non-digit, so " 12th" gives 12. A text with no number gives
    // kNoLayoutIndex.
    EXPECT_EQ(12, TF::parseLayoutIndex(" 12th"));
    // parseSortKey removes the quotes, keeps a comma inside quotes and turns a doubled quote into
    // one.
    EXPECT_EQ((std::vector<std::string>{"a,b", "c\"d"}), TF::parseSortKey("\"a,b\",\"c\"\"d\""));
    EXPECT_TRUE(TF::Record::endsWith("abc", "bc"));
    EXPECT_FALSE(TF::Record::endsWith("c", "bc"));
}
