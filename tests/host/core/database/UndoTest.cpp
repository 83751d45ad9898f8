/*
 * Tests the database's undo history as commands and command sequences change a test item. Each
 * fixture starts with one item in mDataBase holding 1, and SetValue changes it by processing a
 * test command. A test can assign gTestCommandDo to run its own work while that command does its
 * step. Sequences nest, and only the end of the outermost one records a step. Aborting a sequence,
 * a failing command or a global error code left set reverts work without leaving a step. Besides
 * undo and redo, the tests check the dirty counts, the per-class change counts and the change
 * journal that each change updates.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/CommandProcessor.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDList.h"
#include "host/core/strings/PMString.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

class UndoTest : public CoreTest {
protected:
    // mItem is declared before mItems, so it is made first; mItems can then take its UIDRef as the
    // one target of every SetValue command.
    UndoTest() : mItem(CreateItem(*mDataBase, 1)), mItems(GetUIDRef(mItem.get())) {}

    // The command sets mItems to value. With fail it returns kFailure and its change is reverted.
    // A non-empty name becomes the undo step's name when no sequence names it. The result is
    // ProcessCommand's error code.
    ErrorCode SetValue(int32 value, bool fail = false, const std::string& name = "")
    {
        return CmdUtils::ProcessCommand(CreateTestCommand(mItems, value, fail, name));
    }
    // This is the history of the fixture's own database only; a second IDataBase keeps a separate
    // one.
    host::UndoHistory& History() { return mDataBase->GetUndoHistory(); }

    InterfacePtr<ITestValue> mItem;
    UIDList mItems;
};

TEST_F(UndoTest, UndoRestoresTheValueBeforeACommandAndRedoReappliesIt)
{
    ASSERT_EQ(SetValue(2, false, "set value"), kSuccess);
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetUndoName(0), "set value");
    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_EQ(mItem->Get(), 1);
    EXPECT_EQ(History().GetRedoCount(), 1);
    ASSERT_EQ(History().Redo(), kSuccess);
    EXPECT_EQ(mItem->Get(), 2);
    // The one redoable step was used by the Redo above, so the redo list is empty and a second
    // Redo fails.
    EXPECT_EQ(History().Redo(), kFailure);
}

TEST_F(UndoTest, RecordsAnImplementationOncePerStep)
{
    // This runs inside the command after its own change to 2, so the item passes through 2, 50 and
    // 60 within one step.
    gTestCommandDo = [this](ICommand&) {
        mItem->Set(50);
        mItem->Set(60);
    };
    const int32 dirtyBefore = mDataBase->GetDirtyCount();
    ASSERT_EQ(SetValue(2), kSuccess);
    EXPECT_EQ(mItem->Get(), 60);
    // Each of the three changes counts as dirty (2, 50, 60, so 3). Undo below still lands on 1,
    // the value from before the step, not 50 or 2.
    EXPECT_EQ(mDataBase->GetDirtyCount() - dirtyBefore, 3);
    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_EQ(mItem->Get(), 1);
}

TEST_F(UndoTest, ChangesOutsideCommandsAreNotUndoableAndAreCounted)
{
    // Setting up the item (outside commands) counted already.
    const int32 outsideBefore = mDataBase->GetDirtyCountOutsideCommands();
    const int32 dirtyBefore = mDataBase->GetDirtyCount();
    mItem->Set(9);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().Undo(), kFailure);
    EXPECT_EQ(mItem->Get(), 9);
    EXPECT_EQ(mDataBase->GetDirtyCountOutsideCommands() - outsideBefore, 1);

    // Inside a command (or a sequence) a change is undoable and not counted as outside.
    ASSERT_EQ(SetValue(2), kSuccess);
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    mItem->Set(4);
    CmdUtils::EndCommandSequence(sequence);
    EXPECT_EQ(mDataBase->GetDirtyCountOutsideCommands() - outsideBefore, 1);
    // Three changes in all: Set(9) outside any command, SetValue(2) in a command and Set(4) in the
    // sequence. Only the first adds to the outside count, so that count rose by 1.
    EXPECT_EQ(mDataBase->GetDirtyCount() - dirtyBefore, 3);

    // The reset zeroes the total count, each UID's count and the outside count alike.
    mDataBase->ResetDirtyCounts();
    EXPECT_EQ(mDataBase->GetDirtyCount(), 0);
    EXPECT_EQ(mDataBase->GetDirtyCount(GetUID(mItem.get())), 0);
    EXPECT_EQ(mDataBase->GetDirtyCountOutsideCommands(), 0);
}

TEST_F(UndoTest, UndoDeletesCreatedObjectsAndRecreatesDeletedOnes)
{
    InterfacePtr<ITestValue> doomed = CreateItem(*mDataBase, 7);
    doomed->SetText("doomed");
    const UID doomedUID = GetUID(doomed.get());
    // Only the UID is kept; the test's pointer is dropped before the command deletes the object.
    doomed.reset();
    UID createdUID;
    gTestCommandDo = [&](ICommand&) {
        // The pointer from CreateItem is a temporary that is released at the end of this
        // statement; only its UID outlives it.
        createdUID = GetUID(CreateItem(*mDataBase, 3).get());
        EXPECT_EQ(mDataBase->DeleteUID(doomedUID), kSuccess);
    };
    ASSERT_EQ(SetValue(2), kSuccess);
    EXPECT_TRUE(mDataBase->IsValidUID(createdUID));
    EXPECT_FALSE(mDataBase->IsValidUID(doomedUID));

    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_FALSE(mDataBase->IsValidUID(createdUID));
    // Undo brings back the deleted object under its old UID, with both its value 7 and its text.
    InterfacePtr<ITestValue> back(mDataBase.get(), doomedUID, IID_ITESTVALUE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Get(), 7);
    EXPECT_EQ(back->GetText(), "doomed");

    ASSERT_EQ(History().Redo(), kSuccess);
    EXPECT_FALSE(mDataBase->IsValidUID(doomedUID));
    InterfacePtr<ITestValue> again(mDataBase.get(), createdUID, IID_ITESTVALUE);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Get(), 3);
}

// Changes to an object that the running command created keep nothing for undo: undoing the
// creation deletes the object, and redo brings it back as it was when it was deleted.
TEST_F(UndoTest, ChangesToAnObjectItsOwnCommandCreatedRecordNothingMore)
{
    ASSERT_EQ(SetValue(2), kSuccess);
    // This is the size of a step that changes only the item. The next step must add exactly one
    // UndoRecord for the creation.
    const std::size_t itemOnly = History().GetUndoStepBytes(0);
    UID createdUID;
    gTestCommandDo = [&](ICommand&) {
        InterfacePtr<ITestValue> created = CreateItem(*mDataBase, 3);
        created->SetText("made and changed in one command");
        created->Set(4);
        createdUID = GetUID(created.get());
    };
    ASSERT_EQ(SetValue(5), kSuccess);
    // The item's bytes and the creation: nothing of the created object's changes.
    EXPECT_EQ(History().GetUndoStepBytes(0), itemOnly + sizeof(host::UndoRecord));

    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_FALSE(mDataBase->IsValidUID(createdUID));
    EXPECT_EQ(mItem->Get(), 2);
    ASSERT_EQ(History().Redo(), kSuccess);
    InterfacePtr<ITestValue> again(mDataBase.get(), createdUID, IID_ITESTVALUE);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Get(), 4);
    EXPECT_EQ(again->GetText(), "made and changed in one command");
}

// An object created earlier in the step is recorded again by a later command, so that aborting
// that command's sequence puts the object back as it was when the sequence began.
TEST_F(UndoTest, AnAbortedSequenceRevertsItsChangesToAnObjectCreatedBeforeIt)
{
    InterfacePtr<ITestValue> created;
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    gTestCommandDo = [&](ICommand&) { created = CreateItem(*mDataBase, 3); };
    ASSERT_EQ(SetValue(2), kSuccess);
    ASSERT_TRUE(created);
    IAbortableCmdSeq* abortable = CmdUtils::BeginAbortableCmdSeq();
    gTestCommandDo = [&](ICommand&) { created->Set(9); };
    ASSERT_EQ(SetValue(5), kSuccess);
    EXPECT_EQ(created->Get(), 9);
    // The abort undoes only what happened since BeginAbortableCmdSeq: the created object's value
    // goes from 9 back to 3. The creation and the item's 2 came before it and stay.
    CmdUtils::AbortCommandSequence(abortable);
    EXPECT_EQ(created->Get(), 3);
    EXPECT_EQ(mItem->Get(), 2);
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    const UID createdUID = GetUID(created.get());
    // The pointer is released before the undo deletes the object, so that only the UID is checked
    // afterwards.
    created.reset();
    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_FALSE(mDataBase->IsValidUID(createdUID));
    EXPECT_EQ(mItem->Get(), 1);
}

// Ending inner records nothing; the single step appears only when outer ends, and it takes outer's
// name, not inner's.
TEST_F(UndoTest, NestedSequencesFormOneNamedStep)
{
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    outer->SetName(PMString("outer"));
    ASSERT_EQ(SetValue(2), kSuccess);
    ICommandSequence* inner = CmdUtils::BeginCommandSequence();
    inner->SetName(PMString("inner"));
    ASSERT_EQ(SetValue(3), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(inner), kSuccess);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    ASSERT_EQ(History().GetUndoCount(), 1);
    EXPECT_EQ(History().GetUndoName(0), "outer");
    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_EQ(mItem->Get(), 1);
}

TEST_F(UndoTest, AStepWithoutSequenceNameTakesTheFirstCommandsName)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    ASSERT_EQ(SetValue(2, false, "first"), kSuccess);
    ASSERT_EQ(SetValue(3, false, "second"), kSuccess);
    CmdUtils::EndCommandSequence(sequence);
    EXPECT_EQ(History().GetUndoName(0), "first");
}

// The global error code is set while the outermost sequence is open, so its end returns kFailure.
// It reverts everything inside the sequence, including a creation made outside any command.
TEST_F(UndoTest, AnOutermostSequenceEndedWithTheErrorCodeSetIsRevertedWhole)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    ASSERT_EQ(SetValue(2), kSuccess);
    InterfacePtr<ITestValue> created = CreateItem(*mDataBase, 5);
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    EXPECT_EQ(CmdUtils::EndCommandSequence(sequence), kFailure);
    EXPECT_EQ(mItem->Get(), 1);
    EXPECT_FALSE(mDataBase->IsValidUID(GetUID(created.get())));
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(UndoTest, AFailingCommandRevertsItsOwnChangesAndEarlierStepsRemain)
{
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    ASSERT_EQ(SetValue(2), kSuccess);
    EXPECT_EQ(SetValue(3, /*fail=*/true), kFailure);
    EXPECT_EQ(mItem->Get(), 2);
    // Clearing the error code the failing command left set keeps the sequence's end from reverting
    // the whole sequence, as the previous test does.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(sequence), kSuccess);
    EXPECT_EQ(mItem->Get(), 2);
    EXPECT_EQ(History().GetUndoCount(), 1);
}

