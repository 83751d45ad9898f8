#include "host/core/database/IDataBase.h"

#include "host/core/base/ChangeRecorder.h"
#include "host/core/database/PersistentData.h"
#include "host/core/files/IDFile.h"
#include "host/core/objectmodel/ClassTable.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/streams/ByteCountingStream.h"
#include "host/core/streams/IPMStream.h"
#include "host/core/streams/MemoryStream.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <new>
#include <sstream>
#include <utility>

using host::Boss;

// The next UID once every UID has been handed out: it is never handed out itself, so the next
// UID always fits its 32 bits (and a database that used them all still reads back).
static constexpr uint32 kNoMoreUIDs = 0xFFFFFFFF;

IDataBase::IDataBase(host::ObjectModel& model, std::string name, host::Boss::Making making)
    : mModel(model),
      mName(std::move(name)),
      mHandle(std::make_shared<host::DataBaseHandle>(this)),
      mMaking(making),
      mUndo(*this)
{}

IDataBase::~IDataBase()
{
    // References from outside see a closed database from here on, also from the destructors
    // of the bosses released below.
    mHandle->Clear();
    RemoveAll();
}

IPMUnknown* IDataBase::CreateObject(ClassID classID, PMIID interfaceID)
{
    const host::ResolvedClass* definition = mModel.GetClasses().Find(classID);
    if (!definition || mNextUID == kNoMoreUIDs) {
        return nullptr;
    }
    if (interfaceID != IID_IPMUNKNOWN && interfaceID != IID_IPMPERSIST &&
        definition->FindIndex(interfaceID) < 0) {
        return nullptr;
    }
    const UID uid(mNextUID++);
    Boss* boss = AddBoss(uid, classID);
    mModified = true;
    CountClassChange(classID, uid);
    RecordChange(host::UndoRecord::Created(uid, classID));
    return boss->QueryInterface(interfaceID);
}

IPMUnknown* IDataBase::Instantiate(UID uid, PMIID interfaceID) const
{
    const Boss* boss = FindBoss(uid);
    return boss ? boss->QueryInterface(interfaceID) : nullptr;
}

ClassID IDataBase::GetClass(UID uid) const
{
    const Boss* boss = FindBoss(uid);
    return boss ? boss->GetClass() : kInvalidClass;
}

ErrorCode IDataBase::DeleteUID(UID uid)
{
    const Boss* boss = FindBoss(uid);
    if (!boss) {
        return kFailure;
    }
    if (mModel.GetChangeRecorder().IsRecording()) {
        host::MemoryStream writer = host::MemoryStream::Writer();
        host::WritePersistentData(*boss, writer);
        RecordChange(host::UndoRecord::Deleted(uid, boss->GetClass(), writer.TakeBytes()));
    }
    mModified = true;
    CountClassChange(boss->GetClass(), uid);
    RemoveBoss(uid);
    return kSuccess;
}

std::vector<UID> IDataBase::GetUIDs() const
{
    return mObjects.GetUIDs();
}

void IDataBase::SetSysFile(const IDFile& file)
{
    mSysFile = file.IsEmpty() ? nullptr : std::make_unique<IDFile>(file);
}

int32 IDataBase::GetDirtyCount(UID uid) const
{
    return mDirtyCountByUID.Get(uid);
}

uint64 IDataBase::GetClassChangeCount(ClassID classID) const
{
    const auto found = mChangeCountByClass.find(classID.Get());
    return found == mChangeCountByClass.end() ? 0 : found->second;
}

void IDataBase::CountClassChange(ClassID classID, UID uid)
{
    ++mChangeCountByClass[classID.Get()];
    mChanges.Note(uid);
}

void IDataBase::ResetDirtyCounts()
{
    mDirtyCount = 0;
    mDirtyCountOutsideCommands = 0;
    mDirtyCountByUID.Clear();
}

