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

// A second follower holds the UIDs from its own position on: the follower that releases what it
// read gives up only what every hold is past, and a hold moved or let go frees the rest.
TEST(ChangeJournal, KeepsWhatAHoldStillNeedsWhenAnotherFollowerReleases)
{
    struct Step {
        const char* what;
        std::optional<uint64> holdAt;  // the hold moved here first, when given
        bool letGo;                    // the hold let go first
        uint64 releasedTo;
        uint64 askedFrom;
        std::optional<std::vector<uint32>> told;
    };
    const int holder = 0;
    const std::vector<Step> steps = {
        {"held at 1, released to the end", 1, false, 4, 1, std::vector<uint32>{11, 12, 13}},
        {"the hold moved to 3", 3, false, 4, 3, std::vector<uint32>{13}},
        {"what the hold passed is gone", std::nullopt, false, 4, 2, std::nullopt},
        {"let go: released to the end", std::nullopt, true, 4, 3, std::nullopt},
    };
    ChangeJournal journal;
    journal.Note(UID(10));
    ASSERT_EQ(journal.GetPosition(), 1U);
    journal.Hold(&holder, 1);
    for (const uint32 uid : {11U, 12U, 13U}) {
        journal.Note(UID(uid));
    }
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.holdAt) {
            journal.Hold(&holder, *step.holdAt);
        }
        if (step.letGo) {
            journal.Unhold(&holder);
        }
        journal.Release(step.releasedTo);
        EXPECT_EQ(Since(journal, step.askedFrom), step.told);
    }
    EXPECT_EQ(journal.Size(), 0U);
}