// A failing command outside any sequence leaves the global error code at kFailure for the caller.
TEST_F(UndoTest, AFailingOutermostCommandLeavesNoStep)
{
    EXPECT_EQ(SetValue(3, /*fail=*/true), kFailure);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
    EXPECT_EQ(mItem->Get(), 1);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

// The abortable sequence begins after the change to 2. Aborting it reverts 3 and 4, even though
// the inner sequence inside it is never ended.
TEST_F(UndoTest, AbortingASequenceRevertsOnlyWhatHappenedSinceItBegan)
{
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    ASSERT_EQ(SetValue(2), kSuccess);
    IAbortableCmdSeq* abortable = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_EQ(SetValue(3), kSuccess);
    ICommandSequence* inner = CmdUtils::BeginCommandSequence();
    ASSERT_EQ(SetValue(4), kSuccess);
    static_cast<void>(inner);
    CmdUtils::AbortCommandSequence(abortable);
    EXPECT_EQ(mItem->Get(), 2);
    // After the abort the outer sequence goes on, and its single step covers 2 and 5, so undo
    // returns to 1.
    ASSERT_EQ(SetValue(5), kSuccess);
    EXPECT_EQ(CmdUtils::EndCommandSequence(outer), kSuccess);
    EXPECT_EQ(mItem->Get(), 5);
    ASSERT_EQ(History().GetUndoCount(), 1);
    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_EQ(mItem->Get(), 1);
}

TEST_F(UndoTest, AnAbortedOutermostSequenceLeavesNoStep)
{
    IAbortableCmdSeq* abortable = CmdUtils::BeginAbortableCmdSeq();
    ASSERT_EQ(SetValue(3), kSuccess);
    CmdUtils::AbortCommandSequence(abortable);
    EXPECT_EQ(mItem->Get(), 1);
    EXPECT_EQ(History().GetUndoCount(), 0);
    // A depth of 0 shows that the abort closed the abortable sequence and left no sequence open.
    EXPECT_EQ(mModel->GetCommandProcessor().GetDepth(), 0);
}

TEST_F(UndoTest, EachDatabaseKeepsItsOwnHistory)
{
    IDataBase other(*mModel, "other");
    InterfacePtr<ITestValue> otherItem = CreateItem(other, 10);
    const UIDList otherItems(GetUIDRef(otherItem.get()));
    {
        // The sequence spans commands on both databases and ends at this scope's close. Each
        // database records its own step named "both".
        CmdUtils::SequenceContext sequence(PMString("both"));
        ASSERT_EQ(SetValue(2), kSuccess);
        ASSERT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(otherItems, 20)), kSuccess);
    }
    ASSERT_EQ(History().GetUndoCount(), 1);
    ASSERT_EQ(other.GetUndoHistory().GetUndoCount(), 1);
    EXPECT_EQ(other.GetUndoHistory().GetUndoName(0), "both");
    // Undo in the fixture's database leaves the other database's item at 20.
    ASSERT_EQ(History().Undo(), kSuccess);
    EXPECT_EQ(mItem->Get(), 1);
    EXPECT_EQ(otherItem->Get(), 20);
}

