/*
 * Keeps a database's undo and redo stacks of steps, each a list of UndoRecords. Record adds
 * records with their serials to an open step, and Close names that step, pushes it on the undo
 * stack and empties redo. Undo and Redo refuse while a step is open; they apply a step's records
 * newest first and push the inverse records onto the other stack. While a step is open, two tables
 * keep the serial of each snapshotted implementation and created boss, so NeedsSnapshot can skip
 * snapshots the step already covers.
 */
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

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace host {

// The key of an implementation in the snapshot serials: its boss's UID and its interface.
static uint64 SnapshotKey(UID uid, PMIID interfaceID)
{
    // The UID goes in the high 32 bits, ORed with the interface ID: UID 5 with interface 0x20
    // gives (5 << 32) | 0x20.
    return (static_cast<uint64>(uid.Get()) << 32) | interfaceID.Get();
}

bool UndoHistory::NeedsSnapshot(UID uid, PMIID interfaceID, uint64 mark) const
{
    // A boss created at or after `mark` needs no snapshot, because undoing its creation removes
    // the whole boss.
    const auto created = mCreated.find(uid.Get());
    if (created != mCreated.end() && created->second >= mark) {
        return false;
    }
    const auto found = mSnapshotted.find(SnapshotKey(uid, interfaceID));
    // A snapshot at serial 7 covers mark 5 (false), but not mark 9 (true).
    return found == mSnapshotted.end() || found->second < mark;
}

bool UndoHistory::Record(UndoRecord record, uint64 serial)
{
    // The answer tells the caller whether this record opened a new step.
    const bool opened = !mHasOpenStep;
    mHasOpenStep = true;
    // The record is noted before it is moved into the step, because after the move `record` may no
    // longer hold its UID and interface.
    Remember(record, serial);
    record.ShareBytes(mRecentBytes);
    mOpen.mRecords.push_back(std::move(record));
    mOpenSerials.push_back(serial);
    return opened;
}

void UndoHistory::Remember(const UndoRecord& record, uint64 serial)
{
    if (record.GetKind() == UndoRecord::Kind::kSnapshot) {
        mSnapshotted[SnapshotKey(record.mUID, record.mInterfaceID)] = serial;
    } else if (record.GetKind() == UndoRecord::Kind::kCreated) {
        mCreated[record.mUID.Get()] = serial;
    }
}

void UndoHistory::RollBack(uint64 fromSerial)
{
    // The tail leaves the open step before it is applied, so that a change recorded while it is
    // applied joins the records that stay.
    auto& records = mOpen.mRecords;
    std::size_t kept = records.size();
    // Records drop from the back while their serial is at least `fromSerial`: serials 3, 5, 8 with
    // fromSerial 5 keep only the first record.
    while (kept > 0 && mOpenSerials[kept - 1] >= fromSerial) {
        --kept;
    }
    const auto tailStart = records.begin() + static_cast<std::ptrdiff_t>(kept);
    std::vector<UndoRecord> tail(std::make_move_iterator(tailStart),
                                 std::make_move_iterator(records.end()));
    records.erase(tailStart, records.end());
    mOpenSerials.resize(kept);
    // The inverse records are discarded, so a rollback cannot be redone.
    static_cast<void>(Apply(std::move(tail)));
    // Both tables are rebuilt from the records that stay, so NeedsSnapshot answers as if the
    // rolled-back records had never been made.
    mSnapshotted.clear();
    mCreated.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        Remember(records[i], mOpenSerials[i]);
    }
}

// Empties a table of what the open step holds. Emptying a table in place keeps its buckets and
// clears every one of them, so that after a step of many records (a marker layer of thousands of
// marks deleted) every later step, a single mark's too, would pay for that step's size when it
// closes: a table grown past a small one's room is given up for an empty one instead.
template <class Table>
static void ForgetOpenStep(Table& table)
{
    // A table of 65 or more buckets is swapped for a default-made one; a smaller one is cleared in
    // place.
    constexpr std::size_t kBucketsKept = 64;
    if (table.bucket_count() > kBucketsKept) {
        Table().swap(table);
    } else {
        table.clear();
    }
}

