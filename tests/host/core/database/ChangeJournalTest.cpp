#include "host/core/database/ChangeJournal.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using host::ChangeJournal;

namespace {

std::vector<uint32> Numbers(const std::vector<UID>& uids)
{
    std::vector<uint32> numbers;
    for (const UID& uid : uids) {
        numbers.push_back(uid.Get());
    }
    return numbers;
}

// What a follower asking from `position` is told: the UIDs since, or nothing when the journal
// no longer holds them.
std::optional<std::vector<uint32>> Since(const ChangeJournal& journal, uint64 position)
{
    std::vector<UID> uids;
    if (!journal.CollectSince(position, uids)) {
        return std::nullopt;
    }
    return Numbers(uids);
}

}  // namespace

// A follower is told every UID noted after the position it remembers, in order and once per
// change; about changes before the journal was followed, or given up by Release, it is told
// that the journal no longer holds them, so that it reads everything again.
TEST(ChangeJournal, TellsAFollowerTheUIDsChangedSinceItsPosition)
{
    ChangeJournal journal;
    journal.Note(UID(7));
    EXPECT_EQ(journal.GetPosition(), 1U);
    EXPECT_EQ(journal.Size(), 0U);
    EXPECT_EQ(Since(journal, 0), std::nullopt);  // noted before anyone followed
    EXPECT_EQ(Since(journal, 1), std::vector<uint32>());

    journal.Follow();
    for (const uint32 uid : {3U, 5U, 3U}) {
        journal.Note(UID(uid));
    }
    EXPECT_EQ(Since(journal, 1), (std::vector<uint32>{3, 5, 3}));
    EXPECT_EQ(Since(journal, 3), (std::vector<uint32>{3}));
    EXPECT_EQ(Since(journal, 5), std::nullopt);  // a position not reached yet

    journal.Release(3);
    EXPECT_EQ(Since(journal, 2), std::nullopt);
    EXPECT_EQ(Since(journal, 3), (std::vector<uint32>{3}));
    journal.Release(journal.GetPosition());
    EXPECT_EQ(journal.Size(), 0U);
    EXPECT_EQ(Since(journal, journal.GetPosition()), std::vector<uint32>());
}

// The journal keeps at most its capacity: a follower that fell further behind is told so, one
// that kept up still gets every UID since its position.
TEST(ChangeJournal, AFollowerTooFarBehindIsToldToReadAgain)
{
    ChangeJournal journal;
    journal.Follow();
    const uint64 start = journal.GetPosition();
    journal.Note(UID(1));
    const uint64 recent = ChangeJournal::kCapacity - 10;
    for (uint64 i = 1; i < ChangeJournal::kCapacity + 5; ++i) {
        journal.Note(UID(static_cast<uint32>(i + 1)));
    }
    EXPECT_LE(journal.Size(), ChangeJournal::kCapacity);
    EXPECT_EQ(Since(journal, start), std::nullopt);
    const std::optional<std::vector<uint32>> late = Since(journal, recent);
    ASSERT_TRUE(late.has_value());
    ASSERT_EQ(late->size(), journal.GetPosition() - recent);
    EXPECT_EQ(late->front(), static_cast<uint32>(recent + 1));
    EXPECT_EQ(late->back(), static_cast<uint32>(ChangeJournal::kCapacity + 5));
}
