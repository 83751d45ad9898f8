#pragma once

#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/database/UIDList.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace TF {
class Record;
}

// What "Mark unlisted" needs of the front document, kept from one marking to the next: the page
// items of its data fields by record key, and which of them do not print. After the document's
// data fields changed (the element index's generation) only the records whose elements changed
// have their items read again (the index tells which); the whole document is read for another
// document or after the index read the whole document again. The marks are read once, then
// kept: after the document changed, only the marks of the items its change journal names (or
// the page item holding what it names, for the items inside a group) and of the items of the
// records whose data fields changed are read again, so that an edit costs what it changed and a
// marking that changes nothing costs the records listed, not the document. The journal keeps
// those UIDs for this follower (a hold) until its next marking.
class UnlistedItemMarks {
public:
    UnlistedItemMarks() = default;
    UnlistedItemMarks(const UnlistedItemMarks&) = delete;
    UnlistedItemMarks& operator=(const UnlistedItemMarks&) = delete;
    ~UnlistedItemMarks();

    // Gives the items of records that are not listed the non-printing attribute when `mark` is
    // set, takes it from every other item, and writes only the items whose mark changes (none
    // when none does), at most one command for each value. False when a command failed (the
    // marking stops there).
    // The listed records are asked for (`readListed`) only when `listedStamp` is 0 or differs
    // from the last marking's, or the items changed since: a toggle of a list that stayed costs
    // the items whose mark changes, not the records.
    bool Apply(bool mark, uint64 listedStamp,
               const std::function<std::vector<TF::Record*>()>& readListed);

    // How many items every UnlistedItemMarks of the process read the mark of, for tests and
    // benchmarks.
    static std::size_t CountItemsRead();
    // How many data-field elements every UnlistedItemMarks of the process read for their items,
    // for tests and benchmarks.
    static std::size_t CountElementsRead();
    // How many times every UnlistedItemMarks of the process asked for the listed records.
    static std::size_t CountListedReads();

private:
    // Brings the items up to date with the front document's data fields.
    void UpdateItems(IDataBase* db);
    void ReadItems(IDataBase* db, uint64 generation, uint64 wholeReads);
    // Reads again the items of one record's data fields.
    void ReadRecordItems(const std::string& key);
    // mItems made again from mUnkeyedItems and mItemsByKey.
    void ListItems(IDataBase& db);
    void ReadMarks(IDataBase* db);
    // Reads again the marks of what changed since the marks were read: the items the change
    // journal names and those of changed records; the whole document when the journal no
    // longer holds the changes.
    void ReadChangedMarks(IDataBase* db);
    // The item among ours that is `uid` or holds it (a group holding a page item); invalid when
    // none does.
    UID FindItemHolding(IDataBase& db, UID uid) const;
    // One more (or one less) of the lists holds `item`; an item no list holds any more is
    // forgotten, its mark with it.
    void AddUse(UID item);
    void DropUse(UID item);
    // The marks are known up to the journal's present position, which the journal keeps for
    // this follower from now on.
    void HoldJournal(IDataBase& db);
    void LetGoOfJournal();

    host::DataBaseHandlePtr mDataBase;
    uint64 mGeneration = 0;
    // The element index's whole reads when the items were read.
    uint64 mWholeReads = 0;
    bool mItemsRead = false;
    // The document's change journal position when mNonprinting was last right.
    uint64 mMarksPosition = 0;
    bool mMarksRead = false;
    // Every data field's page item (those of elements without a record key first, then each
    // record's), and each record's.
    UIDList mItems;
    std::unordered_map<std::string, std::vector<UID>> mItemsByKey;
    // The items of elements without a record key (the elements of the stories that hold data
    // fields), which the index does not file by key: read with the whole document only.
    std::vector<UID> mUnkeyedItems;
    // How many of the lists (each record's, the items without a record key) hold each item.
    std::unordered_map<UID, uint32> mItemUses;
    // The items of records whose data fields changed since the marks were read: their marks are
    // read again.
    std::vector<UID> mMarksToRead;
    // The database whose journal holds the changes since mMarksPosition for this follower.
    host::DataBaseHandlePtr mHeldDataBase;
    // The items that do not print.
    std::unordered_set<UID> mNonprinting;
    // Changes whenever mItems is made again.
    uint64 mItemsVersion = 0;
    // The items that do not print with the mark on: those of no listed record, for the list
    // of the stamp and the items of the version.
    std::unordered_set<UID> mUnlisted;
    uint64 mUnlistedListedStamp = 0;
    uint64 mUnlistedItemsVersion = 0;
    bool mUnlistedKnown = false;
};
