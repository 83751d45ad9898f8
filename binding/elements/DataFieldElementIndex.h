#pragma once

#include "binding/elements/ElementUIDList.h"
#include "binding/interfaces/DataFieldElement.h"
#include "host/core/base/DataBaseHandle.h"
#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/document/xml/ChildEditLog.h"
#include "host/document/xml/XMLReference.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class IDataBase;

namespace VL {

// The front document's data-field elements by record key and by data path, kept from one query
// to the next and brought up to date by the changes the document's database reports in its
// change journal (host::ChangeJournal): every look-up first applies the UIDs changed since the
// last one, reading again only the elements they touch (an element added, removed, moved or
// retagged, a field map set on it or on the frame it reads through to, and what undo and redo
// apply to them); of a long child list that changed (the root's, with an element per placed
// record) it reads only the edits made since it last read the list, which the element logs
// (IIDXMLElement::CollectChildEditsSince), and the whole list only when the element cannot tell
// them. The whole document is read again only for another front document, a root
// element that changed, or a journal that no longer reaches back far enough. An answer
// therefore always equals a fresh walk of the document, and a look-up costs the elements it
// answers and the changes made since, not the document's size. Each session keeps its own index
// (IVLDataFieldElementIndexKeeper on the utils boss).
//
// Built with VL_CHECK_INDEX (the sanitizer build of the tests), the index checks itself: at every
// look-up, once brought up to date, it compares each answer with a fresh walk of the document,
// and its generation and record-key stamps with the answers it checked before, and aborts naming
// the first difference.
// It then also brings itself up to date at the end of every host call that changed the document
// it follows, so that every edit any test makes is checked.
class DataFieldElementIndex {
public:
    DataFieldElementIndex() = default;
    // The entries point at the texts the look-up tables keep: the index moves whole, never
    // copied.
    DataFieldElementIndex(const DataFieldElementIndex&) = delete;
    DataFieldElementIndex& operator=(const DataFieldElementIndex&) = delete;
    DataFieldElementIndex(DataFieldElementIndex&&) = default;
    DataFieldElementIndex& operator=(DataFieldElementIndex&&) = default;

    // The session's index of the front document, brought up to date; an empty index without
    // one. The reference stays valid until the next call.
    static const DataFieldElementIndex& OfFrontDocument();
    // Drops what the session's index holds (a document going away); the next call reads
    // afresh.
    static void Forget();

    // The elements whose record key, or data path, is the text, in document order.
    std::vector<DataFieldElement> FindByRecordKey(const WideString& key) const;
    std::vector<DataFieldElement> FindByDataPath(const WideString& path) const;
    // The same for a key in UTF-8 (a record's name), without converting it.
    std::vector<DataFieldElement> FindByRecordKey(const std::string& key) const;
    // The same for a data path in UTF-8 (a path's text), without converting it.
    std::vector<DataFieldElement> FindByDataPath(const std::string& path) const;
    // The elements whose record key is the key (UTF-8), in document order, each with its data
    // path (UTF-8) as the index holds it: a record's elements and what each is bound to, in one
    // look-up.
    std::vector<std::pair<DataFieldElement, std::string>>
    FindWithDataPathsByRecordKey(const std::string& key) const;
    bool HasRecordKey(const WideString& key) const;
    // The same for a key in UTF-8 (a record's name), without converting it.
    bool HasRecordKey(const std::string& key) const;
    // Every element of the document's structure, bound or not, in document order (made from
    // the index's own copy of the structure, again only after the structure changed).
    const std::vector<XMLReference>& GetAllElements() const;
    // A number that changes whenever anything the index holds changes, and only then (changes of
    // the document that alter no element's key, path or place leave it): who keeps something
    // made from the elements compares it to learn whether that is still current.
    uint64 GetGeneration() const { return mSerial; }
    // A number that changes whenever an element with a record key joins, leaves or changes, and
    // only then: who keeps something made from records' elements alone (the record list's
    // rows) compares it, so that an element of no record (a frame tagged) changes nothing.
    uint64 GetRecordKeysGeneration() const { return mRecordKeysSerial; }
    // A number that changes whenever an element with the record key (UTF-8) joins, leaves or
    // changes: who keeps something made from one record's elements compares it.
    uint64 GetRecordKeyStamp(const std::string& key) const;
    // The record keys (UTF-8) whose elements joined, left or changed after the generation was
    // current, in no particular order; since a whole read (GetWholeReads), only the keys read.
    std::vector<std::string> FindRecordKeysChangedSince(uint64 generation) const;