std::size_t UndoHistory::GetOpenStepTableBuckets() const
{
    // The sum of both tables' bucket counts shows whether Close gave up a grown table.
    return mSnapshotted.bucket_count() + mCreated.bucket_count();
}

void UndoHistory::Close(const std::string& name)
{
    // A Close with no open step does nothing, and an open step without records leaves both stacks
    // untouched.
    if (!mHasOpenStep) {
        return;
    }
    mHasOpenStep = false;
    ForgetOpenStep(mSnapshotted);
    ForgetOpenStep(mCreated);
    if (!mOpen.mRecords.empty()) {
        // Each name is stored once in the set; a pointer to a std::set element stays valid through
        // later inserts, until Clear empties the set.
        mOpen.mName = &*mStepNames.insert(name).first;
        // Without this, the spare capacity would count against the step in GetUndoStepBytes.
        mOpen.mRecords.shrink_to_fit();
        mUndo.push_back(std::move(mOpen));
        // A new step makes the redo stack meaningless, so it is emptied.
        mRedo.clear();
    }
    // Assigning fresh objects gives back the open step's memory, which a plain clear would keep.
    mOpen = UndoStep();
    mOpenSerials = std::vector<uint64>();
}

ErrorCode UndoHistory::Undo()
{
    if (mHasOpenStep || mUndo.empty()) {
        return kFailure;
    }
    UndoStep step = std::move(mUndo.back());
    mUndo.pop_back();
    // Apply answers the inverse records, which become the redo step under the same name.
    mRedo.emplace_back(step.mName, Apply(std::move(step.mRecords)));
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
    mUndo.emplace_back(step.mName, Apply(std::move(step.mRecords)));
    mDataBase.SetModified(true);
    Broadcast(kRedoneMessage);
    return kSuccess;
}

std::string UndoHistory::GetUndoName(int32 index) const
{
    if (index < 0 || index >= GetUndoCount()) {
        return {};
    }
    // Index 0 is the newest step at the back: with 3 steps, index 0 reads mUndo[2].
    return *mUndo[mUndo.size() - 1 - static_cast<std::size_t>(index)].mName;
}

std::string UndoHistory::GetRedoName(int32 index) const
{
    if (index < 0 || index >= GetRedoCount()) {
        return {};
    }
    return *mRedo[mRedo.size() - 1 - static_cast<std::size_t>(index)].mName;
}

std::size_t UndoHistory::GetUndoStepBytes(int32 index) const
{
    if (index < 0 || index >= GetUndoCount()) {
        return 0;
    }
    const UndoStep& step = mUndo[mUndo.size() - 1 - static_cast<std::size_t>(index)];
    // The spare room of the step's records counts as well as the records.
    std::size_t bytes = (step.mRecords.capacity() - step.mRecords.size()) * sizeof(UndoRecord);
    for (const UndoRecord& record : step.mRecords) {
        bytes += record.GetHeldBytes();
    }
    return bytes;
}

void UndoHistory::Clear()
{
    // Step names are cleared only together with both stacks, because each step points into
    // mStepNames.
    mUndo.clear();
    mRedo.clear();
    mRecentBytes.Clear();
    mStepNames.clear();
}

void UndoHistory::Broadcast(ClassID message) const
{
    // A database with an owner broadcasts from the owner with the document protocol; otherwise it
    // broadcasts from its root with the workspace protocol.
    const bool hasOwner = mDataBase.GetOwnerUID().IsValid();
    const UID broadcaster = hasOwner ? mDataBase.GetOwnerUID() : mDataBase.GetRootUID();
    const PMIID protocol = hasOwner ? IID_IDOCUMENT : IID_IWORKSPACE;
    InterfacePtr<ISubject> subject(&mDataBase, broadcaster, IID_ISUBJECT);
    // When there is no ISubject, nothing is broadcast.
    if (subject) {
        subject->Change(message, protocol, protocol);
    }
}

