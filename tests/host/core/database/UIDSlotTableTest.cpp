#include "host/core/database/UIDSlotTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A slot holding a value derived from its UID, so that a slot moved to the wrong UID shows.
struct TestSlot {
    uint32 mUID = 0;
    uint32 mValue = 0;
    uint32 Key() const { return mUID; }
};

using Table = host::UIDSlotTable<TestSlot>;

uint32 ValueOf(uint32 uid)
{
    return uid ^ 0x5A5A5A5Au;
}

std::vector<uint32> Range(uint32 first, uint32 last, uint32 step = 1)
{
    std::vector<uint32> uids;
    for (uint32 uid = first; uid <= last; uid += step) {
        uids.push_back(uid);
    }
    return uids;
}

// The first `count` UIDs whose probing starts at `slot` of a table of the first size: they
// collide there, and those behind the first run on into the following slots (past the last
// slot, back to slot 0).
std::vector<uint32> HomedAt(std::size_t slot, std::size_t count, std::size_t skip = 0)
{
    std::vector<uint32> uids;
    for (uint32 uid = 1; uids.size() < count; ++uid) {
        if (Table::HomeSlot(uid, Table::kFirstSize) == slot) {
            if (skip > 0) {
                --skip;
            } else {
                uids.push_back(uid);
            }
        }
    }
    return uids;
}

std::vector<uint32> Together(std::vector<uint32> a, const std::vector<uint32>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct TableStep {
    enum class Op { kInsert, kRemove };
    Op mOp;
    std::vector<uint32> mUIDs;  // inserted or removed in this order
    std::size_t mCapacity;      // the table's slots after the step
};

struct TableRun {
    const char* mName;
    std::vector<TableStep> mSteps;
};

using Op = TableStep::Op;

class UIDSlotTableTest : public ::testing::TestWithParam<TableRun> {};

// After every step the table must hold exactly what a map would, each UID with its own value,
// none of the UIDs removed, and have grown or shrunk to the slots the step expects.
TEST_P(UIDSlotTableTest, HoldsWhatAMapWouldThroughGrowthsAndRemovals)
{
    Table table;
    std::map<uint32, uint32> expected;
    std::set<uint32> everHeld;
    int stepNumber = 0;
    for (const TableStep& step : GetParam().mSteps) {
        const std::string where = "step " + std::to_string(++stepNumber);
        for (uint32 uid : step.mUIDs) {
            if (step.mOp == Op::kInsert) {
                const TestSlot& added = table.Insert(TestSlot{uid, ValueOf(uid)});
                ASSERT_EQ(added.mUID, uid) << where;
                expected[uid] = ValueOf(uid);
                everHeld.insert(uid);
            } else {
                const TestSlot taken = table.Take(uid);
                const bool held = expected.erase(uid) > 0;
                ASSERT_EQ(taken.mUID, held ? uid : 0u) << where << ", removing " << uid;
                ASSERT_EQ(taken.mValue, held ? ValueOf(uid) : 0u) << where << ", removing " << uid;
            }
        }
        ASSERT_EQ(table.Size(), expected.size()) << where;
        EXPECT_EQ(table.IsEmpty(), expected.empty()) << where;
        EXPECT_EQ(table.Capacity(), step.mCapacity) << where;
        for (uint32 uid : everHeld) {
            const TestSlot* found = table.Find(uid);
            const auto wanted = expected.find(uid);
            if (wanted == expected.end()) {
                ASSERT_EQ(found, nullptr) << where << ", removed " << uid;
            } else {
                ASSERT_NE(found, nullptr) << where << ", lost " << uid;
                ASSERT_EQ(found->mValue, wanted->second) << where << ", " << uid;
            }
        }
        std::map<uint32, uint32> visited;
        table.ForEach([&visited](const TestSlot& slot) { visited[slot.mUID] = slot.mValue; });
        ASSERT_EQ(visited, expected) << where;
        EXPECT_EQ(table.Find(0), nullptr) << where;
    }
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Capacity(), 0u);
    for (uint32 uid : everHeld) {
        ASSERT_EQ(table.Find(uid), nullptr) << "cleared, " << uid;
    }
}

constexpr std::size_t kFirst = Table::kFirstSize;

