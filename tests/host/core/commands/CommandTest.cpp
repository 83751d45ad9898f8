/*
 * Tests command processing through CmdUtils. Commands are created by class, and running one calls
 * Do, then DoNotify, and marks it done. The global error code is reset before each command, and
 * its words of cause are kept after a failure. The owner of the items' database hears about each
 * command before and after Do. Commands nested from observers, Do or DoNotify join the outer one's
 * undo step, and undo and redo broadcast both at once and lazily. The test command's behaviour is
 * steered through the global hooks gTestCommandDo and gTestCommandDoNotify, so a test assigns them
 * before it processes a command.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ErrorUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/commands/IDocumentNotifyUtils.h"
#include "host/core/data/IBoolData.h"
#include "host/core/data/IIntData.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/notification/LazyNotificationData.h"
#include "host/core/objectmodel/CreateObject.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include "host/core/strings/PMString.h"
#include <functional>
#include <sstream>

// A protocol of the test's own, so that the broadcast test's observer hears only what
// NotifyDocumentObservers sends on it.
constexpr PMIID kProtocol{0x7D0100};
// The message class given to NotifyDocumentObservers; the log prints it in hex as 7d0200.
constexpr ClassID kMessage{0x7D0200};

class CommandTest : public CoreTest {
protected:
    // The owner is made before the item, and the item starts at value 1. mItems lists only the
    // item's UIDRef, so commands built from it act on that one item.
    CommandTest()
        : mOwner(CreateItem(*mDataBase)),
          mItem(CreateItem(*mDataBase, 1)),
          mItems(GetUIDRef(mItem.get()))
    {
        // Making mOwner the database's owner gives commands on mItems a subject to notify; a
        // database without owner notifies nobody.
        mDataBase->SetOwnerUID(GetUID(mOwner.get()));
    }

    // Attaches an observer to the owner that logs "<state>:<message>" of each notification.
    InterfacePtr<IObserver> WatchOwner(PMIID protocol = IID_IDOCUMENTCOMMANDPROTOCOL)
    {
        InterfacePtr<IObserver> observer = CreateObserver();
        RecordingObserver::From(observer.get())->mOnUpdate = [this](ClassID message, ISubject*,
                                                                    PMIID, ChangedBy changedBy) {
            // changedBy carries the command that caused the notification; a null object logs -1 in
            // place of a state.
            ICommand* command = static_cast<ICommand*>(changedBy.GetObject());
            // std::hex stays set on mLog, so every number after the first entry, states included,
            // prints in hex; states 0 and 1 read the same either way.
            mLog << (command ? command->GetCommandState() : -1) << ":" << std::hex << message.Get()
                 << " ";
        };
        // Attached only for `protocol`, so notifications on other protocols leave the log
        // untouched.
        InterfacePtr<ISubject>(mOwner, IID_ISUBJECT)->AttachObserver(observer, protocol);
        return observer;
    }

    // The database's owner; its ISubject is where command notifications arrive.
    InterfacePtr<ITestValue> mOwner;
    InterfacePtr<ITestValue> mItem;
    // Initialised from mItem, so it must stay declared after mItem, or it would read an unset
    // pointer.
    UIDList mItems;
    // Collects what hooks and observers trace, for the string comparisons at the end of each test.
    std::ostringstream mLog;
};

TEST_F(CommandTest, CreateCommandAnswersNullForAnUnknownClassOrANonCommand)
{
    // A class ID with no boss behind it yields null.
    EXPECT_FALSE(InterfacePtr<ICommand>(CmdUtils::CreateCommand(ClassID{0x999})));
    // kTestItemBoss is a boss but has no ICommand, so it yields null too.
    EXPECT_FALSE(InterfacePtr<ICommand>(CmdUtils::CreateCommand(kTestItemBoss)));
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCommandBoss));
    ASSERT_TRUE(command);
    // A fresh command has not run and acts on no items.
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
    EXPECT_TRUE(command->GetItemList()->IsEmpty());
}

TEST_F(CommandTest, CommandDataInterfacesStartEmptyAndKeepWhatIsSet)
{
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCommandBoss));
    // UseDefaultIID takes each interface's own ID, so all three data interfaces are found on the
    // same command.
    InterfacePtr<IStringData> text(command, UseDefaultIID());
    InterfacePtr<IBoolData> flag(command, UseDefaultIID());
    InterfacePtr<IIntData> number(command, UseDefaultIID());
    EXPECT_EQ(text->GetString(), PMString());
    EXPECT_EQ(flag->GetBool(), kFalse);
    EXPECT_EQ(number->GetInt(), 0);
    text->Set(PMString("key"));
    flag->Set(kTrue);
    number->Set(-4);
    EXPECT_EQ(text->GetString(), PMString("key"));
    EXPECT_EQ(flag->GetBool(), kTrue);
    EXPECT_EQ(number->GetInt(), -4);
}

TEST_F(CommandTest, ProcessRunsDoThenDoNotifyAndMarksTheCommandDone)
{
    // The command sets the item in mItems to 5, as the check on mItem below shows.
    InterfacePtr<ICommand> command = CreateTestCommand(mItems, 5);
    gTestCommandDo = [this](ICommand& running) {
        // Logs the state while Do runs; the expected "do(0)" shows the command is still in its
        // first state then.
        mLog << "do(" << running.GetCommandState() << ") ";
    };
    gTestCommandDoNotify = [this](ICommand&) { mLog << "notify "; };
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kSuccess);
    // Do comes before DoNotify, and each runs once.
    EXPECT_EQ(mLog.str(), "do(0) notify ");
    EXPECT_EQ(command->GetCommandState(), ICommand::kDone);
    EXPECT_EQ(mItem->Get(), 5);
    // The list reference is still the one the command was made with.
    EXPECT_EQ(command->GetItemListReference(), mItems);
}

TEST_F(CommandTest, AFailingDoSkipsDoNotifyAndAnswersTheErrorCode)
{
    // The fail flag makes Do fail; ProcessCommand passes on its kFailure.
    InterfacePtr<ICommand> command = CreateTestCommand(mItems, 5, /*fail=*/true);
    gTestCommandDoNotify = [this](ICommand&) { mLog << "notify "; };
    EXPECT_EQ(CmdUtils::ProcessCommand(command), kFailure);
    // Nothing logged: DoNotify never ran.
    EXPECT_EQ(mLog.str(), "");
    EXPECT_EQ(command->GetCommandState(), ICommand::kNotDone);
}

