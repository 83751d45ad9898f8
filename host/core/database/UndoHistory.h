#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UndoBytes.h"
#include "host/core/database/UndoRecord.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class IDataBase;

namespace host {

// A step: what one outermost command or command sequence changed in one database. Its records
// are a vector: a step of many thousand records moves them as it grows, which is cheap (a record
// is small and its payload stays where it is), and a closed step holds exactly its records. A
// step moves and is never copied: a copy would duplicate every byte it keeps. Its name is one
// of the few its history keeps (UndoHistory::mStepNames), not a text of its own.
struct UndoStep {
    UndoStep() = default;
    UndoStep(const std::string* name, std::vector<UndoRecord> records)
        : mName(name), mRecords(std::move(records))
    {}
    UndoStep(UndoStep&&) = default;
    UndoStep& operator=(UndoStep&&) = default;
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

    const std::string* mName = nullptr;
    std::vector<UndoRecord> mRecords;
};

// The undo and redo history of one database. While commands run, the database records into
// the open step (an implementation's bytes once per step and per running command or sequence,
// the edits of child lists and of implementations that record edits, creations, deletions); the
// command processor closes the step when the outermost command or sequence ends, or rolls it back
// (wholly, or from a serial number on, for an aborted sequence). Undo applies the latest step
// backwards and turns it into a redo step; redo does the reverse; a new step clears the redo
// steps. Undo and redo are refused while a step is open.
//
// Undo and redo broadcast, once the step is applied, on the subject of the database's owner
// (a document's own boss, on protocol IID_IDOCUMENT) or, for a database without an owner, of its
// root (the session workspace, on protocol IID_IWORKSPACE): message kUndoneMessage or
// kRedoneMessage, changed-by the interface ID of that protocol. Regular observers hear it at
// once, lazy ones at the end of the outermost host call, so that panels following a document
// or the workspace refresh.
class UndoHistory {
public:
    explicit UndoHistory(IDataBase& db) : mDataBase(db) {}

    bool HasOpenStep() const { return mHasOpenStep; }
    // Whether the open step lacks the bytes of this implementation as they were at the start
    // of the innermost running command or sequence (whose first record serial is `mark`), so
    // that each of them can be reverted on its own. A boss that this command or sequence
    // created needs none: reverting it deletes the boss, and undo keeps the bytes the boss had
    // when it was deleted, so its changes since its creation cost the step nothing.
    bool NeedsSnapshot(UID uid, PMIID interfaceID, uint64 mark) const;
    // Appends a record, made with serial number `serial`, to the open step, opening it if
    // needed; answers whether it opened.
    bool Record(UndoRecord record, uint64 serial);
    // Reverts and drops the open step's records whose serial is `fromSerial` or later.
    void RollBack(uint64 fromSerial);
    // Ends the open step; a step with records goes onto the undo list, holding no spare room.
    void Close(const std::string& name);

    [[nodiscard]] ErrorCode Undo();
    [[nodiscard]] ErrorCode Redo();
    int32 GetUndoCount() const { return static_cast<int32>(mUndo.size()); }
    int32 GetRedoCount() const { return static_cast<int32>(mRedo.size()); }
    // Name of an undo step, 0 the latest; empty for an index out of range.
    std::string GetUndoName(int32 index) const;
    std::string GetRedoName(int32 index) const;
    // About how many bytes an undo step's records hold (the records, with any spare room, and
    // the bytes and edits they keep), 0 the latest; 0 for an index out of range.
    std::size_t GetUndoStepBytes(int32 index) const;
    void Clear();
    // The buckets of the tables the open step's records are remembered by (which bosses it
    // snapshotted or created): small after a step closes, whatever the size of that step, since
    // closing a step visits each of them.
    std::size_t GetOpenStepTableBuckets() const;

private:
    // Applies the records backwards, dropping each once applied; answers the records that
    // reverse what it did, in the order that applying them backwards reverses it.
    std::vector<UndoRecord> Apply(std::vector<UndoRecord>&& records);
    UndoRecord ApplyOne(const UndoRecord& record);
    // Notes what a record of the open step tells the next NeedsSnapshot.
    void Remember(const UndoRecord& record, uint64 serial);
    void Broadcast(ClassID message) const;

    IDataBase& mDataBase;
    bool mHasOpenStep = false;
    UndoStep mOpen;
    // The serial number of each record of the open step, in the same order.
    std::vector<uint64> mOpenSerials;
    // The latest snapshot's serial per implementation (UID and interface in one key).
    std::unordered_map<uint64, uint64> mSnapshotted;
    // The serial that created each boss the open step created (by UID).
    std::unordered_map<uint32, uint64> mCreated;
    // Deques: a growing history adds steps without moving the ones it holds, and holds at
    // most one block of spare room.
    std::deque<UndoStep> mUndo;
    std::deque<UndoStep> mRedo;
    // Equal bytes recorded one after another (snapshots of pasted copies) share one block.
    RecentUndoBytes mRecentBytes;
    // The names of the steps, each kept once: a grid placing makes thousands of steps of three
    // names. A set's texts stay where they are, so steps point at them.
    std::unordered_set<std::string> mStepNames;
};

}  // namespace host
