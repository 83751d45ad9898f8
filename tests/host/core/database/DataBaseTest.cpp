/*
 * Exercises the object database through its public calls. It checks that UIDs are handed out
 * upward from 1 and never reused, that interfaces are found only on live objects, and that
 * PreDirty is counted per database and per UID. It checks that Write followed by Read restores
 * objects, root and owner. Hand-built streams drive Read through unknown classes, every
 * truncation, bad object numbers and UIDs near the top of the range. UIDRef and UIDList are
 * checked after the database closes and for order and lookup. Persistent data blocks are checked
 * for short and long reads and for identical bytes through a MemoryStream and a plain IPMStream.
 */
#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/streams/MemoryStream.h"
#include "tests/host/core/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using DataBaseTest = CoreTest;

// UID 2 is deleted before the third create, yet the new object gets 3: the freed number is not
// filled again, and GetClass of it answers kInvalidClass.
TEST_F(DataBaseTest, HandsOutIncreasingUIDsAndNeverReusesThem)
{
    InterfacePtr<ITestValue> first = CreateItem(*mDataBase);
    InterfacePtr<ITestValue> second = CreateItem(*mDataBase);
    EXPECT_EQ(GetUID(first.get()), UID(1));
    EXPECT_EQ(GetUID(second.get()), UID(2));
    ASSERT_EQ(mDataBase->DeleteUID(UID(2)), kSuccess);
    EXPECT_EQ(GetUID(CreateItem(*mDataBase).get()), UID(3));
    // GetUIDs lists only live UIDs, in ascending order, so the deleted 2 is absent.
    EXPECT_EQ(mDataBase->GetUIDs(), (std::vector<UID>{UID(1), UID(3)}));
    EXPECT_EQ(mDataBase->GetObjectCount(), 2u);
    EXPECT_EQ(mDataBase->GetClass(UID(1)), kTestItemBoss);
    EXPECT_EQ(mDataBase->GetClass(UID(2)), kInvalidClass);
}

