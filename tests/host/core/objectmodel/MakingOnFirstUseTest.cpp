/*
 * Compares the two ways a boss can make its implementations. In mDocument they are made the first
 * time each interface is asked for, and in the inherited all-at-once database they are made when
 * the boss is created. The global gLifeLog records each implementation as it is made (+X) and
 * destroyed (-X). MadeCount counts the parts whose implementation exists, and PersistentBytes
 * serializes a boss. Together they check that unmade parts stay unmade through writing, reading,
 * ReadInterface, temporary parts and undo/redo, while still answering their default state.
 */
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/database/UIDList.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/core/objectmodel/TemporaryPart.h"
#include "host/core/streams/MemoryStream.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A database whose bosses make their implementations on first use, as a document's do.
class MakingOnFirstUseTest : public CoreTest {
protected:
    // mDocument makes implementations on first use. The rows compare it with the fixture's own
    // mDataBase, which makes them all at once.
    MakingOnFirstUseTest() : mDocument(*mModel, "document", host::Boss::Making::kOnFirstUse) {}

    // How many of the boss's implementations are made.
    static int MadeCount(const IPMUnknown* object)
    {
        const host::Boss* boss = host::Boss::FromInterface(object);
        int made = 0;
        // FromInterface may answer null, and then the loop does not run and the count is 0. A part
        // counts as made only when its implementation pointer is set.
        for (std::size_t index = 0; boss && index < boss->GetPartCount(); ++index) {
            made += boss->GetPart(index).mImplementation ? 1 : 0;
        }
        return made;
    }

    // The boss's persistent data as WritePersistentData writes it.
    static std::vector<uchar> PersistentBytes(const IPMUnknown* object)
    {
        host::MemoryStream writer = host::MemoryStream::Writer();
        // object must belong to a boss, because the result of FromInterface is dereferenced
        // without a check.
        host::WritePersistentData(*host::Boss::FromInterface(object), writer);
        return writer.TakeBytes();
    }

    IDataBase mDocument;
};