TEST_F(CommandTest, ProcessResetsTheGlobalErrorCodeFirst)
{
    // Leaves a stale failure in the global code before processing.
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 5)), kSuccess);
    // A successful command leaves kSuccess, so the stale failure was cleared before Do.
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    // A null command is refused with kFailure.
    EXPECT_EQ(CmdUtils::ProcessCommand(static_cast<ICommand*>(nullptr)), kFailure);
}

TEST_F(CommandTest, AFailureKeepsTheWordsOfItsCauseUntilTheNextCommandRuns)
{
    // Each case runs one failing command and checks which words of cause remain after it.
    struct Case {
        const char* name;
        // What the command's Do does before its fail flag sets the code without words.
        std::function<void(ICommand&)> mDo;
        const char* mCause;
    };
    // Counts entries into Do in the nesting case, so that only the outermost Do processes an inner
    // command.
    int32 depth = 0;
    // The list the nesting case's inner command acts on.
    const UIDList items = mItems;
    const Case cases[] = {
        {"a failure given with its cause",
         [](ICommand&) { ErrorUtils::PMSetGlobalErrorCode(kFailure, "the tag is no XML name"); },
         "the tag is no XML name"},
        {"a later cause replaces an earlier one",
         [](ICommand&) {
             ErrorUtils::PMSetGlobalErrorCode(kFailure, "first");
             ErrorUtils::PMSetGlobalErrorCode(kFailure, "second");
         },
         "second"},
        {"a failure without words keeps those of the command it ran",
         [&](ICommand&) {
             // Depth 1 is the outer Do: it runs an inner command. Depth 2 is that inner command's
             // Do, which sets the failure with its words.
             if (++depth == 1) {
                 // The inner command has no fail flag; it fails because the shared hook, at depth
                 // 2, sets the global code. The outer fail flag then adds no words, so "inner
                 // cause" survives.
                 EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(items, 7)), kFailure);
             } else {
                 ErrorUtils::PMSetGlobalErrorCode(kFailure, "inner cause");
             }
         },
         "inner cause"},
        {"a failure without any words", [](ICommand&) {}, ""},
        {"0 clears the words",
         [](ICommand&) {
             ErrorUtils::PMSetGlobalErrorCode(kFailure, "gone");
             // Setting kSuccess drops the earlier words, and the fail flag then sets kFailure with
             // none.
             ErrorUtils::PMSetGlobalErrorCode(kSuccess);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset so that each case starts its nesting at the outermost Do.
        depth = 0;
        gTestCommandDo = c.mDo;
        EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 5, /*fail=*/true)), kFailure);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCause(), c.mCause);
        // The next command starts without them.
        gTestCommandDo = nullptr;
        // The next successful command resets the code first, and with it the words.
        EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 6)), kSuccess);
        EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCause(), "");
    }
}