TEST_F(DataBaseTest, InstantiatesOnlyLiveObjectsThatHaveTheInterface)
{
    InterfacePtr<ITestValue> item = CreateItem(*mDataBase, 5);
    InterfacePtr<ITestValue> doomed = CreateItem(*mDataBase);
    ASSERT_EQ(mDataBase->DeleteUID(UID(2)), kSuccess);
    // One lookup per row: a database, a UID and an interface, and whether the three-argument
    // InterfacePtr should come back non-null.
    struct Row {
        const char* name;
        IDataBase* db;
        UID uid;
        PMIID interfaceID;
        bool found;
    };
    // IID_IPMPERSIST serves as a presence check on the live object; the nullptr row shows the
    // lookup tolerates a missing database and yields null.
    const Row rows[] = {
        {"live object", mDataBase.get(), UID(1), IID_ITESTVALUE, true},
        {"presence interface", mDataBase.get(), UID(1), IID_IPMPERSIST, true},
        {"missing interface", mDataBase.get(), UID(1), IID_IOBSERVER, false},
        {"UID 0", mDataBase.get(), kInvalidUID, IID_ITESTVALUE, false},
        {"deleted object", mDataBase.get(), UID(2), IID_ITESTVALUE, false},
        {"unknown UID", mDataBase.get(), UID(99), IID_ITESTVALUE, false},
        {"no database", nullptr, UID(1), IID_ITESTVALUE, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InterfacePtr<IPMUnknown> found(row.db, row.uid, row.interfaceID);
        EXPECT_EQ(static_cast<bool>(found), row.found);
    }
    // The deleted boss lives on while referenced, but no longer answers as persistent.
    EXPECT_EQ(doomed->Get(), 0);
    EXPECT_FALSE(InterfacePtr<IPMUnknown>(doomed, IID_IPMPERSIST));
    EXPECT_EQ(GetDataBase(doomed.get()), nullptr);
    // A second delete of the same UID reports kFailure, since the UID is no longer live.
    EXPECT_EQ(mDataBase->DeleteUID(UID(2)), kFailure);
}

TEST_F(DataBaseTest, CreatesNothingForAnUnknownClassOrAMissingInterface)
{
    EXPECT_EQ(mDataBase->CreateObject(ClassID{0x999}), nullptr);
    EXPECT_EQ(mDataBase->CreateObject(kTestItemBoss, IID_IOBSERVER), nullptr);
    EXPECT_EQ(CreateObject(static_cast<IDataBase*>(nullptr), kTestItemBoss), nullptr);
    EXPECT_EQ(mDataBase->GetObjectCount(), 0u);
    EXPECT_FALSE(mDataBase->IsModified());
}

TEST_F(DataBaseTest, CountsPreDirtyPerDatabaseAndPerObject)
{
    InterfacePtr<ITestValue> first = CreateItem(*mDataBase);
    InterfacePtr<ITestValue> second = CreateItem(*mDataBase);
    // Clearing the flag after the creates means the IsModified check below can pass only through
    // the setters' PreDirty calls.
    mDataBase->SetModified(false);
    first->Set(1);
    first->Set(1);  // the same value: no PreDirty
    first->SetText("x");
    second->Set(2);
    // Worked count: first Set(1) counts 1, the repeat counts nothing, SetText counts 1, and
    // second->Set(2) counts 1, giving 3 in all, 2 for UID 1 and 1 for UID 2.
    EXPECT_EQ(mDataBase->GetDirtyCount(), 3);
    EXPECT_EQ(mDataBase->GetDirtyCount(UID(1)), 2);
    EXPECT_EQ(mDataBase->GetDirtyCount(UID(2)), 1);
    EXPECT_TRUE(mDataBase->IsModified());
}

TEST_F(DataBaseTest, PreDirtyOfABossOutsideADatabaseDoesNothing)
{
    // Created on the model rather than on a database, the boss belongs to no database, so its
    // setter's PreDirty has no count to raise.
    InterfacePtr<ITestValue> loose(
        static_cast<ITestValue*>(CreateObject(mModel.get(), kTestItemBoss, IID_ITESTVALUE)));
    loose->Set(4);
    EXPECT_EQ(loose->Get(), 4);
    EXPECT_EQ(mDataBase->GetDirtyCount(), 0);
}

TEST_F(DataBaseTest, WriteThenReadRestoresObjectsUIDsRootAndOwner)
{
    InterfacePtr<ITestValue> root = CreateItem(*mDataBase, 10);
    InterfacePtr<ITestValue> gone = CreateItem(*mDataBase);
    InterfacePtr<ITestValue> item = CreateItem(*mDataBase, -3);
    item->SetText("text");
    ASSERT_EQ(mDataBase->DeleteUID(UID(2)), kSuccess);
    mDataBase->SetRootUID(UID(1));
    mDataBase->SetOwnerUID(UID(3));
    host::MemoryStream writer = host::MemoryStream::Writer();
    mDataBase->Write(writer);

    // A fresh database over the same model, because Read refuses a database that already holds
    // objects.
    IDataBase restored(*mModel, "restored");
    host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
    std::string error;
    ASSERT_EQ(restored.Read(reader, error), kSuccess) << error;
    EXPECT_EQ(restored.GetUIDs(), (std::vector<UID>{UID(1), UID(3)}));
    EXPECT_EQ(restored.GetRootUID(), UID(1));
    EXPECT_EQ(restored.GetOwnerUID(), UID(3));
    // Reading does not leave the restored database marked modified.
    EXPECT_FALSE(restored.IsModified());
    InterfacePtr<ITestValue> back(&restored, UID(3), IID_ITESTVALUE);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Get(), -3);
    EXPECT_EQ(back->GetText(), "text");
    EXPECT_EQ(InterfacePtr<ITestValue>(&restored, UID(1), IID_ITESTVALUE)->Get(), 10);
    // The next create gives 4, not 2, so the UID freed before Write stays retired after the round
    // trip.
    EXPECT_EQ(GetUID(CreateItem(restored).get()), UID(4));
}