std::vector<UndoRecord> UndoHistory::Apply(std::vector<UndoRecord>&& records)
{
    // Each record goes once applied, so that a long step does not hold its bytes twice.
    std::vector<UndoRecord> inverse;
    // Records run from the back, so the inverse list is reversed: A, B, C apply as C, B, A and
    // give C', B', A', and the next Apply runs A', B', C', the opposite order.
    inverse.reserve(records.size());
    while (!records.empty()) {
        inverse.push_back(ApplyOne(records.back()));
        records.pop_back();
        inverse.back().ShareBytes(mRecentBytes);
    }
    return inverse;
}

UndoRecord UndoHistory::ApplyOne(const UndoRecord& record)
{
    // The bytes and edits of the inverse are its own, made below.
    const UID uid = record.mUID;
    const ClassID classID = record.mClassID;
    const PMIID interfaceID = record.mInterfaceID;
    // The boss may be missing; a part is made only when there is a boss.
    const Boss* boss = mDataBase.FindBoss(uid);
    const std::optional<Boss::Part> part = boss ? boss->MakePart(interfaceID) : std::nullopt;
    // The class change is counted even when no boss is found.
    mDataBase.CountClassChange(classID, uid);
    UndoRecord inverse;
    switch (record.GetKind()) {
    case UndoRecord::Kind::kSnapshot: {
        std::vector<uchar> before;
        if (part && part->mImplementation && record.FindBytes()) {
            // The current bytes become the inverse snapshot before the recorded ones are read in;
            // without an implementation or bytes, the inverse holds empty bytes.
            before = WritePart(*part);
            ReadPart(*boss, *part, record.FindBytes()->Data(), record.FindBytes()->Size());
        }
        inverse = UndoRecord::Snapshot(uid, classID, interfaceID, before);
        break;
    }
    case UndoRecord::Kind::kCreated: {
        std::vector<uchar> bytes;
        if (boss) {
            MemoryStream writer = MemoryStream::Writer();
            // The boss is serialized before its removal, so the inverse Deleted record can restore
            // it.
            WritePersistentData(*boss, writer);
            bytes = writer.TakeBytes();
        }
        mDataBase.RemoveBoss(uid);
        inverse = UndoRecord::Deleted(uid, classID, bytes);
        break;
    }
    case UndoRecord::Kind::kDeleted: {
        const UndoBytes* bytes = record.FindBytes();
        // When RestoreBoss answers null, nothing is read, yet the inverse Created record is still
        // made.
        if (const Boss* restored = mDataBase.RestoreBoss(uid, classID)) {
            MemoryStream reader = bytes ? MemoryStream::ReaderOf(bytes->Data(), bytes->Size())
                                        : MemoryStream::Reader({});
            // A failed read leaves the restored boss as it is; its error is discarded.
            static_cast<void>(ReadPersistentData(*restored, reader));
        }
        inverse = UndoRecord::Created(uid, classID);
        break;
    }
    case UndoRecord::Kind::kChildListEdit: {
        auto* holder = part ? dynamic_cast<ChildListHolder*>(part->mImplementation) : nullptr;
        const ChildListEdit* edit = record.FindChildListEdit();
        inverse = UndoRecord::ChildListEdited(uid, classID, interfaceID,
                                              holder && edit ? holder->ApplyUndoableEdit(*edit)
                                                             : ChildListEdit());
        break;
    }
    case UndoRecord::Kind::kPartEdit: {
        const PartEdit* edit = record.FindPartEdit();
        inverse = UndoRecord::PartEdited(uid, classID, interfaceID,
                                         part && part->mImplementation && edit
                                             ? edit->ApplyTo(*part->mImplementation)
                                             : std::unique_ptr<const PartEdit>());
        break;
    }
    }
    return inverse;
}

}  // namespace host