TEST_F(CommandTest, NotifiesTheOwnerOfTheItemsBeforeAndAfterDo)
{
    // Held in a local so that the observer stays attached for the whole test.
    InterfacePtr<IObserver> observer = WatchOwner();
    EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 5)), kSuccess);
    // Two notifications with the same message, one in state 0 before Do and one in state 1 after
    // it.
    EXPECT_EQ(mLog.str(), "0:7d0012 1:7d0012 ");
}

TEST_F(CommandTest, NotifiesOnlyBeforeDoWhenTheCommandFails)
{
    InterfacePtr<IObserver> observer = WatchOwner();
    EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 5, /*fail=*/true)), kFailure);
    // Only the notification before Do; a failing command sends none after.
    EXPECT_EQ(mLog.str(), "0:7d0012 ");
}

TEST_F(CommandTest, NotifiesNobodyForItemsOfADatabaseWithoutOwner)
{
    InterfacePtr<IObserver> observer = WatchOwner();
    // A database of the same model whose owner is never set.
    IDataBase workspace(*mModel, "workspace");
    InterfacePtr<ITestValue> item = CreateItem(workspace);
    // The item still takes the value, so the command ran although nobody was told.
    EXPECT_EQ(CmdUtils::ExecuteCommand(CreateTestCommand(UIDList(GetUIDRef(item.get())), 5)),
              kSuccess);
    // An empty item list has no database, and so no owner to notify.
    EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(UIDList(), 5)), kSuccess);
    EXPECT_EQ(mLog.str(), "");
    EXPECT_EQ(item->Get(), 5);
}

TEST_F(CommandTest, ObserversMayProcessCommandsInsideTheNotification)
{
    InterfacePtr<ITestValue> other = CreateItem(*mDataBase, 1);
    const UIDList otherItems(GetUIDRef(other.get()));
    InterfacePtr<IObserver> observer = CreateObserver();
    RecordingObserver::From(observer.get())->mOnUpdate = [&](ClassID, ISubject*, PMIID,
                                                             ChangedBy changedBy) {
        ICommand* command = static_cast<ICommand*>(changedBy.GetObject());
        // Reacts only before a command on mItem has run. The inner command acts on otherItems, so
        // its own notifications do not trigger it again.
        if (command->GetCommandState() == ICommand::kNotDone &&
            command->GetItemList()->Contains(GetUID(mItem.get()))) {
            EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(otherItems, 9)), kSuccess);
        }
    };
    InterfacePtr<ISubject>(mOwner, IID_ISUBJECT)
        ->AttachObserver(observer, IID_IDOCUMENTCOMMANDPROTOCOL);
    EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 5)), kSuccess);
    EXPECT_EQ(other->Get(), 9);
    EXPECT_EQ(mItem->Get(), 5);
    // Both commands are one step.
    ASSERT_EQ(mDataBase->GetUndoHistory().GetUndoCount(), 1);
    // One undo reverts both items to 1, so the inner command's change belongs to the outer step.
    ASSERT_EQ(mDataBase->GetUndoHistory().Undo(), kSuccess);
    EXPECT_EQ(other->Get(), 1);
    EXPECT_EQ(mItem->Get(), 1);
}