INSTANTIATE_TEST_SUITE_P(
    Runs, UIDSlotTableTest,
    ::testing::Values(
        TableRun{"AnEmptyTableFindsNothing", {{Op::kRemove, {0, 1, 0xFFFFFFFFu}, 0}}},
        // Three quarters of the first size fit; one more doubles it.
        TableRun{"UpToTheFirstGrowthAndPast",
                 {{Op::kInsert, Range(1, 12), kFirst}, {Op::kInsert, {13}, 2 * kFirst}}},
        TableRun{"ARunOfUIDsThroughManyGrowths", {{Op::kInsert, Range(1, 1000), 2048}}},
        TableRun{"UIDsSharingTheirLowBits",
                 {{Op::kInsert, Range(1u << 16, 3000u << 16, 1u << 16), 4096}}},
        // A damaged file's UIDs cost a slot each, not memory up to the highest.
        TableRun{"HugeAndSparseUIDs",
                 {{Op::kInsert, {1, 0x7FFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFFu}, kFirst},
                  {Op::kRemove, {0x7FFFFFFFu}, kFirst}}},
        TableRun{"AbsentAndInvalidUIDsChangeNothing",
                 {{Op::kInsert, Range(1, 5), kFirst}, {Op::kRemove, {0, 6, 0x7FFFFFFFu}, kFirst}}},
        // Colliding at the last slot, the ones behind the first wrap to slots 0, 1 and 2.
        TableRun{"CollisionsWrapPastTheLastSlot",
                 {{Op::kInsert, HomedAt(kFirst - 1, 4), kFirst},
                  {Op::kRemove, HomedAt(kFirst - 1, 1), kFirst},
                  {Op::kRemove, HomedAt(kFirst - 1, 1, 2), kFirst},
                  {Op::kInsert, HomedAt(kFirst - 1, 1), kFirst}}},
        // Removing the one at the last slot must not pull back the ones homed at slot 0 behind
        // it: probing for them starts after the gap.
        TableRun{"ARemovalAtTheLastSlotLeavesThoseHomedAtTheFirst",
                 {{Op::kInsert, Together(HomedAt(kFirst - 1, 1), HomedAt(0, 2)), kFirst},
                  {Op::kRemove, HomedAt(kFirst - 1, 1), kFirst}}},
        // Removing the one at the last slot pulls back across the end the one that wrapped.
        TableRun{"ARemovalAtTheLastSlotPullsBackTheOneThatWrapped",
                 {{Op::kInsert, Together(HomedAt(kFirst - 1, 2), HomedAt(0, 1)), kFirst},
                  {Op::kRemove, HomedAt(kFirst - 1, 1), kFirst},
                  {Op::kRemove, HomedAt(0, 1), kFirst}}},
        // A removal inside a run of collisions: the ones behind it stay reachable.
        TableRun{"ARemovalInsideARunKeepsTheRestReachable",
                 {{Op::kInsert, Together(HomedAt(3, 4), HomedAt(4, 2)), kFirst},
                  {Op::kRemove, HomedAt(3, 1, 1), kFirst},
                  {Op::kRemove, HomedAt(4, 1), kFirst},
                  {Op::kInsert, HomedAt(3, 1, 1), kFirst}}},
        // Many removals, then inserts: removals leave no marks behind that fill the table.
        TableRun{"ManyRemovalsThenInserts",
                 {{Op::kInsert, Range(1, 1000), 2048},
                  {Op::kRemove, Range(1, 999, 2), 2048},
                  {Op::kInsert, Range(2001, 2500), 2048},
                  {Op::kRemove, Range(2, 1000, 2), 2048},
                  {Op::kRemove, Range(2001, 2500), kFirst},
                  {Op::kInsert, Range(5001, 5013), 2 * kFirst}}},
        // The table halves once it is at most an eighth full, down to the first size.
        TableRun{"ShrinksAsItEmpties",
                 {{Op::kInsert, Range(1, 100), 256},
                  {Op::kRemove, Range(1, 67), 256},
                  {Op::kRemove, {68}, 128},
                  {Op::kRemove, Range(69, 95), 2 * kFirst},
                  {Op::kRemove, {96}, kFirst},
                  {Op::kRemove, Range(97, 100), kFirst}}}),
    [](const ::testing::TestParamInfo<TableRun>& info) { return std::string(info.param.mName); });

}  // namespace