    // What the index has read: the elements whose record key and data path it read, and the
    // times it read the whole document (tests count them).
    uint64 GetElementsRead() const { return mElementsRead; }
    uint64 GetWholeReads() const { return mWholeReads; }
    // The serial of the index's last whole read: a generation older than it asks
    // FindRecordKeysChangedSince more than it can tell (a key gone with the read is not named).
    uint64 GetWholeReadSerial() const { return mReadSerial; }
    // The children it stepped over to learn elements' places among their parents' children
    // when it put answers in document order (tests count them).
    uint64 GetChildrenStepped() const { return mChildrenStepped; }
    // The children it read from the elements' child lists: whole lists read, and the edits of
    // long lists read instead (tests count them).
    uint64 GetChildrenRead() const { return mChildrenRead; }
    // The look-ups answered by record key or data path (tests count them).
    uint64 GetLookUps() const { return mLookUps; }

    // Compares every answer of the index, as it stands, with a fresh walk of the front
    // document: the elements in order, and for every record key and data path either holds, the
    // elements found. Empty when they agree, else the first difference, naming the element or
    // the key or path.
    std::string FindDifferenceFromWalk() const;

private:
    // One element's own data and child list, as read from the document.
    struct ElementData {
        std::string mKey;
        std::string mPath;
        // The content item and the frame the element's field map reads through to.
        uint32 mContent = 0;
        uint32 mFrame = 0;
        std::vector<uint32> mChildren;
        // Where the child list stood in its edits when read.
        host::ChildEditsStamp mChildStamp;
        // When the element's log told the child list's edits since the entry's stamp instead of
        // the list being read whole: the edits, in order (mChildren then stays empty).
        bool mChildrenByEdits = false;
        std::vector<host::ChildListEdit> mChildEdits;
    };
    // One element of the structure as the index last read it. Its record key and data path
    // are the texts the look-up tables keep them under (null for none), not copies of their
    // own: a placed record's elements are thousands, each with a path longer than a short text.
    // A key's entry stays until the next whole read (empty when its last element leaves; the
    // log of key changes points at it too), a path's as long as it lists an element.
    struct Entry {
        const std::string* mKey = nullptr;
        const std::string* mPath = nullptr;
        uint32 mParent = 0;
        uint32 mContent = 0;
        uint32 mFrame = 0;
        std::vector<uint32> mChildren;
        // Where the child list stood in its edits when mChildren was read or last brought up to
        // date.
        host::ChildEditsStamp mChildStamp;

        // Whether the element's own data and child list are those read (the parent aside).
        bool SameAs(const ElementData& data) const
        {
            const bool sameChildren =
                data.mChildrenByEdits ? data.mChildEdits.empty() : mChildren == data.mChildren;
            return TextOf(mKey) == data.mKey && TextOf(mPath) == data.mPath &&
                   mContent == data.mContent && mFrame == data.mFrame && sameChildren;
        }
    };
    static const std::string& TextOf(const std::string* text)
    {
        static const std::string kNone;
        return text != nullptr ? *text : kNone;
    }
    struct KeyEntry {
        std::vector<uint32> mElements;
        uint64 mStamp = 0;
    };

