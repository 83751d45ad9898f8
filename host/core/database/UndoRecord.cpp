#include "host/core/database/UndoRecord.h"

#include <new>
#include <utility>

namespace host {

static_assert(sizeof(UndoRecord) <= 4 * sizeof(void*),
              "an undo record grew: a grid placing keeps hundreds of thousands of them");

UndoRecord::UndoRecord(Kind kind, UID uid, ClassID classID, PMIID interfaceID)
    : mUID(uid), mClassID(classID), mInterfaceID(interfaceID), mKind(kind)
{
    MakeEmptyPayload();
}

void UndoRecord::MakeEmptyPayload()
{
    if (HoldsBytes()) {
        new (&mPayload.mBytes) UndoBytes();
    } else if (mKind == Kind::kChildListEdit) {
        new (&mPayload.mChildListEdit) ChildListEdit();
    } else {
        mPayload.mPartEdit = nullptr;
    }
}

UndoRecord UndoRecord::Snapshot(UID uid, ClassID classID, PMIID interfaceID,
                                const std::vector<uchar>& bytes)
{
    UndoRecord record(Kind::kSnapshot, uid, classID, interfaceID);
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
    record.mPayload.mPartEdit = revert.release();
    return record;
}

UndoRecord::UndoRecord(UndoRecord&& other) noexcept
    : UndoRecord(other.mKind, other.mUID, other.mClassID, other.mInterfaceID)
{
    TakePayload(other);
}

UndoRecord& UndoRecord::operator=(UndoRecord&& other) noexcept
{
    if (this != &other) {
        DestroyPayload();
        mUID = other.mUID;
        mClassID = other.mClassID;
        mInterfaceID = other.mInterfaceID;
        mKind = other.mKind;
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
    return mKind == Kind::kSnapshot || mKind == Kind::kCreated || mKind == Kind::kDeleted;
}

void UndoRecord::TakePayload(UndoRecord& other)
{
    if (HoldsBytes()) {
        mPayload.mBytes = std::move(other.mPayload.mBytes);
    } else if (mKind == Kind::kChildListEdit) {
        mPayload.mChildListEdit = other.mPayload.mChildListEdit;
    } else {
        mPayload.mPartEdit = std::exchange(other.mPayload.mPartEdit, nullptr);
    }
}

void UndoRecord::DestroyPayload()
{
    if (HoldsBytes()) {
        mPayload.mBytes.~UndoBytes();
    } else if (mKind == Kind::kPartEdit) {
        delete mPayload.mPartEdit;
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
        mPayload.mBytes = recent.Share(std::move(mPayload.mBytes));
    }
}

std::size_t UndoRecord::GetHeldBytes() const
{
    const UndoBytes* bytes = FindBytes();
    const PartEdit* edit = FindPartEdit();
    return sizeof(UndoRecord) + (bytes ? bytes->Size() : 0) + (edit ? edit->GetByteSize() : 0);
}

}  // namespace host
