#include "binding/elements/DataFieldElementIndex.h"

#include "binding/elements/ContentFrameData.h"
#include "binding/interfaces/IVLDataFieldElementIndexKeeper.h"
#include "binding/interfaces/IvlFieldMapData.h"
#include "common/VLDocumentHelpers.h"
#include "host/core/database/IDataBase.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ReadInterface.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/xml/IIDXMLElement.h"

#include <algorithm>

namespace VL {

namespace {

// Where the running session keeps its index; null without a session.
InterfacePtr<IVLDataFieldElementIndexKeeper> QueryKeeper()
{
    return InterfacePtr<IVLDataFieldElementIndexKeeper>(
        UtilsBoss::QueryUtils<IVLDataFieldElementIndexKeeper>());
}

void EraseOne(std::vector<uint32>& list, uint32 uid)
{
    const auto found = std::find(list.begin(), list.end(), uid);
    if (found != list.end()) {
        list.erase(found);
    }
}

}  // namespace

const DataFieldElementIndex& DataFieldElementIndex::OfFrontDocument()
{
    const InterfacePtr<IVLDataFieldElementIndexKeeper> keeper = QueryKeeper();
    if (keeper == nullptr) {
        // No session, so no document: an index that stays empty.
        static const DataFieldElementIndex kEmpty;
        return kEmpty;
    }
    DataFieldElementIndex& index = keeper->GetIndex();
    index.Update(GetFrontDocumentRef().GetDataBase());
#ifdef VL_CHECK_INDEX
    // At every look-up, not only after an update: a change the journal never reported shows too.
    index.CheckItself();
#endif
    return index;
}

void DataFieldElementIndex::Forget()
{
    const InterfacePtr<IVLDataFieldElementIndexKeeper> keeper = QueryKeeper();
    if (keeper != nullptr) {
        DataFieldElementIndex& index = keeper->GetIndex();
        const uint64 serial = index.mSerial;
        index = DataFieldElementIndex();
        index.mSerial = serial + 1;
        index.mRecordKeysSerial = index.mSerial;
    }
}

void DataFieldElementIndex::Update(IDataBase* db)
{
    if (db == nullptr) {
        if (mDataBase != nullptr) {
            ReadWhole(nullptr);
        }
        return;
    }
    if (mDataBase != db->GetHandle()) {
        ReadWhole(db);
#ifdef VL_CHECK_INDEX
        CheckAfterNextChange(*db);
#endif
        return;
    }
    host::ChangeJournal& journal = db->GetChangeJournal();
    const uint64 position = journal.GetPosition();
    if (position == mPosition) {
        return;
    }
    std::vector<UID> changed;
    if (!journal.CollectSince(mPosition, changed)) {
        ReadWhole(db);
#ifdef VL_CHECK_INDEX
        CheckAfterNextChange(*db);
#endif
        return;
    }
    mPosition = position;
    journal.Release(position);
    ApplyChanges(*db, changed);
#ifdef VL_CHECK_INDEX
    CheckAfterNextChange(*db);
#endif
}

void DataFieldElementIndex::ReadWhole(IDataBase* db)
{
    mDataBase = db != nullptr ? db->GetHandle() : nullptr;
    mEntries.clear();
    mByRecordKey.clear();
    mKeyChanges.clear();
    mByDataPath.clear();
    mDependents.clear();
    mAllElements.clear();
    mAllElementsStale = true;
    mRoot = 0;
    mReadSerial = ++mSerial;
    mRecordKeysSerial = mSerial;
    ++mWholeReads;
    if (db == nullptr) {
        return;
    }
    host::ChangeJournal& journal = db->GetChangeJournal();
    journal.Follow();
    mPosition = journal.GetPosition();
    journal.Release(mPosition);
    mRoot = GetDocumentRootElement(GetFrontDocumentRef()).GetUID().Get();
    if (mRoot != 0) {
        Attach(*db, mRoot, 0);
    }
}

void DataFieldElementIndex::ApplyChanges(IDataBase& db, const std::vector<UID>& changed)
{
    const uint32 root = GetDocumentRootElement(GetFrontDocumentRef()).GetUID().Get();
    if (root != mRoot) {
        ReadWhole(&db);
        return;
    }
    // Stamps of keys that change below take the next serial; it becomes the generation only
    // when something the index holds did change.
    const uint64 serialBefore = mSerial;
    const uint64 recordKeysSerialBefore = mRecordKeysSerial;
    ++mSerial;
    mChanged = false;
    // Each element is read at most once here: after it was read it holds what it is now.
    std::unordered_set<uint32> reread;
    std::unordered_set<uint32> seen;
    for (const UID& changedUID : changed) {
        const uint32 uid = changedUID.Get();
        if (!seen.insert(uid).second) {
            continue;
        }
        if (mEntries.count(uid) != 0) {
            Reread(db, uid, reread);
        }
        const auto dependents = mDependents.find(uid);
        if (dependents != mDependents.end()) {
            const std::vector<uint32> elements = dependents->second.ToVector();
            for (const uint32 element : elements) {
                if (mEntries.count(element) != 0) {
                    Reread(db, element, reread);
                }
            }
        }
    }
    if (!mChanged) {
        mSerial = serialBefore;
        mRecordKeysSerial = recordKeysSerialBefore;
    }
}

void DataFieldElementIndex::Attach(IDataBase& db, uint32 uid, uint32 parent)
{
    if (mEntries.count(uid) != 0) {
        Detach(uid);  // moved here from elsewhere
    }
    mAllElementsStale = true;
    ElementData data;
    const bool readable = ReadEntry(db, uid, data);
    Entry& stored = mEntries[uid];
    stored.mParent = parent;
    File(uid, std::move(data), stored);
    if (!readable) {
        return;
    }
    // Entries stay where they are while others are added, so `stored` holds.
    for (std::size_t i = 0; i < stored.mChildren.size(); ++i) {
        Attach(db, stored.mChildren[i], uid);
    }
}

void DataFieldElementIndex::Detach(uint32 uid)
{
    const auto found = mEntries.find(uid);
    if (found == mEntries.end()) {
        return;
    }
    mAllElementsStale = true;
    for (const uint32 child : found->second.mChildren) {
        const auto childEntry = mEntries.find(child);
        if (childEntry != mEntries.end() && childEntry->second.mParent == uid) {
            Detach(child);
        }
    }
    Unfile(uid, found->second);
    mEntries.erase(found);
}

bool DataFieldElementIndex::ReadEntry(IDataBase& db, uint32 uid, ElementData& data,
                                      const host::ChildEditsStamp* known)
{
    const XMLReference reference(&db, UID(uid));
    InterfacePtr<IIDXMLElement> element(reference.Instantiate());
    if (!element) {
        return false;
    }
    ++mElementsRead;
    // As DataFieldElement reads them, with the element's data read once for both.
    WideString key;
    WideString path;
    if (!host::ReadInterface<IvlFieldMapData>(element.get(), [&](const IvlFieldMapData& data) {
            key = data.GetRecordKey();
            path = data.GetDataPath();
        })) {
        const DataFieldElement field(reference);
        key = field.GetAttributeValue("record-key");
        path = field.GetAttributeValue("data-path");
    }
    data.mKey = StringUtils::ConvertWideStringToUTF8(key);
    data.mPath = StringUtils::ConvertWideStringToUTF8(path);
    data.mContent = element->GetContentItem().Get();
    data.mFrame = data.mContent != 0 ? GetContentFrame(*element).GetUID().Get() : 0;
    data.mChildStamp = element->GetChildEditsStamp();
    data.mChildren.clear();
    data.mChildEdits.clear();
    // A long list the element logs is followed by its edits: a tagged frame among thousands of
    // the root's children costs that one edit, not a read of them all.
    data.mChildrenByEdits = known != nullptr && known->mHistory != 0 &&
                            element->CollectChildEditsSince(*known, data.mChildEdits);
    if (data.mChildrenByEdits) {
        mChildrenRead += data.mChildEdits.size();
        return true;
    }
    data.mChildEdits.clear();
    const std::vector<UID> children = element->GetChildUIDs();
    mChildrenRead += children.size();
    data.mChildren.reserve(children.size());
    for (const UID& child : children) {
        data.mChildren.push_back(child.Get());
    }
    return true;
}

void DataFieldElementIndex::File(uint32 uid, ElementData&& data, Entry& entry)
{
    entry.mKey = nullptr;
    entry.mPath = nullptr;
    entry.mContent = data.mContent;
    entry.mFrame = data.mFrame;
    if (!data.mChildrenByEdits) {
        entry.mChildren = std::move(data.mChildren);
    }
    // Read by edits, the stamp is that of the copy once the edits are applied to it.
    entry.mChildStamp = data.mChildStamp;
    if (!data.mKey.empty()) {
        const auto filed = mByRecordKey.try_emplace(std::move(data.mKey)).first;
        KeyEntry& key = filed->second;
        key.mElements.push_back(uid);
        key.mStamp = mSerial;
        mRecordKeysSerial = mSerial;
        entry.mKey = &filed->first;
        NoteKeyChange(entry.mKey);
    }
    if (!data.mPath.empty()) {
        const auto filed = mByDataPath.try_emplace(std::move(data.mPath)).first;
        filed->second.Add(uid);
        entry.mPath = &filed->first;
    }
    if (entry.mContent != 0) {
        AddDependent(entry.mContent, uid);
    }
    if (entry.mFrame != 0 && entry.mFrame != entry.mContent) {
        AddDependent(entry.mFrame, uid);
    }
}

void DataFieldElementIndex::NoteKeyChange(const std::string* key)
{
    if (!mKeyChanges.empty() && mKeyChanges.back().first == mSerial &&
        mKeyChanges.back().second == key) {
        return;
    }
    if (!mKeyChanges.empty() && mKeyChanges.back().first > mSerial) {
        // Serials only grow within one read of a document; anything else starts the log anew
        // from the keys' own stamps.
        mKeyChanges.clear();
    }
    mKeyChanges.emplace_back(mSerial, key);
    if (mKeyChanges.size() <= 2 * mByRecordKey.size() + 1024) {
        return;
    }
    // Keep each key's last change only: the log stays within a few times the keys' count.
    mKeyChanges.clear();
    mKeyChanges.reserve(mByRecordKey.size());
    for (const auto& [name, entry] : mByRecordKey) {
        mKeyChanges.emplace_back(entry.mStamp, &name);
    }
    std::sort(mKeyChanges.begin(), mKeyChanges.end(),
              [](const std::pair<uint64, const std::string*>& a,
                 const std::pair<uint64, const std::string*>& b) {
                  return a.first < b.first || (a.first == b.first && *a.second < *b.second);
              });
}

void DataFieldElementIndex::Unfile(uint32 uid, const Entry& entry)
{
    if (entry.mKey != nullptr) {
        // The key's entry stays, empty, so that its stamp tells the change.
        KeyEntry& key = mByRecordKey[*entry.mKey];
        EraseOne(key.mElements, uid);
        key.mStamp = mSerial;
        mRecordKeysSerial = mSerial;
        NoteKeyChange(entry.mKey);
    }
    if (entry.mPath != nullptr) {
        // Only the elements the path's entry lists point at its text: once it lists none, it
        // goes.
        const auto path = mByDataPath.find(*entry.mPath);
        if (path != mByDataPath.end()) {
            path->second.Remove(uid);
            if (path->second.empty()) {
                mByDataPath.erase(path);
            }
        }
    }
    if (entry.mContent != 0) {
        RemoveDependent(entry.mContent, uid);
    }
    if (entry.mFrame != 0 && entry.mFrame != entry.mContent) {
        RemoveDependent(entry.mFrame, uid);
    }
}

void DataFieldElementIndex::AddDependent(uint32 item, uint32 uid)
{
    mDependents[item].Add(uid);
}

void DataFieldElementIndex::RemoveDependent(uint32 item, uint32 uid)
{
    const auto found = mDependents.find(item);
    if (found != mDependents.end()) {
        found->second.Remove(uid);
        if (found->second.empty()) {
            mDependents.erase(found);
        }
    }
}

void DataFieldElementIndex::Reread(IDataBase& db, uint32 uid, std::unordered_set<uint32>& reread)
{
    if (!reread.insert(uid).second) {
        return;
    }
    Entry& stored = mEntries[uid];
    ElementData fresh;
    const bool readable = ReadEntry(db, uid, fresh, &stored.mChildStamp);
    if (stored.SameAs(fresh)) {
        // Touched but as it was: no answer changes. The list is the one of the stamp read.
        stored.mChildStamp = fresh.mChildStamp;
        return;
    }
    mChanged = true;
    Unfile(uid, stored);
    if (fresh.mChildrenByEdits) {
        const std::vector<host::ChildListEdit> edits = std::move(fresh.mChildEdits);
        File(uid, std::move(fresh), stored);
        if (ApplyChildEdits(db, uid, edits)) {
            return;
        }
        // Edits that do not fit the copy (they never should): the list is read whole.
        ElementData whole;
        ReadEntry(db, uid, whole);
        Entry& entry = mEntries[uid];
        std::vector<uint32> before = std::move(entry.mChildren);
        entry.mChildren = std::move(whole.mChildren);
        entry.mChildStamp = whole.mChildStamp;  // the stamp of the list read whole
        ApplyChildren(db, uid, before);
        return;
    }
    std::vector<uint32> before = std::move(stored.mChildren);
    File(uid, std::move(fresh), stored);
    if (!readable) {
        // Listed by its parent but gone: it stays, without children, as a walk finds it.
        for (const uint32 child : before) {
            const auto childEntry = mEntries.find(child);
            if (childEntry != mEntries.end() && childEntry->second.mParent == uid) {
                Detach(child);
            }
        }
        return;
    }
    ApplyChildren(db, uid, before);
}

bool DataFieldElementIndex::ApplyChildEdits(IDataBase& db, uint32 uid,
                                            const std::vector<host::ChildListEdit>& edits)
{
    if (edits.empty()) {
        return true;
    }
    // The element's entry stays where it is while its children are attached and detached.
    std::vector<uint32>& children = mEntries[uid].mChildren;
    // Each child the edits touch, in the order first touched, with whether it is listed before
    // the edits and after them: the logged lists hold no child twice, so the kind of the first
    // edit of a child tells whether it was listed before, that of its last whether it is now.
    struct Touched {
        uint32 mChild;
        bool mListedBefore;
        bool mListedAfter;
    };
    std::vector<Touched> touched;
    std::unordered_map<uint32, std::size_t> touchedAt;
    std::size_t applied = 0;
    for (; applied < edits.size(); ++applied) {
        const host::ChildListEdit& edit = edits[applied];
        const uint32 child = edit.mChild.Get();
        const bool insert = edit.mKind == host::ChildListEdit::Kind::kInsert;
        const bool remove = edit.mKind == host::ChildListEdit::Kind::kRemove;
        const auto place = static_cast<std::size_t>(edit.mIndex);
        const bool fits =
            edit.mIndex >= 0 && ((insert && place <= children.size()) ||
                                 (remove && place < children.size() && children[place] == child));
        if (!fits) {
            break;
        }
        const auto at = children.begin() + static_cast<std::ptrdiff_t>(place);
        if (insert) {
            children.insert(at, child);
        } else {
            children.erase(at);
        }
        const auto [found, first] = touchedAt.try_emplace(child, touched.size());
        if (first) {
            touched.push_back({child, remove, insert});
        } else {
            touched[found->second].mListedAfter = insert;
        }
    }
    if (applied < edits.size()) {
        // Undone in reverse, the copy is the one read before.
        while (applied > 0) {
            const host::ChildListEdit& edit = edits[--applied];
            const auto at = children.begin() + static_cast<std::ptrdiff_t>(edit.mIndex);
            if (edit.mKind == host::ChildListEdit::Kind::kInsert) {
                children.erase(at);
            } else {
                children.insert(at, edit.mChild.Get());
            }
        }
        return false;
    }
    mAllElementsStale = true;
    // As ApplyChildren does with the changed middle of a list read whole: children taken out are
    // detached, children listed before and after (moved within the list) keep their subtrees,
    // and the others listed now are attached.
    std::unordered_set<uint32> stayed;
    for (const Touched& child : touched) {
        if (!child.mListedBefore) {
            continue;
        }
        const auto entry = mEntries.find(child.mChild);
        if (entry == mEntries.end() || entry->second.mParent != uid) {
            continue;
        }
        if (child.mListedAfter) {
            stayed.insert(child.mChild);
        } else {
            Detach(child.mChild);
        }
    }
    for (const Touched& child : touched) {
        if (child.mListedAfter && stayed.count(child.mChild) == 0) {
            Attach(db, child.mChild, uid);
        }
    }
    return true;
}

void DataFieldElementIndex::ApplyChildren(IDataBase& db, uint32 uid,
                                          const std::vector<uint32>& before)
{
    // The element's entry stays where it is while its children are attached and detached.
    const std::vector<uint32>& after = mEntries[uid].mChildren;
    if (after == before) {
        return;
    }
    mAllElementsStale = true;
    // An edit of a child list is a run of removals and insertions between an unchanged head
    // and tail: only the middle is looked at.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const std::unordered_set<uint32> kept(after.begin() + static_cast<std::ptrdiff_t>(head),
                                          after.end() - static_cast<std::ptrdiff_t>(tail));
    std::unordered_set<uint32> stayed;
    for (std::size_t i = head; i + tail < before.size(); ++i) {
        const uint32 child = before[i];
        const auto entry = mEntries.find(child);
        if (entry == mEntries.end() || entry->second.mParent != uid) {
            continue;
        }
        if (kept.count(child) != 0) {
            stayed.insert(child);  // moved within the list: its subtree is as it was
        } else {
            Detach(child);
        }
    }
    for (std::size_t i = head; i + tail < after.size(); ++i) {
        const uint32 child = after[i];
        if (stayed.count(child) == 0) {
            Attach(db, child, uid);
        }
    }
}

}  // namespace VL
