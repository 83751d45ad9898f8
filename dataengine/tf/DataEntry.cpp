/*
 * Holds one edition's children and texts and keeps its difference states. Record sets are kept
 * twice: owned in a vector in order of addition, and reachable by name through a map of raw
 * pointers, so each removal must erase the map entry before the set is freed. The managed storage
 * is made on first use and holds the nodes of the managed records; clearing or removing sets with
 * a prefix that covers the managed prefix clears those records first and then drops the storage. A
 * state asked for by path comes from the item's own record when that record was made in the
 * current run, else from a map keyed by path text; clear and clearStates begin a new run.
 */
#include "dataengine/tf/DataEntry.h"

#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"

#include <algorithm>

namespace TF {

DataEntry::DataEntry(const std::string& tagName) : XF::DataObject(tagName) {}

DataEntry::~DataEntry() = default;

void DataEntry::clear()
{
    mRecordSetsByName.clear();
    mRecordSets.clear();
    mFormatDef.reset();
    mSaleHeader.reset();
    mVersion.clear();
    mCreateDate.clear();
    mUpdateDate.clear();
    mEditionId.clear();
    mPageId.clear();
    mStates.clear();
    // A new run makes every state recorded on an item stop counting, without visiting the items.
    ++mStateRun;
    mManagedPlacements.clear();
}

bool DataEntry::onSetAttribute(const std::string& name, const std::string& value)
{
    if (name == "version") {
        mVersion = value;
    } else if (name == "create-date") {
        mCreateDate = value;
    } else if (name == "update-date") {
        mUpdateDate = value;
    } else if (name == "edition-id") {
        mEditionId = value;
    } else if (name == "page-id") {
        mPageId = value;
    } else {
        return false;
    }
    return true;
}

std::int32_t DataEntry::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    XF::DataObject* const offered = child.get();
    if (auto* recordSet = dynamic_cast<RecordSet*>(offered)) {
        // The name is claimed before ownership is taken, so a set whose name is already held is
        // refused and the caller's pointer is left as it was.
        if (!mRecordSetsByName.emplace(recordSet->getName(), recordSet).second) {
            return XF::kChildRefused;
        }
        mRecordSets.push_back(XF::takeAs<RecordSet>(child));
        return XF::kChildAdopted;
    }
    if (dynamic_cast<FormatDef*>(offered) != nullptr) {
        if (mFormatDef != nullptr) {
            return XF::kChildRefused;
        }
        mFormatDef = XF::takeAs<FormatDef>(child);
        return XF::kChildAdopted;
    }
    if (dynamic_cast<SaleHeader*>(offered) != nullptr) {
        if (mSaleHeader != nullptr) {
            return XF::kChildRefused;
        }
        mSaleHeader = XF::takeAs<SaleHeader>(child);
        return XF::kChildAdopted;
    }
    return XF::kChildRefused;
}

std::vector<RecordSet*> DataEntry::getRecordSets(bool includeCustom) const
{
    std::vector<RecordSet*> sets;
    sets.reserve(mRecordSets.size());
    for (const auto& set : mRecordSets) {
        if (includeCustom || !set->isCustom()) {
            sets.push_back(set.get());
        }
    }
    return sets;
}

RecordSet* DataEntry::findRecordSet(const std::string& name) const
{
    const auto found = mRecordSetsByName.find(name);
    return found == mRecordSetsByName.end() ? nullptr : found->second;
}

RecordSet* DataEntry::getOrCreateRecordSet(const std::string& name)
{
    if (RecordSet* existing = findRecordSet(name)) {
        return existing;
    }
    // Goes through addChild, so it meets the same duplicate-name rule as a set read from a file;
    // on refusal the answer is null.
    auto recordSet = std::make_unique<RecordSet>(kTagCustomRecordSetPrefix + name);
    recordSet->setName(name);
    recordSet->setCustom(true);
    RecordSet* const made = recordSet.get();
    std::unique_ptr<XF::DataObject> child = std::move(recordSet);
    if (addChild(child) != XF::kChildAdopted) {
        return nullptr;
    }
    return made;
}