// A database stream written by hand: one item of a known class, one of an unknown class.
static std::vector<uchar> StreamWithUnknownClass()
{
    // The known item's block is an int32 entry count, then for each entry the interface ID, the
    // implementation ID and that implementation's bytes (here an int32 and a text) as one
    // length-prefixed string.
    host::MemoryStream block = host::MemoryStream::Writer();
    int32 count = 1;
    PMIID interfaceID = IID_ITESTVALUE;
    ImplementationID implementation = kTestValueImpl;
    host::MemoryStream value = host::MemoryStream::Writer();
    int32 number = 8;
    std::string text = "kept";
    value.XferInt32(number);
    value.XferString(text);
    std::string valueBytes(value.Bytes().begin(), value.Bytes().end());
    block.XferInt32(count);
    block.XferID(interfaceID);
    block.XferID(implementation);
    block.XferString(valueBytes);
    std::string known(block.Bytes().begin(), block.Bytes().end());
    // The unknown class's bytes are arbitrary: Read must step over them by their length prefix
    // without interpreting them.
    std::string unknown = "whatever the other class stores";

    // Database layout: next UID, root, owner and object count, then per object its UID, its
    // ClassID and its block as a length-prefixed string.
    host::MemoryStream stream = host::MemoryStream::Writer();
    uint32 nextUID = 3;
    UID root(1);
    UID owner;
    int32 objects = 2;
    UID first(1);
    UID second(2);
    ClassID item = kTestItemBoss;
    ClassID other{0x999};
    stream.XferInt32(nextUID);
    stream.XferID(root);
    stream.XferID(owner);
    stream.XferInt32(objects);
    stream.XferID(first);
    stream.XferID(item);
    stream.XferString(known);
    stream.XferID(second);
    stream.XferID(other);
    stream.XferString(unknown);
    return stream.TakeBytes();
}

// The unknown-class object is dropped and its bytes skipped, while UID 1 is read with its stored 8
// and "kept".
TEST_F(DataBaseTest, ReadSkipsObjectsOfUnknownClasses)
{
    host::MemoryStream reader = host::MemoryStream::Reader(StreamWithUnknownClass());
    std::string error;
    ASSERT_EQ(mDataBase->Read(reader, error), kSuccess) << error;
    EXPECT_EQ(mDataBase->GetUIDs(), (std::vector<UID>{UID(1)}));
    InterfacePtr<ITestValue> item(mDataBase.get(), UID(1), IID_ITESTVALUE);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Get(), 8);
    EXPECT_EQ(item->GetText(), "kept");
}

TEST_F(DataBaseTest, ReadRefusesEveryTruncationAndStaysEmpty)
{
    const std::vector<uchar> whole = StreamWithUnknownClass();
    // Every strict prefix, from the empty stream up to one byte short, is tried on a fresh
    // database, so no earlier attempt can leave objects behind.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        IDataBase db(*mModel, "truncated");
        host::MemoryStream reader =
            host::MemoryStream::Reader(std::vector<uchar>(whole.begin(), whole.begin() + length));
        std::string error;
        EXPECT_EQ(db.Read(reader, error), kFailure);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(db.GetObjectCount(), 0u);
    }
}