TEST_F(MakingOnFirstUseTest, ImplementationsAreMadeWhenFirstAskedForAndDestroyedInReverseOrder)
{
    struct Row {
        const char* name;
        bool onFirstUse;
        const char* afterCreating;
        const char* afterAskingForB;
        const char* afterRelease;
    };
    // When made all at once, A and B appear on creation. When made on first use, only B appears,
    // and only once it is asked for. In both cases destruction runs in reverse order of making.
    const Row rows[] = {
        {"all at once", false, "+A +B ", "+A +B ", "+A +B -B -A "},
        {"on first use", true, "", "+B ", "+B -B "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gLifeLog.clear();
        IDataBase& db = row.onFirstUse ? mDocument : *mDataBase;
        InterfacePtr<IPMUnknown> boss(db.CreateObject(kLifeLogBoss));
        EXPECT_EQ(gLifeLog, row.afterCreating);
        InterfacePtr<IPMUnknown> b(boss, IID_ILIFELOGB);
        InterfacePtr<IPMUnknown> again(boss, IID_ILIFELOGB);
        // Asking twice for the same interface answers the same implementation, which is made only
        // once.
        EXPECT_EQ(b.get(), again.get());
        EXPECT_EQ(gLifeLog, row.afterAskingForB);
        b.reset();
        again.reset();
        // The implementations are destroyed only after the UID is deleted and the last pointer is
        // dropped. Only then does the release log hold.
        ASSERT_EQ(db.DeleteUID(GetUID(boss.get())), kSuccess);
        boss.reset();
        EXPECT_EQ(gLifeLog, row.afterRelease);
    }
}

TEST_F(MakingOnFirstUseTest, AnImplementationBeingMadeFindsItselfNullAndMakesWhatItAsksFor)
{
    struct Row {
        const char* name;
        bool onFirstUse;
        const char* afterAskingForC;
        const char* afterRelease;
    };
    // C looks itself up while it is being constructed and finds nothing, then asks for A. On first
    // use this makes A but never B, so the log shows A and C only, and destruction removes them in
    // reverse order.
    const Row rows[] = {
        {"all at once", false, "+A +B +C(self null, A found) ", "-C -B -A "},
        {"on first use", true, "+A +C(self null, A found) ", "-C -A "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gLifeLog.clear();
        IDataBase& db = row.onFirstUse ? mDocument : *mDataBase;
        InterfacePtr<IPMUnknown> boss(db.CreateObject(kAskingLifeLogBoss, IID_IASKINGLIFELOG));
        ASSERT_TRUE(boss);
        EXPECT_EQ(gLifeLog, row.afterAskingForC);
        // The log is cleared so the next check sees only the destruction entries.
        gLifeLog.clear();
        ASSERT_EQ(db.DeleteUID(GetUID(boss.get())), kSuccess);
        boss.reset();
        EXPECT_EQ(gLifeLog, row.afterRelease);
    }
}

TEST_F(MakingOnFirstUseTest, AnImplementationNeverMadeIsNotWrittenAndReadsBackAsItsDefaults)
{
    InterfacePtr<IPMUnknown> untouched(mDocument.CreateObject(kTestItemBoss));
    // Only the ITestValue part of changed is made. Its subject part is never asked for, which is
    // why MadeCount below is 1 and not 2.
    InterfacePtr<ITestValue> changed = CreateItem(mDocument, 42);
    changed->SetText("kept");
    EXPECT_EQ(MadeCount(untouched.get()), 0);
    EXPECT_EQ(MadeCount(changed.get()), 1);
    // Only the count, and no entry, for the boss that made nothing.
    EXPECT_EQ(PersistentBytes(untouched.get()).size(), 4u);

    host::MemoryStream writer = host::MemoryStream::Writer();
    // The whole document is written once, then read back in both making modes. The boss that made
    // nothing must read back as value 0 and empty text.
    mDocument.Write(writer);
    const std::vector<uchar> bytes = writer.TakeBytes();
    for (const bool onFirstUse : {false, true}) {
        SCOPED_TRACE(onFirstUse ? "read on first use" : "read all at once");
        IDataBase read(*mModel, "read",
                       onFirstUse ? host::Boss::Making::kOnFirstUse
                                  : host::Boss::Making::kAllAtOnce);
        host::MemoryStream reader = host::MemoryStream::Reader(bytes);
        std::string error;
        ASSERT_EQ(read.Read(reader, error), kSuccess) << error;
        InterfacePtr<ITestValue> first(&read, GetUID(untouched.get()), IID_ITESTVALUE);
        InterfacePtr<ITestValue> second(&read, GetUID(changed.get()), IID_ITESTVALUE);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->Get(), 0);
        EXPECT_EQ(first->GetText(), "");
        EXPECT_EQ(second->Get(), 42);
        EXPECT_EQ(second->GetText(), "kept");
    }
}

TEST_F(MakingOnFirstUseTest, APartStoredInItsFreshStateIsReadIntoADocumentWithoutBeingMade)
{
    // Made and stored, but holding what a fresh implementation holds (a copy of an object
    // whose defaults were read), or changed.
    struct Row {
        const char* name;
        int32 value;
        const char* text;
        // madeOnFirstUse is how many parts a read on first use should have made.
        int madeOnFirstUse;
    };
    const Row rows[] = {
        {"fresh", 0, "", 0},
        {"another value", 5, "", 1},
        {"another text", 0, "x", 1},
        // Once the fresh bytes are known, equal ones are still recognised.
        {"fresh again", 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InterfacePtr<ITestValue> stored = CreateItem(mDocument, row.value);
        stored->SetText(row.text);
        // The value part is made in every row, whether or not it still holds its defaults.
        ASSERT_EQ(MadeCount(stored.get()), 1);
        const std::vector<uchar> bytes = PersistentBytes(stored.get());
        for (const bool onFirstUse : {false, true}) {
            SCOPED_TRACE(onFirstUse ? "read on first use" : "read all at once");
            IDataBase& db = onFirstUse ? mDocument : *mDataBase;
            InterfacePtr<IPMUnknown> read(db.CreateObject(kTestItemBoss));
            host::MemoryStream reader = host::MemoryStream::Reader(bytes);
            // The stored bytes are read into a new boss of the same class, in each making mode.
            ASSERT_EQ(host::ReadPersistentData(*host::Boss::FromInterface(read.get()), reader),
                      kSuccess);
            // All at once always makes both of the class's parts. On first use, fresh bytes leave
            // the value part unmade (0), and changed bytes make it (1).
            EXPECT_EQ(MadeCount(read.get()), onFirstUse ? row.madeOnFirstUse : 2);
            InterfacePtr<ITestValue> value(read, IID_ITESTVALUE);
            // In both modes the value reads back the same. For fresh rows that value comes from an
            // implementation with its default state.
            EXPECT_EQ(value->Get(), row.value);
            EXPECT_EQ(value->GetText(), row.text);
        }
    }
}

TEST_F(MakingOnFirstUseTest, ReadingAPartNotMadeAnswersItsFreshStateWithoutMakingIt)
{
    const auto read = [](const IPMUnknown* object) {
        // -1 stays in value when the callback never runs, that is, when the object has no
        // ITestValue.
        int32 value = -1;
        (void)host::ReadInterface<ITestValue>(
            object, [&value](const ITestValue& data) { value = data.Get(); });
        return value;
    };
    InterfacePtr<ITestValue> made = CreateItem(mDocument, 7);
    InterfacePtr<IPMUnknown> untouched(mDocument.CreateObject(kTestItemBoss));
    EXPECT_EQ(read(made.get()), 7);
    // The untouched boss answers its default, 0, and the MadeCount checks below show the read made
    // nothing.
    EXPECT_EQ(read(untouched.get()), 0);
    EXPECT_EQ(MadeCount(untouched.get()), 0);
    EXPECT_EQ(MadeCount(made.get()), 1);
    // A class without the interface answers nothing.
    InterfacePtr<IPMUnknown> other(mDocument.CreateObject(kLifeLogBoss));
    EXPECT_EQ(read(other.get()), -1);
    // A null object also leaves the sentinel in value.
    EXPECT_EQ(read(nullptr), -1);
}

TEST_F(MakingOnFirstUseTest, ATemporaryPartKeepsItsSlotMarkedAsBeingMadeWhileItLives)
{
    // C asks its boss for itself while it is constructed: the temporary one must find the
    // part absent, as the real one does, rather than make the real one.
    InterfacePtr<IPMUnknown> boss(mDocument.CreateObject(kAskingLifeLogBoss));
    ASSERT_TRUE(boss);
    gLifeLog.clear();
    {
        // Building the temporary constructs C, and C asks for A, which makes the real A. The
        // expected log after the scope shows this.
        const host::TemporaryPart fresh(*host::Boss::FromInterface(boss.get()), IID_IASKINGLIFELOG);
        ASSERT_NE(fresh.Get(), nullptr);
        // A reader of the temporary asking the boss for the part does not make it either.
        EXPECT_FALSE(InterfacePtr<IPMUnknown>(boss, IID_IASKINGLIFELOG));
        // Nor does a second temporary stand in while the first lives.
        const host::TemporaryPart second(*host::Boss::FromInterface(boss.get()),
                                         IID_IASKINGLIFELOG);
        // While the first temporary lives, the slot is marked as being made, so a second temporary
        // cannot be built and answers null.
        EXPECT_EQ(second.Get(), nullptr);
    }
    // When the temporary ends, only C is destroyed (-C). A was made for real and stays.
    EXPECT_EQ(gLifeLog, "+A +C(self null, A found) -C ");
    const host::Boss* asIs = host::Boss::FromInterface(boss.get());
    // The slot is left unmade after the temporary, so the real C still has to be made later.
    EXPECT_EQ(asIs->PeekPart(IID_IASKINGLIFELOG)->mImplementation, nullptr);
    // Once it is gone, asking makes the real part.
    gLifeLog.clear();
    EXPECT_TRUE(InterfacePtr<IPMUnknown>(boss, IID_IASKINGLIFELOG));
    // A already exists, so making the real C logs only its own construction.
    EXPECT_EQ(gLifeLog, "+C(self null, A found) ");
    gLifeLog.clear();
    ASSERT_EQ(mDocument.DeleteUID(GetUID(boss.get())), kSuccess);
}

TEST_F(MakingOnFirstUseTest, UndoAndRedoOfACreationRestoreWhatWasMadeAndMakeNothingElse)
{
    InterfacePtr<ITestValue> anchor = CreateItem(mDocument, 1);
    UID created;
    // The test command's Do runs this callback, which creates an item with value 7 in mDocument
    // and records its UID for the checks below.
    gTestCommandDo = [&](ICommand&) {
        InterfacePtr<ITestValue> item = CreateItem(mDocument, 7);
        created = GetUID(item.get());
    };
    ASSERT_EQ(CmdUtils::ProcessCommand(CreateTestCommand(UIDList(GetUIDRef(anchor.get())), 1)),
              kSuccess);
    // The callback is cleared so that nothing later runs it.
    gTestCommandDo = nullptr;
    ASSERT_EQ(mDocument.GetUndoHistory().Undo(), kSuccess);
    // Undo removes the object created in Do.
    EXPECT_FALSE(mDocument.IsValidUID(created));
    ASSERT_EQ(mDocument.GetUndoHistory().Redo(), kSuccess);
    const host::Boss* boss = mDocument.FindBoss(created);
    ASSERT_NE(boss, nullptr);
    // The value came back; the subject, never asked for, is still not made.
    EXPECT_EQ(MadeCount(boss), 1);
    InterfacePtr<ITestValue> item(&mDocument, created, IID_ITESTVALUE);
    EXPECT_EQ(item->Get(), 7);
}

}  // namespace