TEST_F(UndoTest, ANewStepClearsRedoAndUndoWaitsForOpenSteps)
{
    ASSERT_EQ(SetValue(2), kSuccess);
    ASSERT_EQ(History().Undo(), kSuccess);
    // A new step after an undo empties the redo list.
    ASSERT_EQ(SetValue(3), kSuccess);
    EXPECT_EQ(History().GetRedoCount(), 0);
    // While a command's step is still open, Undo fails. The two finished steps are those of 3 and
    // 4.
    gTestCommandDo = [this](ICommand&) { EXPECT_EQ(History().Undo(), kFailure); };
    ASSERT_EQ(SetValue(4), kSuccess);
    EXPECT_EQ(History().GetUndoCount(), 2);
}

TEST_F(UndoTest, SequenceContextStateLeftSetRevertsTheSequence)
{
    {
        CmdUtils::SequenceContext sequence;
        ASSERT_EQ(SetValue(2), kSuccess);
        EXPECT_EQ(sequence.State(), kSuccess);
        // State() gives a writable reference. A failure left in it when the context is destroyed
        // reverts the sequence and leaves the global error code at kFailure.
        sequence.State() = kFailure;
    }
    EXPECT_EQ(mItem->Get(), 1);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
}

// Each step changes the count of changes to the bosses of the item's class, whether it is a
// command, undo, redo or a rollback; a boss of another class counts apart and a save-like reset
// of the dirty counts keeps it.
TEST_F(UndoTest, CountsTheChangesOfAClassThroughCommandsUndoAndRedo)
{
    InterfacePtr<IPMUnknown> other(mDataBase->CreateObject(kOtherItemBoss, IID_ITESTVALUE));
    ASSERT_TRUE(other);
    const UID otherUID = GetUID(other.get());
    other.reset();
    // kOtherItemBoss's count is taken after its object was made; at the end it must not have moved
    // through any of the steps.
    const uint64 otherCount = mDataBase->GetClassChangeCount(kOtherItemBoss);
    UID created;
    // Each row names a step, the action it runs, and whether kTestItemBoss's change count must
    // move. A failed command moves it through its rollback.
    const struct {
        const char* step;
        std::function<void()> act;
        bool changes;
    } steps[] = {
        {"nothing", [] {}, false},
        {"a command", [&] { ASSERT_EQ(SetValue(2), kSuccess); }, true},
        {"undo", [&] { ASSERT_EQ(History().Undo(), kSuccess); }, true},
        {"redo", [&] { ASSERT_EQ(History().Redo(), kSuccess); }, true},
        {"dirty counts reset", [&] { mDataBase->ResetDirtyCounts(); }, false},
        {"a failed command", [&] { ASSERT_NE(SetValue(5, true), kSuccess); }, true},
        {"a creation",
         [&] {
             gTestCommandDo = [&](ICommand&) { created = GetUID(CreateItem(*mDataBase, 3).get()); };
             ASSERT_EQ(SetValue(3), kSuccess);
             // gTestCommandDo is cleared so that the later steps' commands create nothing more.
             gTestCommandDo = nullptr;
         },
         true},
        {"a deletion", [&] { ASSERT_EQ(mDataBase->DeleteUID(created), kSuccess); }, true},
    };
    for (const auto& step : steps) {
        const uint64 before = mDataBase->GetClassChangeCount(kTestItemBoss);
        step.act();
        // Only whether the count moved is checked, not by how much; step.step names the failing
        // row.
        EXPECT_EQ(mDataBase->GetClassChangeCount(kTestItemBoss) != before, step.changes)
            << step.step;
    }
    EXPECT_EQ(mDataBase->GetClassChangeCount(kOtherItemBoss), otherCount);
    EXPECT_TRUE(mDataBase->IsValidUID(otherUID));
}

