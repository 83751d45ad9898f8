/*
 * Builds, moves and destroys undo records whose payload sits in a union that the record's kind
 * selects. Every function on the payload switches over the same five kinds, so building, taking
 * over and destroying a payload stay in step. A maker first builds the empty payload of its kind
 * through the private constructor and then fills it. A move builds the empty payload of the
 * source's kind and then takes the source's payload over.
 */
#include "host/core/database/UndoRecord.h"

#include <new>
#include <utility>

namespace host {

// Four pointers are 32 bytes on a 64-bit build, so a record that grows past that stops the build.
static_assert(sizeof(UndoRecord) <= 4 * sizeof(void*),
              "an undo record grew: a grid placing keeps hundreds of thousands of them");

// Every record leaves this constructor with a live union member of its kind, which assignment,
// TakePayload and DestroyPayload all rely on.
UndoRecord::UndoRecord(Kind kind, UID uid, ClassID classID, PMIID interfaceID)
    : mUID(uid), mClassID(classID), mInterfaceID(interfaceID), mKind(kind)
{
    MakeEmptyPayload();
}

void UndoRecord::MakeEmptyPayload()
{
    // A creation has no member to build, and a part edit starts as a null pointer, so destroying
    // it deletes nothing.
    switch (mKind) {
    case Kind::kSnapshot:
    case Kind::kDeleted:
        new (&mPayload.mBytes) UndoBytes();
        return;
    case Kind::kCreated:
        return;
    case Kind::kChildListEdit:
        new (&mPayload.mChildListEdit) ChildListEdit();
        return;
    case Kind::kPartEdit:
        mPayload.mPartEdit = nullptr;
        return;
    }
}

UndoRecord UndoRecord::Snapshot(UID uid, ClassID classID, PMIID interfaceID,
                                const std::vector<uchar>& bytes)
{
    UndoRecord record(Kind::kSnapshot, uid, classID, interfaceID);
    // This assigns into the UndoBytes that MakeEmptyPayload already built; assigning into a union
    // member that was never built would be undefined.
    record.mPayload.mBytes = UndoBytes(bytes);
    return record;
}

UndoRecord UndoRecord::Created(UID uid, ClassID classID)
{
    return UndoRecord(Kind::kCreated, uid, classID, kInvalidInterfaceID);
}

UndoRecord UndoRecord::Deleted(UID uid, ClassID classID, const std::vector<uchar>& bytes)
{
    UndoRecord record(Kind::kDeleted, uid, classID, kInvalidInterfaceID);
    record.mPayload.mBytes = UndoBytes(bytes);
    return record;
}

UndoRecord UndoRecord::ChildListEdited(UID uid, ClassID classID, PMIID interfaceID,
                                       const ChildListEdit& revert)
{
    UndoRecord record(Kind::kChildListEdit, uid, classID, interfaceID);
    record.mPayload.mChildListEdit = revert;
    return record;
}

UndoRecord UndoRecord::PartEdited(UID uid, ClassID classID, PMIID interfaceID,
                                  std::unique_ptr<const PartEdit> revert)
{
    UndoRecord record(Kind::kPartEdit, uid, classID, interfaceID);
    // The record owns the released edit from here on, and DestroyPayload deletes it.
    record.mPayload.mPartEdit = revert.release();
    return record;
}

// This delegates to the private constructor so that the payload exists before TakePayload assigns
// into it.
UndoRecord::UndoRecord(UndoRecord&& other) noexcept
    : UndoRecord(other.mKind, other.mUID, other.mClassID, other.mInterfaceID)
{
    TakePayload(other);
}

UndoRecord& UndoRecord::operator=(UndoRecord&& other) noexcept
{
    // Without this guard, a self-move would destroy the very payload it is about to take.
    if (this != &other) {
        DestroyPayload();
        mUID = other.mUID;
        mClassID = other.mClassID;
        mInterfaceID = other.mInterfaceID;
        mKind = other.mKind;
        // The old member is gone and the kind may have changed, so the empty member of the new
        // kind is built before TakePayload assigns into it.
        MakeEmptyPayload();
        TakePayload(other);
    }
    return *this;
}

UndoRecord::~UndoRecord()
{
    DestroyPayload();
}

bool UndoRecord::HoldsBytes() const
{
    switch (mKind) {
    case Kind::kSnapshot:
    case Kind::kDeleted:
        return true;
    case Kind::kCreated:
    case Kind::kChildListEdit:
    case Kind::kPartEdit:
        return false;
    }
    // This is reached only for a value outside the enumerators.
    return false;
}

void UndoRecord::TakePayload(UndoRecord& other)
{
    switch (mKind) {
    case Kind::kSnapshot:
    case Kind::kDeleted:
        mPayload.mBytes = std::move(other.mPayload.mBytes);
        return;
    case Kind::kCreated:
        return;
    case Kind::kChildListEdit:
        // A child list edit is copied, since DestroyPayload gives it no destructor call.
        mPayload.mChildListEdit = other.mPayload.mChildListEdit;
        return;
    case Kind::kPartEdit:
        // Nulling the source's pointer means only this record deletes the edit.
        mPayload.mPartEdit = std::exchange(other.mPayload.mPartEdit, nullptr);
        return;
    }
}

void UndoRecord::DestroyPayload()
{
    switch (mKind) {
    case Kind::kSnapshot:
    case Kind::kDeleted:
        // A union never runs its members' destructors, so the live UndoBytes is destroyed by hand.
        mPayload.mBytes.~UndoBytes();
        return;
    case Kind::kCreated:
    case Kind::kChildListEdit:
        return;
    case Kind::kPartEdit:
        delete mPayload.mPartEdit;
        return;
    }
}

const UndoBytes* UndoRecord::FindBytes() const
{
    return HoldsBytes() ? &mPayload.mBytes : nullptr;
}

const ChildListEdit* UndoRecord::FindChildListEdit() const
{
    return mKind == Kind::kChildListEdit ? &mPayload.mChildListEdit : nullptr;
}

const PartEdit* UndoRecord::FindPartEdit() const
{
    return mKind == Kind::kPartEdit ? mPayload.mPartEdit : nullptr;
}

void UndoRecord::ShareBytes(RecentUndoBytes& recent)
{
    if (HoldsBytes()) {
        // The record hands its bytes to `recent` and keeps whatever block Share returns.
        mPayload.mBytes = recent.Share(std::move(mPayload.mBytes));
    }
}

std::size_t UndoRecord::GetHeldBytes() const
{
    const UndoBytes* bytes = FindBytes();
    const PartEdit* edit = FindPartEdit();
    // A snapshot whose bytes report Size 100 counts sizeof(UndoRecord) + 100; a creation counts
    // only sizeof(UndoRecord).
    return sizeof(UndoRecord) + (bytes ? bytes->Size() : 0) + (edit ? edit->GetByteSize() : 0);
}

}  // namespace host
