/*
 * Holds one database of bosses indexed by UID: mObjects is a vector whose index is the UID, and
 * slot 0 stays empty. CreateObject takes each new UID from mNextUID. Creating, deleting and
 * dirtying a boss mark the database modified and, while the command processor records, add undo
 * records through RecordChange. Write serializes the counters and each live boss's persistent data
 * as a block. Read accepts that layout only into an empty database, and checks every entry's
 * number before any boss is built.
 */
#include "host/core/IDataBase.h"

#include "host/core/ClassTable.h"
#include "host/core/CommandProcessor.h"
#include "host/core/IPMStream.h"
#include "host/core/MemoryStream.h"
#include "host/core/ObjectModel.h"
#include "host/core/PersistentData.h"
#include "host/files/IDFile.h"

#include <sstream>

using host::Boss;

// mObjects starts with one empty slot, so UID 0 never holds a boss.
IDataBase::IDataBase(host::ObjectModel& model, std::string name)
    : mModel(model),
      mName(std::move(name)),
      mHandle(std::make_shared<host::DataBaseHandle>(this)),
      mObjects(1),
      mUndo(*this)
{
}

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
    if (!definition) {
        return nullptr;
    }
    // IPMUnknown and IPMPersist are accepted even when the class does not list them; any other
    // interface the class lacks refuses the creation before a UID is used.
    if (interfaceID != IID_IPMUNKNOWN && interfaceID != IID_IPMPERSIST &&
        definition->FindIndex(interfaceID) < 0) {
        return nullptr;
    }
    const UID uid(mNextUID++);
    Boss* boss = AddBoss(uid, classID);
    mModified = true;
    RecordChange({host::UndoRecord::Kind::kCreated, 0, uid, classID, kInvalidInterfaceID, {}});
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
    // Only while recording is the boss's persistent data serialized into the record, and this has
    // to happen before the removal below.
    if (mModel.GetCommandProcessor().IsRecording()) {
        host::MemoryStream writer = host::MemoryStream::Writer();
        host::WritePersistentData(*boss, writer);
        RecordChange({host::UndoRecord::Kind::kDeleted, 0, uid, boss->GetClass(),
                      kInvalidInterfaceID, writer.TakeBytes()});
    }
    mModified = true;
    RemoveBoss(uid);
    return kSuccess;
}

std::vector<UID> IDataBase::GetUIDs() const
{
    std::vector<UID> uids;
    // Gives live bosses only, in ascending UID order, which is the order Read requires of stored
    // entries.
    uids.reserve(mObjectCount);
    for (std::size_t i = 1; i < mObjects.size(); ++i) {
        if (mObjects[i]) {
            uids.emplace_back(static_cast<uint32>(i));
        }
    }
    return uids;
}

void IDataBase::SetSysFile(const IDFile& file)
{
    mSysFile = file.IsEmpty() ? nullptr : std::make_unique<IDFile>(file);
}

int32 IDataBase::GetDirtyCount(UID uid) const
{
    const auto it = mDirtyCountByUID.find(uid);
    return it == mDirtyCountByUID.end() ? 0 : it->second;
}

void IDataBase::ResetDirtyCounts()
{
    mDirtyCount = 0;
    mDirtyCountOutsideCommands = 0;
    mDirtyCountByUID.clear();
}

void IDataBase::Write(IPMStream& stream) const
{
    uint32 nextUID = mNextUID;
    UID root = mRootUID;
    UID owner = mOwnerUID;
    int32 count = static_cast<int32>(mObjectCount);
    stream.XferInt32(nextUID);
    stream.XferID(root);
    stream.XferID(owner);
    stream.XferInt32(count);
    for (UID uid : GetUIDs()) {
        const Boss* boss = FindBoss(uid);
        ClassID classID = boss->GetClass();
        host::MemoryStream writer = host::MemoryStream::Writer();
        host::WritePersistentData(*boss, writer);
        const std::vector<uchar>& bytes = writer.Bytes();
        // A boss's data is written as one string block after its UID and class; Read takes the
        // block back whole and only later hands it to the boss.
        std::string block(bytes.begin(), bytes.end());
        stream.XferID(uid);
        stream.XferID(classID);
        stream.XferString(block);
    }
}

