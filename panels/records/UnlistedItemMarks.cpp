/*
 * Keeps the nonprinting attribute of the front document's data-field page items in line with the
 * record list. With marking on, items of unlisted records are made nonprinting; all other items
 * lose the mark. Apply first calls UpdateItems, which reads every element again or only the record
 * keys the element index reports as changed. It then reads the items' marks, in full or through
 * the database's change journal since a held position. Last, it runs attribute commands only for
 * items whose mark is wrong. Per-item use counts, generation and version numbers and a cached
 * unlisted set let repeat calls skip work when nothing changed.
 */
#include "panels/records/UnlistedItemMarks.h"

#include "binding/elements/DataFieldElementIndex.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/groups/vlDataFieldsRcSet.h"
#include "binding/interfaces/DataFieldElement.h"
#include "common/VLDocumentHelpers.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/ChangeJournal.h"
#include "host/core/database/IDataBase.h"
#include "host/core/database/UIDRef.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/StringUtils.h"
#include "host/document/graphics/GraphicAttributeValue.h"
#include "host/document/graphics/IGraphicAttributeUtils.h"
#include "host/document/graphics/IGraphicAttributes.h"
#include "host/document/layout/IHierarchy.h"
#include "host/document/layout/LayoutQueries.h"

#include <algorithm>
#include <set>