// A database stream of test items without stored data, under the given UIDs.
static std::vector<uchar> StreamOfItems(uint32 nextUID, const std::vector<UID>& uids)
{
    host::MemoryStream stream = host::MemoryStream::Writer();
    // The first UID becomes the root; an empty list stores kInvalidUID.
    UID root = uids.empty() ? kInvalidUID : uids.front();
    UID owner;
    int32 count = static_cast<int32>(uids.size());
    stream.XferInt32(nextUID);
    stream.XferID(root);
    stream.XferID(owner);
    stream.XferInt32(count);
    for (UID uid : uids) {
        ClassID item = kTestItemBoss;
        // Four zero bytes read as an int32 entry count of 0, so each item keeps its defaults.
        std::string noData(4, '\0');
        stream.XferID(uid);
        stream.XferID(item);
        stream.XferString(noData);
    }
    return stream.TakeBytes();
}

TEST_F(DataBaseTest, ReadsUIDsFarApartAndHandsOutTheLastOnes)
{
    // Only the stored bosses take room, however high their UIDs.
    host::MemoryStream reader =
        host::MemoryStream::Reader(StreamOfItems(0xFFFFFFFD, {UID(1), UID(0xFFFFFFFC)}));
    std::string error;
    ASSERT_EQ(mDataBase->Read(reader, error), kSuccess) << error;
    EXPECT_EQ(mDataBase->GetUIDs(), (std::vector<UID>{UID(1), UID(0xFFFFFFFC)}));
    // Creation continues from the stored next UID: 0xFFFFFFFD, then 0xFFFFFFFE.
    EXPECT_EQ(GetUID(CreateItem(*mDataBase).get()), UID(0xFFFFFFFD));
    EXPECT_EQ(GetUID(CreateItem(*mDataBase).get()), UID(0xFFFFFFFE));
    // 0xFFFFFFFF is never handed out, so the next UID still fits and the database reads back.
    EXPECT_FALSE(mDataBase->CreateObject(kTestItemBoss, IID_ITESTVALUE));
    host::MemoryStream writer = host::MemoryStream::Writer();
    mDataBase->Write(writer);
    IDataBase full(*mModel, "full");
    host::MemoryStream again = host::MemoryStream::Reader(writer.TakeBytes());
    ASSERT_EQ(full.Read(again, error), kSuccess) << error;
    // The four objects are UIDs 1, 0xFFFFFFFC, 0xFFFFFFFD and 0xFFFFFFFE; the reread database is
    // still full.
    EXPECT_EQ(full.GetObjectCount(), 4u);
    EXPECT_FALSE(full.CreateObject(kTestItemBoss, IID_ITESTVALUE));
}

