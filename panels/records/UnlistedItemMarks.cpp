#include "panels/records/UnlistedItemMarks.h"

#include "binding/elements/DataFieldElementIndex.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/groups/vlDataFieldsRcSet.h"
#include "binding/interfaces/DataFieldElement.h"
#include "common/VLDocumentHelpers.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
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

#include <set>

namespace {

std::size_t gItemsRead = 0;

// Whether the page item (for a group: each page item in it, at any depth, as the attribute
// command reaches them) does not print; an item without the attribute prints.
bool IsNonprinting(IHierarchy* item)
{
    if (item == nullptr) {
        return false;
    }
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
    if (items.IsEmpty()) {
        return kSuccess;
    }
    InterfacePtr<ICommand> command(
        attributes.CreateNonprintingCommand(value, &items, kTrue, kTrue));
    return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

}  // namespace

std::size_t UnlistedItemMarks::CountItemsRead()
{
    return gItemsRead;
}

void UnlistedItemMarks::ReadItems(IDataBase* db, uint64 generation)
{
    VL::ManagedDataFieldsUtils document;
    vlDataFieldsRcSet byRecord;
    std::set<std::string> keys;
    for (const VL::DataFieldElement& element : document.GetAllElements()) {
        byRecord.Add(element);
        keys.insert(StringUtils::ConvertWideStringToUTF8(element.GetRecordKey()));
    }
    byRecord.GetItemUIDs(mItems);
    mItemsByKey.clear();
    for (const std::string& key : keys) {
        if (const vlDataFieldsRC* group = byRecord.Find(key)) {
            UIDList items;
            group->GetItemUIDs(items);
            mItemsByKey[key] = items.GetUIDs();
        }
    }
    mDataBase = db != nullptr ? db->GetHandle() : nullptr;
    mGeneration = generation;
    mItemsRead = true;
    mMarksRead = false;
}

void UnlistedItemMarks::ReadMarks(IDataBase* db)
{
    mNonprinting.clear();
    for (int32 i = 0; i < mItems.Length(); ++i) {
        InterfacePtr<IHierarchy> item(mItems.GetRef(i), UseDefaultIID());
        ++gItemsRead;
        if (IsNonprinting(item)) {
            mNonprinting.insert(mItems[i]);
        }
    }
    mMarksPosition = db->GetChangeJournal().GetPosition();
    mMarksRead = true;
}

bool UnlistedItemMarks::Apply(bool mark, const std::vector<TF::Record*>& listed)
{
    InterfacePtr<IGraphicAttributeUtils> attributes(
        UtilsBoss::QueryUtils<IGraphicAttributeUtils>());
    if (!attributes) {
        return true;
    }
    IDataBase* db = GetFrontDocumentRef().GetDataBase();
    const uint64 generation = VL::DataFieldElementIndex::OfFrontDocument().GetGeneration();
    const bool sameDocument = mDataBase && db != nullptr && mDataBase->Get() == db;
    if (!mItemsRead || !sameDocument || generation != mGeneration) {
        ReadItems(db, generation);
    }
    if (db == nullptr || mItems.IsEmpty()) {
        return true;
    }
    if (!mMarksRead || db->GetChangeJournal().GetPosition() != mMarksPosition) {
        ReadMarks(db);
    }
    // The items of listed records print; with `mark`, the others do not.
    std::unordered_set<UID> printing;
    if (mark) {
        for (const TF::Record* record : listed) {
            const auto found = mItemsByKey.find(record->getName());
            if (found != mItemsByKey.end()) {
                printing.insert(found->second.begin(), found->second.end());
            }
        }
    }
    UIDList marked(db);
    UIDList unmarked(db);
    for (UID item : mItems.GetUIDs()) {
        const bool nonprinting = mark && printing.count(item) == 0;
        if (nonprinting != (mNonprinting.count(item) != 0)) {
            (nonprinting ? marked : unmarked).Insert(item);
        }
    }
    if (marked.IsEmpty() && unmarked.IsEmpty()) {
        return true;
    }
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
    mMarksPosition = db->GetChangeJournal().GetPosition();
    return true;
}
