/*
 * Moves UndoRecords of every kind onto records of every kind, by assignment, by construction and
 * by vector growth. Each move must carry over the kind, the UID and the payload. The part edit
 * owned by a kPartEdit record must be destroyed exactly once; the CountedEdit live counter tracks
 * this. MakeOfKind builds each kind with its own UID, and PayloadOf reduces each payload to one
 * number.
 */
#include "host/core/database/UndoRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using host::UndoRecord;

// A part edit that counts the live ones, so that a lost or doubly destroyed edit shows.
int gLiveEdits = 0;

class CountedEdit : public host::PartEdit {
public:
    explicit CountedEdit(std::size_t size) : mSize(size) { ++gLiveEdits; }
    ~CountedEdit() override { --gLiveEdits; }
    std::unique_ptr<const PartEdit> ApplyTo(IPMUnknown&) const override { return nullptr; }
    std::size_t GetByteSize() const override { return mSize; }

private:
    std::size_t mSize;
};

// A record of each kind, told apart by its payload.
UndoRecord MakeOfKind(UndoRecord::Kind kind)
{
    // The UID is the kind's value plus 10, so each kind gets a different UID, which the moves must
    // carry along.
    const UID uid(static_cast<uint32>(kind) + 10);
    switch (kind) {
    case UndoRecord::Kind::kSnapshot:
        return UndoRecord::Snapshot(uid, ClassID(1), PMIID(2), {1, 2, 3});
    case UndoRecord::Kind::kCreated:
        return UndoRecord::Created(uid, ClassID(1));
    case UndoRecord::Kind::kDeleted:
        return UndoRecord::Deleted(uid, ClassID(1), {4, 5});
    case UndoRecord::Kind::kChildListEdit: {
        host::ChildListEdit edit;
        edit.mKind = host::ChildListEdit::Kind::kInsert;
        edit.mIndex = 3;
        edit.mChild = UID(99);
        return UndoRecord::ChildListEdited(uid, ClassID(1), PMIID(2), edit);
    }
    case UndoRecord::Kind::kPartEdit:
        return UndoRecord::PartEdited(uid, ClassID(1), PMIID(2), std::make_unique<CountedEdit>(7));
    }
    // Reached only for a kind outside the five cases; returns a default-constructed record.
    return UndoRecord();
}

// The payload as one number per kind: the bytes' sum, the child's UID or the edit's size; -1
// for none (a creation).
int PayloadOf(const UndoRecord& record)
{
    if (const host::UndoBytes* bytes = record.FindBytes()) {
        int sum = 0;
        for (uchar byte : bytes->ToVector()) {
            sum += byte;
        }
        return sum;
    }
    if (const host::ChildListEdit* edit = record.FindChildListEdit()) {
        return static_cast<int>(edit->mChild.Get());
    }
    // A creation has no bytes, no child edit and no part edit, so it yields -1.
    return record.FindPartEdit() ? static_cast<int>(record.FindPartEdit()->GetByteSize()) : -1;
}

TEST(UndoRecordTest, MovesKeepEachKindsPayloadAndOwnTheEditOnce)
{
    const UndoRecord::Kind kinds[] = {UndoRecord::Kind::kSnapshot, UndoRecord::Kind::kCreated,
                                      UndoRecord::Kind::kDeleted, UndoRecord::Kind::kChildListEdit,
                                      UndoRecord::Kind::kPartEdit};
    // Worked from MakeOfKind: snapshot 1+2+3 = 6, deletion 4+5 = 9, child UID 99, edit size 7.
    const int payloads[] = {6, -1, 9, 99, 7};
    EXPECT_LE(sizeof(UndoRecord), 32u);
    for (std::size_t to = 0; to < std::size(kinds); ++to) {
        for (std::size_t from = 0; from < std::size(kinds); ++from) {
            SCOPED_TRACE(::testing::Message() << "kind " << from << " onto kind " << to);
            {
                UndoRecord target = MakeOfKind(kinds[to]);
                UndoRecord source = MakeOfKind(kinds[from]);
                // Assigning over a target of each kind also exercises releasing the old payload.
                // For example, a kPartEdit target overwritten by a snapshot must destroy its
                // CountedEdit.
                target = std::move(source);
                EXPECT_EQ(target.GetKind(), kinds[from]);
                EXPECT_EQ(target.mUID, UID(static_cast<uint32>(kinds[from]) + 10));
                EXPECT_EQ(PayloadOf(target), payloads[from]);
                UndoRecord moved(std::move(target));
                EXPECT_EQ(PayloadOf(moved), payloads[from]);
                // Records grow a vector by moving.
                std::vector<UndoRecord> step;
                step.push_back(std::move(moved));
                step.push_back(MakeOfKind(kinds[to]));
                // Reserving past the current size reallocates, moving both records into new
                // storage before their payloads are checked again.
                step.reserve(64);
                EXPECT_EQ(PayloadOf(step[0]), payloads[from]);
                EXPECT_EQ(PayloadOf(step[1]), payloads[to]);
            }
            // Every record is gone once the scope closes. A leaked edit would leave the count
            // above 0, and an edit destroyed twice would push it below 0.
            EXPECT_EQ(gLiveEdits, 0);
        }
    }
}

}  // namespace
