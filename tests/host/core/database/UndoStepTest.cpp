#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UndoHistory.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// How an undo step keeps its records: no spare room once closed, their order through rollbacks,
// undo and redo, and steps of many records.
class UndoStepTest : public CoreTest {
protected:
    UndoStepTest() : mItem(CreateItem(*mDataBase, 1)), mItems(GetUIDRef(mItem.get())) {}

    ErrorCode SetValue(int32 value)
    {
        return CmdUtils::ProcessCommand(CreateTestCommand(mItems, value));
    }
    host::UndoHistory& History() { return mDataBase->GetUndoHistory(); }

    InterfacePtr<ITestValue> mItem;
    UIDList mItems;
};

// A step that snapshots the item and creates items holds one record each and the item's bytes
// (its value, its text's length and its text: 4 + 4 + the text's bytes), nothing more: neither
// the room the step's records grew into nor the room the snapshot's stream grew into. The step
// made again by undo and redo holds the same.
TEST_F(UndoStepTest, AClosedStepHoldsItsRecordsAndTheirBytesWithoutSpareRoom)
{
    const struct {
        const char* name;
        std::string text;
        int created;
    } rows[] = {
        // Written in pieces of 4, 4 and 3 bytes, the snapshot's stream grows to room for 16.
        {"a short text", "abc", 0},
        // Six records grow the step's records to room for eight.
        {"a snapshot and five creations", "", 5},
        {"a short text and two creations", "xy", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        History().Clear();
        mItem->SetText(row.text);
        gTestCommandDo = [&](ICommand&) {
            for (int i = 0; i < row.created; ++i) {
                CreateItem(*mDataBase, i);
            }
        };
        ASSERT_EQ(SetValue(mItem->Get() + 1), kSuccess);
        const std::size_t expected =
            static_cast<std::size_t>(1 + row.created) * sizeof(host::UndoRecord) + 4 + 4 +
            row.text.size();
        EXPECT_EQ(History().GetUndoStepBytes(0), expected);
        ASSERT_EQ(History().Undo(), kSuccess);
        ASSERT_EQ(History().Redo(), kSuccess);
        EXPECT_EQ(History().GetUndoStepBytes(0), expected) << "after undo and redo";
    }
}

// Each command of the sequence snapshots the item anew; the step reverts them newest first, so
// that the oldest value is the one left. Each aborted part goes, and the records before and
// after it keep their order; a second abort finds its part as the first did.
TEST_F(UndoStepTest, RollingBackTheEndOfAStepKeepsItsEarlierRecordsInOrder)
{
    const auto setValues = [this](std::initializer_list<int32> values) {
        for (int32 value : values) {
            ASSERT_EQ(SetValue(value), kSuccess);
        }
    };
    const auto abortValues = [&](std::initializer_list<int32> values) {
        IAbortableCmdSeq* abortable = CmdUtils::BeginAbortableCmdSeq();
        setValues(values);
        CmdUtils::AbortCommandSequence(abortable);
    };
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    setValues({2, 3, 4});
    abortValues({5, 6, 7});
    EXPECT_EQ(mItem->Get(), 4);
    setValues({8});
    abortValues({10, 11});
    EXPECT_EQ(mItem->Get(), 8);
    setValues({9});
    ASSERT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(History().Undo(), kSuccess);
        EXPECT_EQ(mItem->Get(), 1);
        ASSERT_EQ(History().Redo(), kSuccess);
        EXPECT_EQ(mItem->Get(), 9);
    }
}

// A step of many thousand records (a creation and a later change of each item, and a change of
// the first item between each) is undone and redone whole, twice.
TEST_F(UndoStepTest, AStepOfManyThousandRecordsIsUndoneAndRedoneWhole)
{
    constexpr int32 kItems = 4000;
    std::vector<UID> made;
    {
        CmdUtils::SequenceContext sequence;
        gTestCommandDo = [&](ICommand&) {
            made.push_back(GetUID(CreateItem(*mDataBase, 0).get()));
        };
        for (int32 i = 0; i < kItems; ++i) {
            ASSERT_EQ(SetValue(100 + i), kSuccess);
        }
        gTestCommandDo = [&](ICommand&) {
            for (int32 i = 0; i < kItems; ++i) {
                InterfacePtr<ITestValue> item(mDataBase.get(), made[static_cast<std::size_t>(i)],
                                              IID_ITESTVALUE);
                item->SetText("item " + std::to_string(i));
            }
        };
        ASSERT_EQ(SetValue(-1), kSuccess);
    }
    ASSERT_EQ(History().GetUndoCount(), 1);

    const auto expectPlaced = [&](bool placed) {
        EXPECT_EQ(mItem->Get(), placed ? -1 : 1);
        for (int32 i = 0; i < kItems; ++i) {
            const UID uid = made[static_cast<std::size_t>(i)];
            ASSERT_EQ(mDataBase->IsValidUID(uid), placed) << i;
            if (placed) {
                InterfacePtr<ITestValue> item(mDataBase.get(), uid, IID_ITESTVALUE);
                ASSERT_EQ(item->GetText(), "item " + std::to_string(i)) << i;
            }
        }
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(History().Undo(), kSuccess);
        expectPlaced(false);
        ASSERT_EQ(History().Redo(), kSuccess);
        expectPlaced(true);
    }
}

// Closing a step leaves the tables that remember what the open step snapshotted and created as
// small as a step of one record leaves them, whatever the step held: a step closed after a step
// of thousands (a marker layer of thousands of marks deleted, then each new mark) costs its own
// records, not the buckets the large step grew.
TEST_F(UndoStepTest, ClosingAStepLeavesItsTablesSmallAfterAStepOfThousands)
{
    // Room for a few records; a step of 5000 grows the tables to thousands of buckets.
    constexpr std::size_t small = 256;
    const auto oneRecordStepBuckets = [this] {
        gTestCommandDo = nullptr;
        EXPECT_EQ(SetValue(mItem->Get() + 1), kSuccess);
        return History().GetOpenStepTableBuckets();
    };
    const struct {
        const char* name;
        int32 created;
    } rows[] = {
        {"a step creating one item", 1},
        {"a step creating 5000 items", 5000},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        gTestCommandDo = [&](ICommand&) {
            for (int32 i = 0; i < row.created; ++i) {
                CreateItem(*mDataBase, i);
            }
        };
        ASSERT_EQ(SetValue(mItem->Get() + 1), kSuccess);
        EXPECT_LE(History().GetOpenStepTableBuckets(), small) << "after the step itself";
        EXPECT_LE(oneRecordStepBuckets(), small) << "after a step of one record that follows";
    }
}