TreeStorage& DataEntry::getManagedStorage()
{
    if (mManagedStorage == nullptr) {
        mManagedStorage = std::make_unique<TreeStorage>();
        // The managed records are deleted one by one before their storage goes.
        mManagedStorage->setKeepingForRelease(false);
        // A mark of a managed node moves the marks count of the tree that holds this entry.
        mManagedStorage->setMarksOwner(isInArena()
                                           ? &TreeStorage::forArena(XF::ObjectArena::of(this))
                                           : &TreeStorage::shared());
    }
    return *mManagedStorage;
}

void DataEntry::clearRecordSets(const std::string& prefix)
{
    for (const auto& set : mRecordSets) {
        // True when the name begins with the prefix; an empty prefix matches every name, and "img"
        // matches "img1".
        if (set->getName().compare(0, prefix.size(), prefix) == 0) {
            set->clear();
        }
    }
    // True when the given prefix is itself a start of the managed prefix, so an empty prefix, or
    // the managed prefix itself, drops the managed storage too.
    if (std::string(kManagedRecordSetPrefix).compare(0, prefix.size(), prefix) == 0) {
        // The managed records are gone, and with them every node of the managed storage.
        mManagedPlacements.clear();
        mManagedStorage.reset();
    }
}

void DataEntry::removeCustomRecordSets(const std::string& prefix)
{
    const auto removed = [&prefix](const std::unique_ptr<RecordSet>& set) {
        return set->isCustom() && set->getName().compare(0, prefix.size(), prefix) == 0;
    };
    // The records go first: managed records live in the managed storage cleared below.
    for (const auto& set : mRecordSets) {
        if (removed(set)) {
            // The map entry goes now, while the name can still be read: remove_if below frees the
            // set it points to.
            mRecordSetsByName.erase(set->getName());
            set->clear();
        }
    }
    mRecordSets.erase(std::remove_if(mRecordSets.begin(), mRecordSets.end(), removed),
                      mRecordSets.end());
    if (std::string(kManagedRecordSetPrefix).compare(0, prefix.size(), prefix) == 0) {
        // Managed records left in sets not made on demand go too, before their storage.
        clearRecordSets(kManagedRecordSetPrefix);
    }
}

FieldBase* DataEntry::findNodeByPathText(const TXPATH& path) const
{
    const RecordSet* set = path.getRoot().empty() ? nullptr : findRecordSet(path.getRoot());
    const auto& steps = path.getNodes();
    // A record is found by its key only, so an indexed first step matches nothing.
    if (set == nullptr || steps.empty() || steps.front().hasIndex()) {
        return nullptr;
    }
    FieldBase* node = set->findRecord(steps.front().getName());
    for (std::size_t i = 1; i < steps.size() && node != nullptr; ++i) {
        // Only a field set has children to descend into; a path that goes on below a field gives
        // null.
        if (node->getKindTag() != kKindTagFieldSet) {
            return nullptr;
        }
        node = static_cast<const FieldSet*>(node)->findChildByStepText(steps[i].getName(),
                                                                       steps[i].getIndex());
    }
    return node;
}

std::int32_t DataEntry::getState(const TXPATH& path) const
{
    if (const FieldBase* node = findNodeByPathText(path)) {
        const RecordedState* recorded = node->findRecordedState();
        // A state recorded in an earlier run is stale and falls through to the map.
        if (recorded != nullptr && recorded->isRecordedIn(mStateRun)) {
            return recorded->state;
        }
    }
    const auto found = mStates.find(path.getText());
    return found == mStates.end() ? kNoDifferenceState : found->second;
}

void DataEntry::setState(const TXPATH& path, std::int32_t state)
{
    mStates.emplace(path.getText(), state);
}

void DataEntry::mergeState(const TXPATH& path, std::int32_t state)
{
    const auto [slot, inserted] = mStates.emplace(path.getText(), state);
    if (!inserted) {
        // Bits accumulate: state 1 and then state 2 leave 3 under the path.
        slot->second |= state;
    }
}

void DataEntry::clearStates()
{
    mStates.clear();
    // States recorded on items stay in memory but no longer match the run.
    ++mStateRun;
}

}  // namespace TF