// Each change names its boss in the database's change journal, once followed: a command's
// PreDirty, undo and redo of it, a creation, a deletion, and a rollback; a reset of the dirty
// counts notes nothing.
TEST_F(UndoTest, NotesTheUIDOfEachChangeInTheChangeJournal)
{
    host::ChangeJournal& journal = mDataBase->GetChangeJournal();
    // The journal is followed before the first change, so that the positions taken below cover
    // every change.
    journal.Follow();
    const uint32 item = GetUID(mItem.get()).Get();
    UID created;
    // noted records the journal's position, runs act, and collects the UIDs noted since that
    // position. A set then removes repeats, so a UID noted several times within one action appears
    // once.
    const auto noted = [&](const std::function<void()>& act) {
        const uint64 before = journal.GetPosition();
        act();
        std::vector<UID> uids;
        EXPECT_TRUE(journal.CollectSince(before, uids));
        std::set<uint32> distinct;
        for (const UID& uid : uids) {
            distinct.insert(uid.Get());
        }
        return distinct;
    };
    const std::set<uint32> justTheItem{item};
    EXPECT_EQ(noted([&] { ASSERT_EQ(SetValue(2), kSuccess); }), justTheItem);
    EXPECT_EQ(noted([&] { ASSERT_EQ(History().Undo(), kSuccess); }), justTheItem);
    EXPECT_EQ(noted([&] { ASSERT_EQ(History().Redo(), kSuccess); }), justTheItem);
    EXPECT_EQ(noted([&] { mDataBase->ResetDirtyCounts(); }), std::set<uint32>());
    EXPECT_EQ(noted([&] { ASSERT_NE(SetValue(5, true), kSuccess); }), justTheItem);
    const std::set<uint32> creation = noted([&] {
        gTestCommandDo = [&](ICommand&) { created = GetUID(CreateItem(*mDataBase, 3).get()); };
        ASSERT_EQ(SetValue(3), kSuccess);
        gTestCommandDo = nullptr;
    });
    // The creation step notes both the item, from the command's own change, and the new object.
    EXPECT_EQ(creation, (std::set<uint32>{item, created.Get()}));
    // Undo and redo of the creation note the same two UIDs as the step itself.
    EXPECT_EQ(noted([&] { ASSERT_EQ(History().Undo(), kSuccess); }), creation);
    EXPECT_EQ(noted([&] { ASSERT_EQ(History().Redo(), kSuccess); }), creation);
    EXPECT_EQ(noted([&] { ASSERT_EQ(mDataBase->DeleteUID(created), kSuccess); }),
              std::set<uint32>{created.Get()});
}