    void Update(IDataBase* db);
    void ReadWhole(IDataBase* db);
    void ApplyChanges(IDataBase& db, const std::vector<UID>& changed);
    // Reads the element and its subtree as a child of `parent`.
    void Attach(IDataBase& db, uint32 uid, uint32 parent);
    // Drops the element and its subtree.
    void Detach(uint32 uid);
    // Reads the element's own data and child list into `data`; false when the element
    // cannot be instantiated. Given the stamp of a copy of the child list, reads only the
    // list's edits since, when the element can tell them.
    bool ReadEntry(IDataBase& db, uint32 uid, ElementData& data,
                   const host::ChildEditsStamp* known = nullptr);
    // Files the element under what was read of it, and makes `entry` hold it (its texts
    // those of the tables, its children those read, or its own ones when only the edits were
    // read).
    void File(uint32 uid, ElementData&& data, Entry& entry);
    void Unfile(uint32 uid, const Entry& entry);
    void AddDependent(uint32 item, uint32 uid);
    void RemoveDependent(uint32 item, uint32 uid);
    // Re-reads the element's data after a change of it or of what it reads through to.
    void Reread(IDataBase& db, uint32 uid, std::unordered_set<uint32>& reread);
    void ApplyChildren(IDataBase& db, uint32 uid, const std::vector<uint32>& before);
    // Applies the child list's edits to the element's copy of it, then detaches the children
    // they took out and attaches those they put in. False, with the copy as it was and nothing
    // attached or detached, when an edit does not fit the copy.
    bool ApplyChildEdits(IDataBase& db, uint32 uid, const std::vector<host::ChildListEdit>& edits);
    std::vector<DataFieldElement> InDocumentOrder(const std::vector<uint32>& uids) const;
    std::vector<std::size_t> PathOf(uint32 uid) const;
    // The place of the child among its parent's children: a search among a few, the host's
    // look-up in the parent's own child list among many.
    std::size_t PlaceAmongChildren(uint32 parent, const std::vector<uint32>& children,
                                   uint32 child) const;

    // What a walk of the front document finds (DataFieldElementIndexCheck.cpp).
    struct WalkAnswers;
    // The answers checked last, with the generation and stamps the index gave then.
    struct CheckedAnswers;
    static void WalkFrontDocument(WalkAnswers& walk);
    std::string CompareWithWalk(const WalkAnswers& walk) const;
    // Checks the index against a fresh walk and against the answers checked last; aborts with
    // the difference when one is found (checking builds, at every look-up).
    void CheckItself();
    // Has the next change of the followed database bring the index up to date and check it
    // when the host call ends (checking builds only).
    void CheckAfterNextChange(IDataBase& db);

    host::DataBaseHandlePtr mDataBase;
    uint64 mPosition = 0;
    uint32 mRoot = 0;
    std::unordered_map<uint32, Entry> mEntries;
    std::unordered_map<std::string, KeyEntry> mByRecordKey;
    // Each change of a record key's elements, (serial, key), in the order of the serials: the
    // keys changed since a generation are found from its place, not by a look at every key.
    // Kept within a few times the keys' count by dropping entries a later one of the key
    // repeats.
    // The keys are those of mByRecordKey, whose entries stay as long as the log.
    std::vector<std::pair<uint64, const std::string*>> mKeyChanges;
    void NoteKeyChange(const std::string* key);
    std::unordered_map<std::string, ElementUIDList> mByDataPath;
    // The elements that read through to a content item or frame, by that item's UID.
    std::unordered_map<uint32, ElementUIDList> mDependents;
    mutable std::vector<XMLReference> mAllElements;
    mutable bool mAllElementsStale = true;
    mutable uint64 mChildrenStepped = 0;
    mutable uint64 mLookUps = 0;
    uint64 mSerial = 0;
    // The serial at which a record key's elements last changed (GetRecordKeysGeneration).
    uint64 mRecordKeysSerial = 0;
    // Set by Reread when an element's data or child list differs from what the index held.
    bool mChanged = false;
    uint64 mReadSerial = 0;
    uint64 mElementsRead = 0;
    uint64 mChildrenRead = 0;
    uint64 mWholeReads = 0;
    std::shared_ptr<const CheckedAnswers> mChecked;
};

}  // namespace VL
