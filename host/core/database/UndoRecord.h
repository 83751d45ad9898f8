#pragma once

#include "host/core/base/ChildList.h"
#include "host/core/base/PartEdit.h"
#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UndoBytes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace host {

// One change as undo knows it: the bytes of an implementation before a change, a boss that
// was created, a boss that was deleted (with its class and all its persistent bytes), or the
// edit that reverts one edit of the child list of an implementation that is a ChildListHolder,
// so that adding one child to a long list does not record the whole list, or the edit that
// reverts one change of an implementation that records its changes as edits (a story's text),
// so that typing into a long story does not record the story.
//
// A grid placing keeps hundreds of thousands of records, so a record is 32 bytes: what every
// kind needs side by side, and the kind's own payload in one union that the kind selects (bytes
// for a snapshot or a deletion, none for a creation, a child list edit, or a part edit that the
// record owns). The makers give each kind its payload; the functions on the payload switch over
// the kinds, so a new kind is named by the compiler wherever it needs a payload of its own. A record moves and is never copied. The
// serial number of a record matters only while its step is open, so the open step keeps it
// beside the record (UndoHistory::Record).
class UndoRecord {
public:
    enum class Kind : std::uint8_t { kSnapshot, kCreated, kDeleted, kChildListEdit, kPartEdit };

    static UndoRecord Snapshot(UID uid, ClassID classID, PMIID interfaceID,
                               const std::vector<uchar>& bytes);
    static UndoRecord Created(UID uid, ClassID classID);
    static UndoRecord Deleted(UID uid, ClassID classID, const std::vector<uchar>& bytes);
    static UndoRecord ChildListEdited(UID uid, ClassID classID, PMIID interfaceID,
                                      const ChildListEdit& revert);
    static UndoRecord PartEdited(UID uid, ClassID classID, PMIID interfaceID,
                                 std::unique_ptr<const PartEdit> revert);

    // The creation of no boss.
    UndoRecord() : UndoRecord(Kind::kCreated, UID(), ClassID(), PMIID()) {}
    UndoRecord(UndoRecord&& other) noexcept;
    UndoRecord& operator=(UndoRecord&& other) noexcept;
    UndoRecord(const UndoRecord&) = delete;
    UndoRecord& operator=(const UndoRecord&) = delete;
    ~UndoRecord();

    Kind GetKind() const { return mKind; }
    // The payload of a snapshot or deletion; null for a creation and the edit kinds.
    const UndoBytes* FindBytes() const;
    // The payload of an edit kind; null for the other kinds.
    const ChildListEdit* FindChildListEdit() const;
    const PartEdit* FindPartEdit() const;
    // Lets the record's bytes share an equal block that was recorded shortly before.
    void ShareBytes(RecentUndoBytes& recent);
    // About how many bytes the record holds: itself, its bytes and its part edit.
    std::size_t GetHeldBytes() const;

    UID mUID;
    ClassID mClassID;
    PMIID mInterfaceID;

private:
    UndoRecord(Kind kind, UID uid, ClassID classID, PMIID interfaceID);
    // Whether the kind's payload is bytes (a snapshot or a deletion).
    bool HoldsBytes() const;
    // Constructs the empty payload of the record's kind in the union.
    void MakeEmptyPayload();
    // Takes over the other record's payload, which is left empty of its kind.
    void TakePayload(UndoRecord& other);
    void DestroyPayload();

    Kind mKind;
    union Payload {
        Payload() {}
        ~Payload() {}
        UndoBytes mBytes;
        ChildListEdit mChildListEdit;
        const PartEdit* mPartEdit;
    } mPayload;
};

}  // namespace host
