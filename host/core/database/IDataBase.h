#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/TypedID.h"
#include "host/core/base/UID.h"
#include "host/core/database/BossTable.h"
#include "host/core/database/ChangeJournal.h"
#include "host/core/database/DirtyCounts.h"
#include "host/core/database/UndoHistory.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class IDFile;
class IPMStream;

namespace host {
class ObjectModel;
}

// A database of persistent bosses: one per document and one for the session workspace. It
// hands out UIDs (from 1 up, never reused; CreateObject fails once all are used), holds its
// bosses by UID (memory follows the bosses, not the highest UID) with one reference to each until
// the boss is deleted or the database goes, keeps the undo history and the dirty state, and
// reads and writes all its bosses as one stream. References to it (UIDRef, UIDList, bosses)
// go through a checked handle, so they answer null once it has gone. Creations, deletions and
// PreDirty calls made while a command runs are recorded in the open undo step.
class IDataBase {
public:
    // `making`: whether the bosses make their implementations at once or on first use (see
    // host::Boss); a document's database makes them on first use.
    IDataBase(host::ObjectModel& model, std::string name,
              host::Boss::Making making = host::Boss::Making::kAllAtOnce);
    ~IDataBase();
    IDataBase(const IDataBase&) = delete;
    IDataBase& operator=(const IDataBase&) = delete;

    // A name for messages and tests ("workspace", a document's name).
    const std::string& GetName() const { return mName; }

    // A new boss under a new UID, as `interfaceID` (one reference added for the caller), or
    // null when the class is unknown or lacks the interface (the boss is then not created).
    IPMUnknown* CreateObject(ClassID classID, PMIID interfaceID = IID_IPMUNKNOWN);
    // The boss of a UID as `interfaceID`, one reference added; null when there is none.
    IPMUnknown* Instantiate(UID uid, PMIID interfaceID) const;
    bool IsValidUID(UID uid) const { return FindBoss(uid) != nullptr; }
    // The class of a UID, or kInvalidClass.
    ClassID GetClass(UID uid) const;
    // Deletes the boss of a UID (undoably while a command runs); kFailure for an unknown UID.
    [[nodiscard]] ErrorCode DeleteUID(UID uid);
    // Every live UID, ascending.
    std::vector<UID> GetUIDs() const;
    std::size_t GetObjectCount() const { return mObjects.Size(); }

    // The root object (set by whoever builds the database).
    UID GetRootUID() const { return mRootUID; }
    void SetRootUID(UID uid) { mRootUID = uid; }
    // The boss whose ISubject hears about commands on this database's items (a document's
    // own boss); kInvalidUID for a database without one, such as the session workspace's.
    UID GetOwnerUID() const { return mOwnerUID; }
    void SetOwnerUID(UID uid) { mOwnerUID = uid; }
    // The file the database was last read from or written to (a document's file); null when
    // it has none, as for a document never saved.
    const IDFile* GetSysFile() const { return mSysFile.get(); }
    void SetSysFile(const IDFile& file);

    // Dirty state: set by PreDirty, creations, deletions, undo and redo; cleared by a save.
    bool IsModified() const { return mModified; }
    void SetModified(bool modified) { mModified = modified; }
    // The number of PreDirty calls on this database, and on one UID.
    int32 GetDirtyCount() const { return mDirtyCount; }
    int32 GetDirtyCount(UID uid) const;
    // The number of PreDirty calls made while no command or sequence ran: changes that no undo
    // can revert (the test face reads it to catch code that changes data outside commands).
    int32 GetDirtyCountOutsideCommands() const { return mDirtyCountOutsideCommands; }
    // Sets every dirty count to 0, as for a database just read from its file (a new document
    // once the host has set it up; a fixture once it is built).
    void ResetDirtyCounts();
    // The number of changes made to the bosses of a class: their PreDirty calls, creations and
    // deletions, and the records of theirs that undo, redo or a rollback applied. Never reset
    // (a save keeps it): an observer compares it with what it read before to learn cheaply
    // whether anything of that class changed since (a document's XML elements, for one).
    uint64 GetClassChangeCount(ClassID classID) const;
    // The UIDs of the bosses changed, counted as above, for a follower that applies each
    // change instead of reading the database again (see host::ChangeJournal).
    host::ChangeJournal& GetChangeJournal() { return mChanges; }
    const host::ChangeJournal& GetChangeJournal() const { return mChanges; }

    host::UndoHistory& GetUndoHistory() { return mUndo; }
    const host::UndoHistory& GetUndoHistory() const { return mUndo; }

    // The whole database: next UID, root and owner UIDs, then each boss (UID, class, and its
    // persistent data as one length-prefixed block).
    void Write(IPMStream& stream) const;
    // Reads what Write wrote into this database, which must be empty. A boss of a class the
    // host does not know is skipped. On failure `error` says why and the database stays empty.
    [[nodiscard]] ErrorCode Read(IPMStream& stream, std::string& error);

    const host::DataBaseHandlePtr& GetHandle() const { return mHandle; }
    host::ObjectModel& GetObjectModel() const { return mModel; }

    // Host internals: PreDirty of an implementation of one of this database's bosses, the same
    // for one edit of a child list, given the edit that reverts it (host::PreDirtyChildList),
    // and the raw operations undo uses (they record nothing).
    void PreDirty(const host::Boss& boss, const host::Boss::Part& part);
    void PreDirtyChildList(const host::Boss& boss, const host::Boss::Part& part,
                           const host::ChildListEdit& edit);
    // The same for one change of an implementation that records its changes as edits, given
    // the edit that reverts it (host::PreDirtyPartEdit).
    void PreDirtyPartEdit(const host::Boss& boss, const host::Boss::Part& part,
                          std::unique_ptr<const host::PartEdit> revert);
    host::Boss* FindBoss(UID uid) const;
    // Counts a change of the boss of `uid` of the class (GetClassChangeCount) and notes it in
    // the change journal: undo applied one of its records.
    void CountClassChange(ClassID classID, UID uid);
    host::Boss* RestoreBoss(UID uid, ClassID classID);
    void RemoveBoss(UID uid);

    // For the tests of a database's end out of memory: the next database that goes finds no
    // memory for the list of its UIDs (std::bad_alloc where the list is made).
    static void FailTheNextRemovalListForTests();

private:
    // Counts a PreDirty call and marks the database dirty; answers whether the open step lacks
    // the implementation's state as it was when the innermost running command began.
    bool CountDirtyAndCheckUndo(const host::Boss& boss, const host::Boss::Part& part);
    host::Boss* AddBoss(UID uid, ClassID classID);
    void RecordChange(host::UndoRecord record);
    void RemoveAll();
    void RemoveAllWithoutAllocating();

    host::ObjectModel& mModel;
    std::string mName;
    host::DataBaseHandlePtr mHandle;
    host::Boss::Making mMaking;
    host::BossTable mObjects;
    uint32 mNextUID = 1;
    UID mRootUID;
    UID mOwnerUID;
    std::unique_ptr<IDFile> mSysFile;
    bool mModified = false;
    int32 mDirtyCount = 0;
    int32 mDirtyCountOutsideCommands = 0;
    host::DirtyCounts mDirtyCountByUID;
    std::unordered_map<uint32, uint64> mChangeCountByClass;
    host::ChangeJournal mChanges;
    host::UndoHistory mUndo;
};