namespace {

// Process-wide counts of work done, only ever increased here and read through the Count methods.
std::size_t gItemsRead = 0;
std::size_t gElementsRead = 0;
std::size_t gListedReads = 0;

// Whether the page item (for a group: each page item in it, at any depth, as the attribute
// command reaches them) does not print; an item without the attribute prints.
bool IsNonprinting(IHierarchy* item)
{
    if (item == nullptr) {
        return false;
    }
    // A group does not print only when it has at least one page-item child and every such child
    // does not print; a group without page-item children prints.
    if (host::IsKindOf(item, kGroupItemBoss)) {
        bool any = false;
        for (int32 i = 0; i < item->GetChildCount(); ++i) {
            InterfacePtr<IHierarchy> child(item->QueryChild(i));
            if (child && host::IsPageItem(child)) {
                if (!IsNonprinting(child)) {
                    return false;
                }
                any = true;
            }
        }
        return any;
    }
    InterfacePtr<IGraphicAttributes> attributes(item, UseDefaultIID());
    GraphicAttributeValue value;
    return attributes && attributes->GetAttribute(kNonprintingAttrBoss, value) && value.mBoolean;
}

ErrorCode SetNonprinting(IGraphicAttributeUtils& attributes, bool16 value, const UIDList& items)
{
    // An empty list makes no command and counts as done.
    if (items.IsEmpty()) {
        return kSuccess;
    }
    InterfacePtr<ICommand> command(
        attributes.CreateNonprintingCommand(value, &items, kTrue, kTrue));
    // A command that could not be made counts as a failure.
    return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

}  // namespace

UnlistedItemMarks::~UnlistedItemMarks()
{
    // Releases the journal hold so the journal keeps no pointer to a freed object.
    LetGoOfJournal();
}

std::size_t UnlistedItemMarks::CountItemsRead()
{
    return gItemsRead;
}

std::size_t UnlistedItemMarks::CountElementsRead()
{
    return gElementsRead;
}

std::size_t UnlistedItemMarks::CountListedReads()
{
    return gListedReads;
}

void UnlistedItemMarks::UpdateItems(IDataBase* db)
{
    const VL::DataFieldElementIndex& index = VL::DataFieldElementIndex::OfFrontDocument();
    const uint64 generation = index.GetGeneration();
    const uint64 wholeReads = index.GetWholeReads();
    // Same document only while a stored handle still resolves to this very database.
    const bool sameDocument = mDataBase && db != nullptr && mDataBase->Get() == db;
    // Nothing in the index changed since the last read: items stay as they are.
    if (mItemsRead && sameDocument && generation == mGeneration) {
        return;
    }
    // A first read, another document, or a whole read by the index since ours leaves per-key
    // changes unusable, so everything is read again.
    if (!mItemsRead || !sameDocument || wholeReads != mWholeReads) {
        ReadItems(db, generation, wholeReads);
        return;
    }
    // Elements without a record key are not filed by key in the index: a change of theirs
    // alone has the whole document read again.
    const std::vector<std::string> changed = index.FindRecordKeysChangedSince(mGeneration);
    // The generation moved but no key changed, so only unkeyed elements changed.
    if (changed.empty()) {
        ReadItems(db, generation, wholeReads);
        return;
    }
    for (const std::string& key : changed) {
        ReadRecordItems(key);
    }
    // Changed keys only queue their items in mMarksToRead; mMarksRead stays as it was.
    ListItems(*db);
    mGeneration = generation;
}

void UnlistedItemMarks::ReadRecordItems(const std::string& key)
{
    vlDataFieldsRcSet byRecord;
    for (const VL::DataFieldElement& element :
         VL::DataFieldElementIndex::OfFrontDocument().FindByRecordKey(key)) {
        ++gElementsRead;
        byRecord.Add(element);
    }
    const vlDataFieldsRC* group = byRecord.Find(key);
    UIDList items;
    if (group != nullptr) {
        group->GetItemUIDs(items);
    }
    // The record's items before and after: the marks of both are read again.
    const auto before = mItemsByKey.find(key);
    if (before != mItemsByKey.end()) {
        for (UID item : before->second) {
            // Dropping old uses before adding new ones keeps shared counts right. Example: an item
            // used once, by this key alone, goes to 0 (its entry and mark vanish), then back to 1,
            // and is queued so its mark is read again.
            DropUse(item);
            mMarksToRead.push_back(item);
        }
    }
    for (UID item : items.GetUIDs()) {
        AddUse(item);
        mMarksToRead.push_back(item);
    }
    // Only keys that have items are stored.
    if (items.IsEmpty()) {
        mItemsByKey.erase(key);
    } else {
        mItemsByKey[key] = items.GetUIDs();
    }
}

void UnlistedItemMarks::ListItems(IDataBase& db)
{
    // A new version makes Apply compute the unlisted set again.
    ++mItemsVersion;
    mItems = UIDList(&db);
    // The items of elements without a record key as the whole document was last read, those
    // deleted since left out.
    std::vector<UID> unkeyed;
    for (UID item : mUnkeyedItems) {
        if (db.IsValidUID(item)) {
            unkeyed.push_back(item);
            mItems.Insert(item);
        } else {
            // An unkeyed item deleted since the whole read loses its use and any mark it had.
            DropUse(item);
        }
    }
    mUnkeyedItems = std::move(unkeyed);
    for (const auto& [key, items] : mItemsByKey) {
        for (UID item : items) {
            mItems.Insert(item);
        }
    }
}

void UnlistedItemMarks::ReadItems(IDataBase* db, uint64 generation, uint64 wholeReads)
{
    VL::ManagedDataFieldsUtils document;
    vlDataFieldsRcSet byRecord;
    std::set<std::string> keys;
    // A whole read rebuilds every list and count from nothing.
    mUnkeyedItems.clear();
    // The elements without a record key are those of every story that holds data fields:
    // their items are kept once each through a set, not grouped by record.
    std::unordered_set<UID> unkeyed;
    for (const VL::DataFieldElement& element : document.GetAllElements()) {
        ++gElementsRead;
        std::string key = StringUtils::ConvertWideStringToUTF8(element.GetRecordKey());
        if (!key.empty()) {
            byRecord.Add(element);
            keys.insert(std::move(key));
            continue;
        }
        const UIDRef item = element.GetPageItemRef();
        // Elements without a page item are skipped; an item held by several unkeyed elements is
        // kept once.
        if (item != kInvalidUIDRef && unkeyed.insert(item.GetUID()).second) {
            mUnkeyedItems.push_back(item.GetUID());
        }
    }
    mItemsByKey.clear();
    // Each unkeyed item gets one use, and each keyed item one use per record group listing it.
    mItemUses.clear();
    for (UID item : mUnkeyedItems) {
        AddUse(item);
    }
    for (const std::string& key : keys) {
        if (const vlDataFieldsRC* group = byRecord.Find(key)) {
            UIDList items;
            group->GetItemUIDs(items);
            for (UID item : items.GetUIDs()) {
                AddUse(item);
            }
            if (!items.IsEmpty()) {
                mItemsByKey[key] = items.GetUIDs();
            }
        }
    }
    // The handle lets a later call tell whether the document is the same.
    mDataBase = db != nullptr ? db->GetHandle() : nullptr;
    if (db != nullptr) {
        ListItems(*db);
    } else {
        // Without a database the item list is empty, and the version still moves so the cached
        // unlisted set is not reused.
        ++mItemsVersion;
        mItems = UIDList();
    }
    mGeneration = generation;
    mWholeReads = wholeReads;
    mItemsRead = true;
    // After a whole read the marks are read in full on the next Apply.
    mMarksRead = false;
}

void UnlistedItemMarks::AddUse(UID item)
{
    ++mItemUses[item];
}

void UnlistedItemMarks::DropUse(UID item)
{
    const auto found = mItemUses.find(item);
    if (found == mItemUses.end()) {
        return;
    }
    if (--found->second == 0) {
        mItemUses.erase(found);
        mNonprinting.erase(item);
    }
}

void UnlistedItemMarks::HoldJournal(IDataBase& db)
{
    // Only one database is held at a time; the old one is released first.
    if (mHeldDataBase && mHeldDataBase->Get() != &db) {
        LetGoOfJournal();
    }
    host::ChangeJournal& journal = db.GetChangeJournal();
    // ReadChangedMarks collects the changes made after this position.
    mMarksPosition = journal.GetPosition();
    journal.Hold(this, mMarksPosition);
    mHeldDataBase = db.GetHandle();
    mMarksRead = true;
}

void UnlistedItemMarks::LetGoOfJournal()
{
    if (mHeldDataBase && mHeldDataBase->Get() != nullptr) {
        mHeldDataBase->Get()->GetChangeJournal().Unhold(this);
    }
    mHeldDataBase.reset();
}

void UnlistedItemMarks::ReadMarks(IDataBase* db)
{
    mNonprinting.clear();
    // Queued items are cleared because every item is read here.
    mMarksToRead.clear();
    for (int32 i = 0; i < mItems.Length(); ++i) {
        InterfacePtr<IHierarchy> item(mItems.GetRef(i), UseDefaultIID());
        ++gItemsRead;
        if (IsNonprinting(item)) {
            mNonprinting.insert(mItems[i]);
        }
    }
    HoldJournal(*db);
}

UID UnlistedItemMarks::FindItemHolding(IDataBase& db, UID uid) const
{
    // Up the hierarchy to the first of ours; a boss outside it (a story, an element) holds none.
    UID current = uid;
    // A UID that is no longer valid, or has no parent, holds none of our items.
    while (mItemUses.count(current) == 0) {
        if (!db.IsValidUID(current)) {
            return kInvalidUID;
        }
        InterfacePtr<IHierarchy> hierarchy(&db, current, UseDefaultIID());
        InterfacePtr<IHierarchy> parent(hierarchy ? hierarchy->QueryParent() : nullptr);
        if (!parent) {
            return kInvalidUID;
        }
        current = ::GetUID(parent.get());
    }
    return current;
}

void UnlistedItemMarks::ReadChangedMarks(IDataBase* db)
{
    std::vector<UID> changed;
    // A full read is needed when no journal of this database is held or it cannot list the changes
    // since the position.
    if (!mHeldDataBase || mHeldDataBase->Get() != db ||
        !db->GetChangeJournal().CollectSince(mMarksPosition, changed)) {
        ReadMarks(db);
        return;
    }
    // Items queued by ReadRecordItems are read along with those holding a changed object.
    std::unordered_set<UID> toRead(mMarksToRead.begin(), mMarksToRead.end());
    mMarksToRead.clear();
    std::unordered_set<UID> seen;
    for (UID uid : changed) {
        // Each changed UID walks up the hierarchy once.
        if (!seen.insert(uid).second) {
            continue;
        }
        const UID item = FindItemHolding(*db, uid);
        if (item.IsValid()) {
            toRead.insert(item);
        }
    }
    for (UID uid : toRead) {
        // The mark is dropped before any read, so a deleted or unused item keeps none.
        mNonprinting.erase(uid);
        if (mItemUses.count(uid) == 0 || !db->IsValidUID(uid)) {
            continue;
        }
        InterfacePtr<IHierarchy> item(db, uid, UseDefaultIID());
        ++gItemsRead;
        if (IsNonprinting(item)) {
            mNonprinting.insert(uid);
        }
    }
    HoldJournal(*db);
}

bool UnlistedItemMarks::Apply(bool mark, uint64 listedStamp,
                              const std::function<std::vector<TF::Record*>()>& readListed)
{
    InterfacePtr<IGraphicAttributeUtils> attributes(
        UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (!attributes) {
        // Without attribute utilities nothing can be done, and that is reported as success.
        return true;
    }
    IDataBase* db = GetFrontDocumentRef().GetDataBase();
    UpdateItems(db);
    if (db == nullptr || mItems.IsEmpty()) {
        // No document or no data-field items: nothing to mark.
        return true;
    }
    if (!mMarksRead) {
        // Marks are read in full the first time, then only when the journal moved or items are
        // queued.
        ReadMarks(db);
    } else if (db->GetChangeJournal().GetPosition() != mMarksPosition || !mMarksToRead.empty()) {
        ReadChangedMarks(db);
    }
    // The items of listed records print; with `mark`, the others do not.
    if (mark && (listedStamp == 0 || !mUnlistedKnown || listedStamp != mUnlistedListedStamp ||
                 mItemsVersion != mUnlistedItemsVersion)) {
        // The listed records are asked for again when the stamp is 0, no set is cached, the stamp
        // changed, or the items changed. With the same nonzero stamp and version, readListed is
        // not called.
        ++gListedReads;
        std::unordered_set<UID> printing;
        for (const TF::Record* record : readListed()) {
            // An item shared by a listed and an unlisted record prints, since one listed use is
            // enough.
            const auto found = mItemsByKey.find(record->getName());
            if (found != mItemsByKey.end()) {
                printing.insert(found->second.begin(), found->second.end());
            }
        }
        mUnlisted.clear();
        // Unkeyed items never enter the printing set, so with marking on they are unlisted and get
        // marked.
        for (UID item : mItems.GetUIDs()) {
            if (printing.count(item) == 0) {
                mUnlisted.insert(item);
            }
        }
        mUnlistedListedStamp = listedStamp;
        mUnlistedItemsVersion = mItemsVersion;
        mUnlistedKnown = true;
    }
    // Only the items whose mark differs from what they should have: those to mark are among
    // the unlisted, those to unmark among the marked.
    std::vector<UID> toMark;
    std::vector<UID> toUnmark;
    if (mark) {
        for (UID item : mUnlisted) {
            if (mNonprinting.count(item) == 0) {
                toMark.push_back(item);
            }
        }
    }
    for (UID item : mNonprinting) {
        // With marking off, every marked item is unmarked.
        if (!mark || mUnlisted.count(item) == 0) {
            toUnmark.push_back(item);
        }
    }
    // In the items' own order, whatever order the sets hold them in.
    std::sort(toMark.begin(), toMark.end());
    std::sort(toUnmark.begin(), toUnmark.end());
    UIDList marked(db);
    UIDList unmarked(db);
    for (UID item : toMark) {
        marked.Insert(item);
    }
    for (UID item : toUnmark) {
        unmarked.Insert(item);
    }
    if (marked.IsEmpty() && unmarked.IsEmpty()) {
        return true;
    }
    // Marking runs first; when it fails, unmarking is not tried.
    const bool done = SetNonprinting(*attributes, kTrue, marked) == kSuccess &&
                      SetNonprinting(*attributes, kFalse, unmarked) == kSuccess;
    if (!done) {
        // Where the marking stopped is not known here: the marks are read again next time.
        mMarksRead = false;
        return false;
    }
    // The commands' own changes are known: the marks stay current without reading them.
    for (UID item : marked.GetUIDs()) {
        mNonprinting.insert(item);
    }
    for (UID item : unmarked.GetUIDs()) {
        mNonprinting.erase(item);
    }
    // Attributes change no data field: the index, brought up to date with them, keeps the
    // items as they were read.
    mGeneration = VL::DataFieldElementIndex::OfFrontDocument().GetGeneration();
    // Moving the held position past the commands' own changes keeps the next call from reading
    // them again.
    HoldJournal(*db);
    return true;
}
