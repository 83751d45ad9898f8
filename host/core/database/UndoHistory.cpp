#include "host/core/database/UndoHistory.h"

#include "host/core/database/IDataBase.h"
#include "host/core/database/PersistentData.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/streams/MemoryStream.h"

namespace host {

// The key of an implementation in the snapshot serials: its boss's UID and its interface.
static uint64 SnapshotKey(UID uid, PMIID interfaceID)
{
    return (static_cast<uint64>(uid.Get()) << 32) | interfaceID.Get();
}

bool UndoHistory::NeedsSnapshot(UID uid, PMIID interfaceID, uint64 mark) const
{
    const auto created = mCreated.find(uid.Get());
    if (created != mCreated.end() && created->second >= mark) {
        return false;
    }
    const auto found = mSnapshotted.find(SnapshotKey(uid, interfaceID));
    return found == mSnapshotted.end() || found->second < mark;
}

bool UndoHistory::Record(UndoRecord record)
{
    const bool opened = !mHasOpenStep;
    mHasOpenStep = true;
    Remember(record);
    mOpen.mRecords.push_back(std::move(record));
    return opened;
}

void UndoHistory::Remember(const UndoRecord& record)
{
    if (record.mKind == UndoRecord::Kind::kSnapshot) {
        mSnapshotted[SnapshotKey(record.mUID, record.mInterfaceID)] = record.mSerial;
    } else if (record.mKind == UndoRecord::Kind::kCreated) {
        mCreated[record.mUID.Get()] = record.mSerial;
    }
}

void UndoHistory::RollBack(uint64 fromSerial)
{
    std::deque<UndoRecord> tail;
    auto& records = mOpen.mRecords;
    while (!records.empty() && records.back().mSerial >= fromSerial) {
        tail.push_front(std::move(records.back()));
        records.pop_back();
    }
    Apply(std::move(tail));
    mSnapshotted.clear();
    mCreated.clear();
    for (const UndoRecord& record : records) {
        Remember(record);
    }
}

void UndoHistory::Close(const std::string& name)
{
    if (!mHasOpenStep) {
        return;
    }
    mHasOpenStep = false;
    mSnapshotted.clear();
    mCreated.clear();
    if (!mOpen.mRecords.empty()) {
        mOpen.mName = name;
        mUndo.push_back(std::move(mOpen));
        mRedo.clear();
    }
    mOpen = UndoStep();
}

ErrorCode UndoHistory::Undo()
{
    if (mHasOpenStep || mUndo.empty()) {
        return kFailure;
    }
    UndoStep step = std::move(mUndo.back());
    mUndo.pop_back();
    mRedo.emplace_back(std::move(step.mName), Apply(std::move(step.mRecords)));
    mDataBase.SetModified(true);
    Broadcast(kUndoneMessage);
    return kSuccess;
}

ErrorCode UndoHistory::Redo()
{
    if (mHasOpenStep || mRedo.empty()) {
        return kFailure;
    }
    UndoStep step = std::move(mRedo.back());
    mRedo.pop_back();
    mUndo.emplace_back(std::move(step.mName), Apply(std::move(step.mRecords)));
    mDataBase.SetModified(true);
    Broadcast(kRedoneMessage);
    return kSuccess;
}

std::string UndoHistory::GetUndoName(int32 index) const
{
    if (index < 0 || index >= GetUndoCount()) {
        return {};
    }
    return mUndo[mUndo.size() - 1 - static_cast<std::size_t>(index)].mName;
}

std::string UndoHistory::GetRedoName(int32 index) const
{
    if (index < 0 || index >= GetRedoCount()) {
        return {};
    }
    return mRedo[mRedo.size() - 1 - static_cast<std::size_t>(index)].mName;
}

std::size_t UndoHistory::GetUndoStepBytes(int32 index) const
{
    if (index < 0 || index >= GetUndoCount()) {
        return 0;
    }
    std::size_t bytes = 0;
    for (const UndoRecord& record :
         mUndo[mUndo.size() - 1 - static_cast<std::size_t>(index)].mRecords) {
        bytes += sizeof(UndoRecord) + record.mBytes.size() +
                 (record.mPartEdit ? record.mPartEdit->GetByteSize() : 0);
    }
    return bytes;
}

void UndoHistory::Clear()
{
    mUndo.clear();
    mRedo.clear();
}

void UndoHistory::Broadcast(ClassID message) const
{
    const bool hasOwner = mDataBase.GetOwnerUID().IsValid();
    const UID broadcaster = hasOwner ? mDataBase.GetOwnerUID() : mDataBase.GetRootUID();
    const PMIID protocol = hasOwner ? IID_IDOCUMENT : IID_IWORKSPACE;
    InterfacePtr<ISubject> subject(&mDataBase, broadcaster, IID_ISUBJECT);
    if (subject) {
        subject->Change(message, protocol, protocol);
    }
}

std::deque<UndoRecord> UndoHistory::Apply(std::deque<UndoRecord>&& records)
{
    // Each record goes once applied, so that a long step is not held twice.
    std::deque<UndoRecord> inverse;
    while (!records.empty()) {
        inverse.push_back(ApplyOne(records.back()));
        records.pop_back();
    }
    return inverse;
}

UndoRecord UndoHistory::ApplyOne(const UndoRecord& record)
{
    // The bytes, edits and part edit of the inverse are its own, made below.
    UndoRecord inverse{record.mKind,
                       record.mSerial,
                       record.mUID,
                       record.mClassID,
                       record.mInterfaceID,
                       {},
                       {},
                       {}};
    mDataBase.CountClassChange(record.mClassID);
    switch (record.mKind) {
    case UndoRecord::Kind::kSnapshot: {
        const Boss* boss = mDataBase.FindBoss(record.mUID);
        const std::optional<Boss::Part> part =
            boss ? boss->FindPart(record.mInterfaceID) : std::nullopt;
        if (part && part->mImplementation) {
            inverse.mBytes = WritePart(*part);
            ReadPart(*boss, *part, record.mBytes);
        }
        break;
    }
    case UndoRecord::Kind::kCreated: {
        inverse.mKind = UndoRecord::Kind::kDeleted;
        if (const Boss* boss = mDataBase.FindBoss(record.mUID)) {
            MemoryStream writer = MemoryStream::Writer();
            WritePersistentData(*boss, writer);
            inverse.mBytes = writer.TakeBytes();
        }
        mDataBase.RemoveBoss(record.mUID);
        break;
    }
    case UndoRecord::Kind::kDeleted: {
        inverse.mKind = UndoRecord::Kind::kCreated;
        if (const Boss* boss = mDataBase.RestoreBoss(record.mUID, record.mClassID)) {
            MemoryStream reader = MemoryStream::Reader(record.mBytes);
            static_cast<void>(ReadPersistentData(*boss, reader));
        }
        break;
    }
    case UndoRecord::Kind::kChildListEdit: {
        const Boss* boss = mDataBase.FindBoss(record.mUID);
        const std::optional<Boss::Part> part =
            boss ? boss->FindPart(record.mInterfaceID) : std::nullopt;
        auto* holder = part ? dynamic_cast<ChildListHolder*>(part->mImplementation) : nullptr;
        inverse.mEdit =
            holder ? holder->GetUndoableChildList().Apply(record.mEdit) : ChildListEdit();
        break;
    }
    case UndoRecord::Kind::kPartEdit: {
        const Boss* boss = mDataBase.FindBoss(record.mUID);
        const std::optional<Boss::Part> part =
            boss ? boss->FindPart(record.mInterfaceID) : std::nullopt;
        inverse.mPartEdit = part && part->mImplementation && record.mPartEdit
                                ? record.mPartEdit->ApplyTo(*part->mImplementation)
                                : std::shared_ptr<const PartEdit>();
        break;
    }
    }
    return inverse;
}

}  // namespace host