void IDataBase::Write(IPMStream& stream) const
{
    uint32 nextUID = mNextUID;
    UID root = mRootUID;
    UID owner = mOwnerUID;
    int32 count = static_cast<int32>(mObjects.Size());
    stream.XferInt32(nextUID);
    stream.XferID(root);
    stream.XferID(owner);
    stream.XferInt32(count);
    // A stream that only counts takes each boss's data as it is: the lengths count, not their
    // values.
    const bool counting = dynamic_cast<host::ByteCountingStream*>(&stream) != nullptr;
    for (UID uid : GetUIDs()) {
        const Boss* boss = FindBoss(uid);
        ClassID classID = boss->GetClass();
        stream.XferID(uid);
        stream.XferID(classID);
        if (counting) {
            int32 length = 0;
            stream.XferInt32(length);
            host::WritePersistentData(*boss, stream);
            continue;
        }
        host::MemoryStream writer = host::MemoryStream::Writer();
        host::WritePersistentData(*boss, writer);
        std::vector<uchar> block = writer.TakeBytes();
        // As XferString writes a text: its length, then its bytes.
        int32 length = static_cast<int32>(block.size());
        stream.XferInt32(length);
        stream.XferByte(block.data(), block.size());
    }
}

ErrorCode IDataBase::Read(IPMStream& stream, std::string& error)
{
    if (!mObjects.IsEmpty()) {
        error = "database \"" + mName + "\" is not empty";
        return kFailure;
    }
    uint32 nextUID = 0;
    UID root;
    UID owner;
    int32 count = 0;
    stream.XferInt32(nextUID);
    stream.XferID(root);
    stream.XferID(owner);
    stream.XferInt32(count);
    struct Entry {
        UID mUID;
        ClassID mClassID;
        std::string mBlock;
    };
    std::vector<Entry> entries;
    // Each entry takes at least a UID, a class and a length.
    if (count < 0 || static_cast<std::size_t>(count) > stream.Available() / 12) {
        stream.SetBad();
    }
    for (int32 i = 0; i < count && !stream.IsBad(); ++i) {
        Entry entry;
        stream.XferID(entry.mUID);
        stream.XferID(entry.mClassID);
        stream.XferString(entry.mBlock);
        if (stream.IsBad()) {
            break;  // reported as truncated below, not as the zeros read past the end
        }
        if (!entry.mUID.IsValid() || entry.mUID.Get() >= nextUID ||
            (!entries.empty() && !(entries.back().mUID < entry.mUID))) {
            std::ostringstream message;
            message << "database \"" << mName << "\": bad object number " << entry.mUID;
            error = message.str();
            return kFailure;
        }
        entries.push_back(std::move(entry));
    }
    if (stream.IsBad()) {
        error = "database \"" + mName + "\": the data is truncated";
        return kFailure;
    }
    if (nextUID == 0) {
        // UID 0 is "no object": the next UID to hand out is never it.
        error = "database \"" + mName + "\": bad next object number 0";
        return kFailure;
    }
    mNextUID = nextUID;
    mRootUID = root;
    mOwnerUID = owner;
    for (const Entry& entry : entries) {
        if (mModel.GetClasses().Find(entry.mClassID)) {
            AddBoss(entry.mUID, entry.mClassID);
        }
    }
    for (const Entry& entry : entries) {
        const Boss* boss = FindBoss(entry.mUID);
        if (!boss) {
            continue;
        }
        std::vector<uchar> bytes(entry.mBlock.begin(), entry.mBlock.end());
        host::MemoryStream reader = host::MemoryStream::Reader(std::move(bytes));
        if (host::ReadPersistentData(*boss, reader) != kSuccess) {
            std::ostringstream message;
            message << "database \"" << mName << "\": bad data for " << entry.mUID;
            error = message.str();
            RemoveAll();
            return kFailure;
        }
    }
    mModified = false;
    return kSuccess;
}

void IDataBase::PreDirty(const Boss& boss, const Boss::Part& part)
{
    if (CountDirtyAndCheckUndo(boss, part)) {
        RecordChange(host::UndoRecord::Snapshot(boss.GetUID(), boss.GetClass(), part.mInterfaceID,
                                                host::WritePart(part)));
    }
}

void IDataBase::PreDirtyChildList(const Boss& boss, const Boss::Part& part,
                                  const host::ChildListEdit& edit)
{
    if (CountDirtyAndCheckUndo(boss, part)) {
        RecordChange(host::UndoRecord::ChildListEdited(boss.GetUID(), boss.GetClass(),
                                                       part.mInterfaceID, edit));
    }
}