TEST_F(CommandTest, CommandsMayBeProcessedFromDoAndDoNotify)
{
    InterfacePtr<ITestValue> other = CreateItem(*mDataBase, 1);
    const UIDList otherItems(GetUIDRef(other.get()));
    int32 depth = 0;
    gTestCommandDoNotify = [&](ICommand&) {
        // The hook is shared by every test command, so depth stops the inner command's DoNotify
        // from nesting once more.
        if (++depth == 1) {
            EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(otherItems, 7)), kSuccess);
        }
    };
    EXPECT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 5)), kSuccess);
    EXPECT_EQ(other->Get(), 7);
    // The inner command joins the outer one's undo step.
    EXPECT_EQ(mDataBase->GetUndoHistory().GetUndoCount(), 1);
}

TEST_F(CommandTest, DocumentNotifyUtilsBroadcastsOnTheOwnerOfTheItems)
{
    InterfacePtr<IObserver> observer = WatchOwner(kProtocol);
    InterfacePtr<IDocumentNotifyUtils> utils(static_cast<IDocumentNotifyUtils*>(
        CreateObject(mModel.get(), kTestUtilsBoss, IID_IDOCUMENTNOTIFYUTILS)));
    ASSERT_TRUE(utils);
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTestCommandBoss));
    // By item list and by database, both reach mOwner, so each logs one entry.
    utils->NotifyDocumentObservers(mItems, kMessage, kProtocol, command.get());
    utils->NotifyDocumentObservers(mDataBase.get(), kMessage, kProtocol, command.get());
    IDataBase workspace(*mModel, "workspace");
    // The workspace has no owner and the null database reaches nobody, so neither logs.
    utils->NotifyDocumentObservers(&workspace, kMessage, kProtocol, command.get());
    utils->NotifyDocumentObservers(static_cast<IDataBase*>(nullptr), kMessage, kProtocol, nullptr);
    // Exactly two entries, both in state 0 of the command that never ran.
    EXPECT_EQ(mLog.str(), "0:7d0200 0:7d0200 ");
}

TEST_F(CommandTest, UndoAndRedoBroadcastOnTheOwnerAtOnceAndLazily)
{
    // Gives the database one step to undo and redo.
    ASSERT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(mItems, 2)), kSuccess);
    InterfacePtr<IObserver> observer = CreateObserver();
    RecordingObserver* recording = RecordingObserver::From(observer.get());
    recording->mOnUpdate = [this](ClassID message, ISubject*, PMIID, ChangedBy changedBy) {
        mLog << "now " << std::hex << message.Get() << " by " << changedBy << "; ";
    };
    // Counts the messages gathered into one lazy notification.
    recording->mOnLazyUpdate = [this](ISubject*, PMIID, const LazyNotificationData* data) {
        mLog << "later " << data->GetMessages().size() << "; ";
    };
    // kBothAttachments attaches the observer for immediate and for lazy updates on IID_IDOCUMENT.
    InterfacePtr<ISubject>(mOwner, IID_ISUBJECT)
        ->AttachObserver(ISubject::kBothAttachments, observer, IID_IDOCUMENT);

    ASSERT_EQ(mDataBase->GetUndoHistory().Undo(), kSuccess);
    ASSERT_EQ(mDataBase->GetUndoHistory().Redo(), kSuccess);
    // Idle delivers the lazy update that gathered both changes.
    mModel->Idle();
    // Undo and redo each notify at once, and then one lazy update holds both messages.
    EXPECT_EQ(mLog.str(), "now 3f01 by PMIID(0xe02); now 3f02 by PMIID(0xe02); later 2; ");
}