TEST_F(DataBaseTest, ReadRefusesBadObjectNumbers)
{
    struct Row {
        const char* name;
        uint32 nextUID;
        std::vector<UID> uids;
        const char* error;
    };
    // Rules Read keeps: the next UID is not 0, no object UID is 0, every UID is below the next
    // UID, and UIDs strictly ascend; the error names the database and the first offending number
    // (UID(2) after UID(3)).
    const Row rows[] = {
        {"next UID 0", 0, {}, "database \"bad\": bad next object number 0"},
        {"UID 0", 2, {UID(0)}, "database \"bad\": bad object number UID(0)"},
        {"UID not below the next UID", 2, {UID(2)}, "database \"bad\": bad object number UID(2)"},
        {"UIDs out of order", 5, {UID(3), UID(2)}, "database \"bad\": bad object number UID(2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        IDataBase db(*mModel, "bad");
        host::MemoryStream reader =
            host::MemoryStream::Reader(StreamOfItems(row.nextUID, row.uids));
        std::string error;
        EXPECT_EQ(db.Read(reader, error), kFailure);
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(db.GetObjectCount(), 0u);
    }
}

TEST_F(DataBaseTest, ReadRefusesANonEmptyDatabase)
{
    // A single live object is enough for Read to refuse, with the database name in the error.
    InterfacePtr<ITestValue> item = CreateItem(*mDataBase);
    host::MemoryStream reader = host::MemoryStream::Reader(StreamWithUnknownClass());
    std::string error;
    EXPECT_EQ(mDataBase->Read(reader, error), kFailure);
    EXPECT_EQ(error, "database \"test\" is not empty");
}

// Entries written by kOtherItemBoss are not applied to the test item: ReadPersistentData still
// reports kSuccess, the value 6 set at creation stays, and the text stays empty.
TEST_F(DataBaseTest, ReadingDataOfAnotherImplementationKeepsTheDefaults)
{
    InterfacePtr<ITestValue> other(
        static_cast<ITestValue*>(mDataBase->CreateObject(kOtherItemBoss, IID_ITESTVALUE)));
    other->SetText("other form");
    host::MemoryStream writer = host::MemoryStream::Writer();
    host::WritePersistentData(*host::Boss::FromInterface(other.get()), writer);

    InterfacePtr<ITestValue> item = CreateItem(*mDataBase, 6);
    host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
    EXPECT_EQ(host::ReadPersistentData(*host::Boss::FromInterface(item.get()), reader), kSuccess);
    EXPECT_EQ(item->Get(), 6);
    EXPECT_EQ(item->GetText(), "");
}

TEST_F(DataBaseTest, ReferencesAnswerNullOnceTheDatabaseIsClosed)
{
    // The UIDRef, the UIDList and the InterfacePtr are all taken before the database goes.
    InterfacePtr<ITestValue> item = CreateItem(*mDataBase, 1);
    const UIDRef ref = GetUIDRef(item.get());
    const UIDList list(ref);
    EXPECT_TRUE(ref.ExistsInDB());
    // Destroys the database while `item` keeps its boss alive, so the boss outlives it and still
    // answers Get with 1.
    mDataBase.reset();
    EXPECT_EQ(ref.GetDataBase(), nullptr);
    EXPECT_FALSE(ref.ExistsInDB());
    EXPECT_EQ(list.GetDataBase(), nullptr);
    EXPECT_FALSE(InterfacePtr<ITestValue>(ref, IID_ITESTVALUE));
    EXPECT_EQ(GetDataBase(item.get()), nullptr);
    EXPECT_EQ(item->Get(), 1);
}

TEST_F(DataBaseTest, UIDRefsAreEqualWhenDatabaseAndUIDAre)
{
    IDataBase other(*mModel, "other");
    InterfacePtr<ITestValue> item = CreateItem(*mDataBase);
    const UIDRef ref = GetUIDRef(item.get());
    // Equality needs both the same database pointer and the same UID; either differing makes the
    // refs unequal.
    EXPECT_EQ(ref, UIDRef(mDataBase.get(), UID(1)));
    EXPECT_NE(ref, UIDRef(&other, UID(1)));
    EXPECT_NE(ref, UIDRef(mDataBase.get(), UID(2)));
    EXPECT_EQ(UIDRef::gNull, kInvalidUIDRef);
    EXPECT_EQ(UIDRef(nullptr, kInvalidUID), UIDRef::gNull);
    EXPECT_EQ(::testing::PrintToString(ref), "UIDRef(test, UID(1))");
    // A boss created on the model has no database, so its UIDRef equals UIDRef::gNull.
    InterfacePtr<IPMUnknown> loose(CreateObject(mModel.get(), kTestItemBoss));
    EXPECT_EQ(GetUIDRef(loose.get()), UIDRef::gNull);
}

TEST_F(DataBaseTest, UIDListKeepsOrderAndFindsUIDs)
{
    UIDList list(mDataBase.get());
    // Insert without an index appends; Insert(UID(9), 1) puts 9 at index 1, turning 5 3 into 5 9
    // 3, and Append adds 5 to give 5 9 3 5.
    list.Insert(UID(5));
    list.Insert(UID(3));
    list.Insert(UID(9), 1);
    UIDList more(UIDRef(mDataBase.get(), UID(5)));
    list.Append(more);
    EXPECT_EQ(::testing::PrintToString(list), "UIDList(test: 5 9 3 5)");
    EXPECT_EQ(list.Length(), 4);
    // Location gives the first index of a duplicated UID: 0, not 3.
    EXPECT_EQ(list.Location(UID(5)), 0);
    EXPECT_TRUE(list.Contains(UID(3)));
    EXPECT_FALSE(list.Contains(UID(4)));
    // Indexing past the end answers kInvalidUID rather than failing.
    EXPECT_EQ(list[7], kInvalidUID);
    EXPECT_EQ(list.GetRef(1), UIDRef(mDataBase.get(), UID(9)));
    list.Remove(0);
    // Removing at an index past the end leaves the list unchanged, so only the first 5 is gone.
    list.Remove(10);
    EXPECT_EQ(list.GetUIDs(), (std::vector<UID>{UID(9), UID(3), UID(5)}));
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    // Clear empties the UIDs but keeps the database the list refers to.
    EXPECT_EQ(list.GetDataBase(), mDataBase.get());
}

TEST_F(DataBaseTest, ReportsABlockThatItsImplementationReadsShortOrLong)
{
    std::vector<std::string> problems;
    // Collects each problem the model reports, so a row can check its text and that there is at
    // most one.
    mModel->SetProblemSink([&problems](std::string problem) { problems.push_back(problem); });
    InterfacePtr<ITestValue> item = CreateItem(*mDataBase, 1);
    const host::Boss* boss = host::Boss::FromInterface(item.get());
    // The value implementation reads an int32 and a length-prefixed text: 8 bytes for "".
    struct Row {
        const char* name;
        std::vector<uchar> block;
        int32 value;
        const char* problem;
    };
    // Worked sizes: "exact" holds 7 and a zero text length, 8 bytes. "Too long" adds 2 bytes left
    // unread, 8 of 10. "Too short" holds only the int32, so the text length reads past its 4
    // bytes.
    const Row rows[] = {
        {"exact", {7, 0, 0, 0, 0, 0, 0, 0}, 7, ""},
        {"too long",
         {8, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0xBB},
         8,
         "database \"test\", UID(1) of ClassID(0x7d0010): ImplementationID(0x7d0001) read 8 of "
         "its 10 bytes"},
        {"too short",
         {9, 0, 0, 0},
         9,
         "database \"test\", UID(1) of ClassID(0x7d0010): ImplementationID(0x7d0001) read past "
         "the end of its 4-byte block"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        problems.clear();
        host::MemoryStream writer = host::MemoryStream::Writer();
        int32 count = 1;
        PMIID interfaceID = IID_ITESTVALUE;
        ImplementationID implementationID = kTestValueImpl;
        std::string block(row.block.begin(), row.block.end());
        writer.XferInt32(count);
        writer.XferID(interfaceID);
        writer.XferID(implementationID);
        // The block goes in as a length-prefixed string; that length is the size the
        // implementation's read is measured against.
        writer.XferString(block);
        host::MemoryStream reader = host::MemoryStream::Reader(writer.TakeBytes());
        // Short or long reads are reported as problems, not failures: ReadPersistentData still
        // returns kSuccess.
        ASSERT_EQ(host::ReadPersistentData(*boss, reader), kSuccess);
        // What was read is kept.
        EXPECT_EQ(item->Get(), row.value);
        EXPECT_EQ(problems.empty() ? std::string() : problems.front(), row.problem);
        EXPECT_LE(problems.size(), 1u);
    }
}

namespace {

// A stream that is not a MemoryStream: bytes collected or read one transfer at a time.
class PlainStream final : public IPMStream {
public:
    // Writing appends to mBytes. Reading copies from mPosition onward. A read asking more than
    // remains sets mBad and leaves both the buffer and the position untouched.
    explicit PlainStream(std::vector<uchar> bytes = {}, bool reading = false)
        : mBytes(std::move(bytes)), mReading(reading)
    {}
    bool16 IsReading() const override { return mReading ? kTrue : kFalse; }
    bool16 IsWriting() const override { return mReading ? kFalse : kTrue; }
    void XferByte(uchar* bytes, std::size_t count) override
    {
        if (!mReading) {
            mBytes.insert(mBytes.end(), bytes, bytes + count);
            return;
        }
        if (count > Available()) {
            mBad = true;
            return;
        }
        std::copy_n(mBytes.begin() + static_cast<std::ptrdiff_t>(mPosition), count, bytes);
        mPosition += count;
    }
    // A writing stream reports nothing available; a reading one reports the bytes after mPosition.
    std::size_t Available() const override { return mReading ? mBytes.size() - mPosition : 0; }
    bool16 IsBad() const override { return mBad ? kTrue : kFalse; }
    void SetBad() override { mBad = true; }
    const std::vector<uchar>& Bytes() const { return mBytes; }

private:
    std::vector<uchar> mBytes;
    bool mReading;
    bool mBad = false;
    std::size_t mPosition = 0;
};

}  // namespace

TEST_F(DataBaseTest, ABossIsWrittenAndReadTheSameInMemoryAndThroughAnyStream)
{
    // Memory streams take each block in place; any other stream, through a copy.
    for (const char* text : {"", "kept", "a longer text than the rest"}) {
        SCOPED_TRACE(text);
        InterfacePtr<ITestValue> item = CreateItem(*mDataBase, 42);
        item->SetText(text);
        const host::Boss& boss = *host::Boss::FromInterface(item.get());
        host::MemoryStream memory = host::MemoryStream::Writer();
        host::WritePersistentData(boss, memory);
        PlainStream plain;
        host::WritePersistentData(boss, plain);
        // Both streams must receive exactly the same bytes for each text, including the empty one.
        EXPECT_EQ(memory.Bytes(), plain.Bytes());

        for (const bool inMemory : {true, false}) {
            SCOPED_TRACE(inMemory ? "read from memory" : "read from another stream");
            InterfacePtr<ITestValue> read = CreateItem(*mDataBase, 0);
            host::MemoryStream memoryReader = host::MemoryStream::Reader(plain.Bytes());
            PlainStream plainReader(plain.Bytes(), true);
            IPMStream& reader = inMemory ? static_cast<IPMStream&>(memoryReader) : plainReader;
            ASSERT_EQ(host::ReadPersistentData(*host::Boss::FromInterface(read.get()), reader),
                      kSuccess);
            EXPECT_EQ(read->Get(), 42);
            EXPECT_EQ(read->GetText(), text);
            // The read consumes the whole stream, leaving no byte behind in either kind of reader.
            EXPECT_EQ(reader.Available(), 0u);
        }
    }
}

// A database that goes when no memory is left for the list of its UIDs (the host stopping after
// memory ran out) still removes every boss, highest first, and ends: no exception leaves it.
// UIDs far apart and bosses whose release removes no other are both met.
TEST_F(DataBaseTest, ADatabaseGoingOutOfMemoryStillRemovesEveryBoss)
{
    std::vector<InterfacePtr<ITestValue>> kept;
    // The 40 items get UIDs 1 to 40; `kept` holds every one, so the database is never the last
    // holder.
    for (int i = 0; i < 40; ++i) {
        kept.push_back(CreateItem(*mDataBase, i));
    }
    // Deleting 2 through 38 leaves UIDs 1, 39 and 40 in the database, so destruction meets the gap
    // between 1 and 39.
    for (int uid = 2; uid <= 38; ++uid) {
        ASSERT_EQ(mDataBase->DeleteUID(UID(uid)), kSuccess);
    }
    // Arms a single failure of the removal list, so the reset below takes the out-of-memory path.
    IDataBase::FailTheNextRemovalListForTests();
    mDataBase.reset();
    for (const InterfacePtr<ITestValue>& item : kept) {
        // Removed: no boss of a database any more answers as persistent.
        EXPECT_FALSE(InterfacePtr<IPMUnknown>(item, IID_IPMPERSIST));
    }
}