void IDataBase::PreDirtyPartEdit(const Boss& boss, const Boss::Part& part,
                                 std::unique_ptr<const host::PartEdit> revert)
{
    if (CountDirtyAndCheckUndo(boss, part)) {
        RecordChange(host::UndoRecord::PartEdited(boss.GetUID(), boss.GetClass(), part.mInterfaceID,
                                                  std::move(revert)));
    }
}

bool IDataBase::CountDirtyAndCheckUndo(const Boss& boss, const Boss::Part& part)
{
    ++mDirtyCount;
    mDirtyCountByUID.Count(boss.GetUID());
    CountClassChange(boss.GetClass(), boss.GetUID());
    mModified = true;
    const host::ChangeRecorder& changes = mModel.GetChangeRecorder();
    if (changes.GetDepth() == 0) {
        ++mDirtyCountOutsideCommands;
    }
    return changes.IsRecording() && part.mRecord->IsPersistent() &&
           mUndo.NeedsSnapshot(boss.GetUID(), part.mInterfaceID, changes.GetMark());
}

Boss* IDataBase::FindBoss(UID uid) const
{
    return mObjects.Find(uid);
}

Boss* IDataBase::RestoreBoss(UID uid, ClassID classID)
{
    if (!uid.IsValid() || FindBoss(uid) || !mModel.GetClasses().Find(classID)) {
        return nullptr;
    }
    return AddBoss(uid, classID);
}

void IDataBase::RemoveBoss(UID uid)
{
    // Out of the table before anything else happens to the boss: marking it deleted and
    // releasing it may delete others.
    InterfacePtr<Boss> boss = mObjects.Take(uid);
    if (boss) {
        boss->MarkDeleted();
    }
}

Boss* IDataBase::AddBoss(UID uid, ClassID classID)
{
    const host::ResolvedClass* definition = mModel.GetClasses().Find(classID);
    InterfacePtr<Boss> boss(Boss::Create(mModel, *definition, mHandle, uid, mMaking));
    return &mObjects.Add(std::move(boss));
}

void IDataBase::RecordChange(host::UndoRecord record)
{
    host::ChangeRecorder& changes = mModel.GetChangeRecorder();
    if (!changes.IsRecording()) {
        return;
    }
    if (mUndo.Record(std::move(record), changes.NextRecordSerial())) {
        changes.Touch(mHandle);
    }
}

static std::atomic<bool> gFailTheNextRemovalList{false};

void IDataBase::FailTheNextRemovalListForTests()
{
    gFailTheNextRemovalList = true;
}

// A database goes in a destructor, often while the host stops after memory ran out: an
// allocation that fails here must not leave it (that would end the process), so the bosses are
// then removed without any list.
void IDataBase::RemoveAll()
{
    try {
        if (gFailTheNextRemovalList.exchange(false)) {
            throw std::bad_alloc();
        }
        // Highest UID first, as the bosses were made in the other order. Removing one may
        // remove others (a boss's release can delete what it owns): each UID is looked up
        // again.
        const std::vector<UID> uids = GetUIDs();
        for (auto uid = uids.rbegin(); uid != uids.rend(); ++uid) {
            RemoveBoss(*uid);
        }
    } catch (const std::bad_alloc&) {
        // Those not removed yet go without a list.
    }
    RemoveAllWithoutAllocating();
}

// Highest UID first as well: from the highest held down through a window of UIDs a few times
// the bosses left, each looked up in the table; then again from the highest left (bosses made
// while the others went, UIDs far apart). Each round removes at least the highest.
void IDataBase::RemoveAllWithoutAllocating()
{
    while (!mObjects.IsEmpty()) {
        const uint32 highest = mObjects.GetHighestUID().Get();
        const uint32 window = static_cast<uint32>(std::min<std::size_t>(
            std::size_t{4} * mObjects.Size() + 16, std::numeric_limits<uint32>::max()));
        const uint32 lowest = highest > window ? highest - window : 1;
        for (uint32 uid = highest; uid >= lowest && uid > 0 && !mObjects.IsEmpty(); --uid) {
            if (FindBoss(UID(uid)) != nullptr) {
                RemoveBoss(UID(uid));
            }
        }
    }
}
