/*
 * Checks host::DirtyCounts against std::unordered_map as a reference. Each parameterised run feeds
 * its UIDs to Count one call at a time, then compares Size and every Get and checks that uncounted
 * UIDs answer 0. It then checks that Clear forgets every count and that counting starts again from
 * one.
 */
#include "host/core/database/DirtyCounts.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

using host::DirtyCounts;

namespace {

// The UIDs counted, one call each, in order.
struct CountRun {
    const char* mName;
    std::vector<uint32> mUIDs;
};

// Yields count UIDs first, first + step, and so on, the whole run repeated `repeats` times; a step
// of 0 repeats one UID, and Run(1, 1, 13, 2) gives 1 to 13 twice.
std::vector<uint32> Run(uint32 first, uint32 step, uint32 count, uint32 repeats = 1)
{
    std::vector<uint32> uids;
    for (uint32 r = 0; r < repeats; ++r) {
        for (uint32 i = 0; i < count; ++i) {
            uids.push_back(first + i * step);
        }
    }
    return uids;
}

std::vector<uint32> Joined(std::vector<uint32> a, const std::vector<uint32>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class DirtyCountsTest : public ::testing::TestWithParam<CountRun> {};

// Each count must be what a map would hold, through every growth of the table, and a cleared
// table must hold none and count again from nothing.
TEST_P(DirtyCountsTest, CountsAsAMapWouldAndForgetsEveryCountWhenCleared)
{
    DirtyCounts counts;
    std::unordered_map<uint32, int32> expected;
    for (uint32 uid : GetParam().mUIDs) {
        counts.Count(UID(uid));
        ++expected[uid];
    }
    EXPECT_EQ(counts.Size(), expected.size());
    for (const auto& [uid, count] : expected) {
        ASSERT_EQ(counts.Get(UID(uid)), count) << uid;
    }
    // Probes are checked only when the run did not count them.
    for (uint32 absent : {1u, 2u, 77777u, 0xFFFFFFFFu}) {
        if (expected.count(absent) == 0) {
            EXPECT_EQ(counts.Get(UID(absent)), 0) << absent;
        }
    }
    counts.Clear();
    EXPECT_EQ(counts.Size(), 0u);
    for (const auto& entry : expected) {
        ASSERT_EQ(counts.Get(UID(entry.first)), 0) << entry.first;
    }
    counts.Count(UID(5));
    EXPECT_EQ(counts.Get(UID(5)), 1);
    EXPECT_EQ(counts.Size(), 1u);
}

// The runs' names become the test names. In "ScatteredUpToTheLargestUID" the last UID is first +
// 999 * 7919, exactly 0xFFFFFFFF. In "TheInvalidUIDCountedApart" UID 0 is counted 3 times, then
// after 1 to 40 twice more, for a count of 5.
INSTANTIATE_TEST_SUITE_P(
    Runs, DirtyCountsTest,
    ::testing::Values(CountRun{"Nothing", {}}, CountRun{"OneUIDManyTimes", Run(3, 0, 1, 500)},
                      CountRun{"UpToTheFirstGrowth", Run(1, 1, 12, 2)},
                      CountRun{"JustPastTheFirstGrowth", Run(1, 1, 13, 2)},
                      CountRun{"ARunOfUIDsThroughManyGrowths", Run(1, 1, 5000, 3)},
                      CountRun{"UIDsSharingTheirLowBits", Run(1u << 16, 1u << 16, 3000)},
                      CountRun{"ScatteredUpToTheLargestUID",
                               Run(0xFFFFFFFFu - 7919u * 999u, 7919, 1000, 2)},
                      CountRun{"TheInvalidUIDCountedApart",
                               Joined(Run(0, 0, 1, 3), Joined(Run(1, 1, 40), Run(0, 0, 1, 2)))}),
    [](const ::testing::TestParamInfo<CountRun>& info) { return std::string(info.param.mName); });

}  // namespace