ErrorCode IDataBase::Read(IPMStream& stream, std::string& error)
{
    if (mObjectCount != 0) {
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
        // UIDs must be valid, below the stored next number, and strictly rising, which also rules
        // out duplicates; the database is still untouched when this fails.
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
    mObjects.assign(nextUID, {});
    mNextUID = nextUID;
    mRootUID = root;
    mOwnerUID = owner;
    for (const Entry& entry : entries) {
        // Entries whose class the model does not know are dropped without a message, and their
        // data is skipped in the second pass.
        if (mModel.GetClasses().Find(entry.mClassID)) {
            AddBoss(entry.mUID, entry.mClassID);
        }
    }
    // A second pass, so every boss exists before any of them reads its data.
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
            // The bosses built so far are removed, leaving the database empty again.
            RemoveAll();
            return kFailure;
        }
    }
    mModified = false;
    return kSuccess;
}

void IDataBase::PreDirty(const Boss& boss, const Boss::Part& part)
{
    ++mDirtyCount;
    ++mDirtyCountByUID[boss.GetUID()];
    mModified = true;
    const host::CommandProcessor& commands = mModel.GetCommandProcessor();
    if (commands.GetDepth() == 0) {
        ++mDirtyCountOutsideCommands;
    }
    // A snapshot of the part is taken only while recording, only for persistent parts, and only
    // when the undo store says this UID and interface need one at the current mark.
    if (!commands.IsRecording() || !part.mRecord->IsPersistent() ||
        !mUndo.NeedsSnapshot(boss.GetUID(), part.mInterfaceID, commands.GetMark())) {
        return;
    }
    RecordChange({host::UndoRecord::Kind::kSnapshot, 0, boss.GetUID(), boss.GetClass(),
                  part.mInterfaceID, host::WritePart(part)});
}

Boss* IDataBase::FindBoss(UID uid) const
{
    const uint32 index = uid.Get();
    return index < mObjects.size() ? mObjects[index].get() : nullptr;
}

Boss* IDataBase::RestoreBoss(UID uid, ClassID classID)
{
    // Refuses an invalid UID, an occupied slot or an unknown class, so the class lookup in AddBoss
    // finds a definition.
    if (!uid.IsValid() || FindBoss(uid) || !mModel.GetClasses().Find(classID)) {
        return nullptr;
    }
    return AddBoss(uid, classID);
}

void IDataBase::RemoveBoss(UID uid)
{
    const uint32 index = uid.Get();
    if (index >= mObjects.size() || !mObjects[index]) {
        return;
    }
    // The slot is emptied before MarkDeleted runs; the boss's reference is dropped when this local
    // goes.
    InterfacePtr<Boss> boss = std::move(mObjects[index]);
    --mObjectCount;
    boss->MarkDeleted();
}

Boss* IDataBase::AddBoss(UID uid, ClassID classID)
{
    const host::ResolvedClass* definition = mModel.GetClasses().Find(classID);
    if (uid.Get() >= mObjects.size()) {
        // Grows the vector when a UID lies beyond it; for example, UID 7 on a vector of length 5
        // makes it 8 long.
        mObjects.resize(uid.Get() + 1);
    }
    mObjects[uid.Get()] = InterfacePtr<Boss>(Boss::Create(mModel, *definition, mHandle, uid));
    ++mObjectCount;
    return mObjects[uid.Get()].get();
}

void IDataBase::RecordChange(host::UndoRecord record)
{
    host::CommandProcessor& commands = mModel.GetCommandProcessor();
    if (!commands.IsRecording()) {
        return;
    }
    record.mSerial = commands.NextRecordSerial();
    if (mUndo.Record(std::move(record))) {
        commands.Touch(*this);
    }
}

void IDataBase::RemoveAll()
{
    // Counts down from the last slot to 1, leaving slot 0 alone, then resets the vector to its
    // single empty slot.
    for (std::size_t i = mObjects.size(); i-- > 1;) {
        RemoveBoss(UID(static_cast<uint32>(i)));
    }
    mObjects.assign(1, {});
    mObjectCount = 0;
}
