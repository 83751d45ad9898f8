#include "dataengine/tf/DocumentRoot.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"

#include <algorithm>

namespace TF {

// Record number given to records that have none when ordering by record number.
static constexpr std::uint32_t kNoRecordNumber = 268435455;

DocumentRoot::DocumentRoot(const std::string& tagName)
    : XF::DataObject(tagName), mStorage(std::make_unique<TreeStorage>())
{}

XF::ObjectArena* DocumentRoot::getTreeArena()
{
    return mStorage.get();
}

DocumentRoot::~DocumentRoot()
{
    // The marks of the tree go with it, node by node or all at once.
    FieldBase::noteMarksChanged();
    if (mEntry != nullptr && mEntry->isInArena()) {
        // The nodes below the records go with the storage, all at once.
        const XF::TreeRelease release(*mStorage);
        mEntry.reset();
    }
}

void DocumentRoot::clear()
{
    // The tree's marks count moves on as well: the same root may be read again.
    mStorage->noteMarksChanged();
    mEntry.reset();
    mDataFilePath.clear();
    mStatusFileRead = false;
    mIgnoreOverrides.clear();
    mReadFileStamp.reset();
}

std::int32_t DocumentRoot::onAddChild(std::unique_ptr<XF::DataObject>& child)
{
    if (mEntry != nullptr || dynamic_cast<DataEntry*>(child.get()) == nullptr) {
        return XF::kChildRefused;
    }
    mEntry = XF::takeAs<DataEntry>(child);
    return XF::kChildAdopted;
}

RecordSet* DocumentRoot::getRecordSet(const std::string& name) const
{
    return mEntry != nullptr ? mEntry->findRecordSet(name) : nullptr;
}

Record* DocumentRoot::findRecord(const std::string& setName, const std::string& itemId,
                                 bool includeManaged) const
{
    if (const RecordSet* set = getRecordSet(setName)) {
        if (Record* record = set->findRecord(itemId)) {
            return record;
        }
    }
    if (!includeManaged) {
        return nullptr;
    }
    const RecordSet* managed = getRecordSet(kManagedRecordSetPrefix + setName);
    return managed != nullptr ? managed->findRecord(itemId) : nullptr;
}

// The records of a set in key order, or by record number for kSortUnchanged: the order of
// arrival already is that order unless a record's number changed, so it is sorted only then.
static std::vector<Record*> recordsOf(const RecordSet& set, std::uint32_t mode)
{
    if (mode != kSortUnchanged) {
        return set.getRecords();
    }
    std::vector<Record*> records = set.getRecordsInArrivalOrder();
    if (!std::is_sorted(records.begin(), records.end(), DocumentRoot::lessByRecordNumber)) {
        std::sort(records.begin(), records.end(), DocumentRoot::lessByRecordNumber);
    }
    return records;
}

std::vector<Record*> DocumentRoot::getRecords(const std::string& setName, bool includeManaged,
                                              std::uint32_t mode, const std::string& sortKeys) const
{
    const RecordSet* set = getRecordSet(setName);
    std::vector<Record*> records;
    if (set != nullptr) {
        records = recordsOf(*set, mode);
    }
    if (!includeManaged) {
        return records;
    }
    if (const RecordSet* managed = getRecordSet(kManagedRecordSetPrefix + setName)) {
        for (Record* record : recordsOf(*managed, mode)) {
            if (set == nullptr || set->findRecord(record->getName()) == nullptr) {
                records.push_back(record);
            }
        }
    }
    SortRecords(records, mode, sortKeys);
    return records;
}

FieldBase* DocumentRoot::findNode(const TXPATH& path) const
{
    const std::string& setName =
        path.getRoot().empty() ? std::string(kDefaultRecordSetName) : path.getRoot();
    const auto& steps = path.getNodes();
    const RecordSet* set = getRecordSet(setName);
    if (steps.empty() || set == nullptr) {
        return nullptr;
    }
    FieldBase* node = set->findRecord(steps.front().getName());
    for (std::size_t i = 1; i < steps.size() && node != nullptr; ++i) {
        const auto* fieldSet = dynamic_cast<const FieldSet*>(node);
        if (fieldSet == nullptr) {
            break;  // a step below a field: the field answers
        }
        const TXNODE& step = steps[i];
        node = fieldSet->getChild(step.getName(), step.hasIndex() ? step.getIndexNumber() : 1);
    }
    return node;
}

bool DocumentRoot::getNameFlag(const std::string& /*name*/) const
{
    return false;
}

void DocumentRoot::setIgnoreOverride(const TXPATH& path, bool flag)
{
    mIgnoreOverrides[path.getText()] = flag;
}

void DocumentRoot::clearIgnoreOverrides()
{
    mIgnoreOverrides.clear();
}

std::map<std::string, bool> DocumentRoot::getIgnoreOverrides() const
{
    return mIgnoreOverrides;
}

void DocumentRoot::applyIgnoreOverrides()
{
    for (const auto& [pathText, flag] : mIgnoreOverrides) {
        FieldBase* node = findNode(TXPATH(pathText));
        if (node == nullptr) {
            continue;
        }
        if (flag) {
            node->setIgnoreRecursive(true, kMarkSubtree);
            continue;
        }
        // Clearing a mark below a record also clears it on the way up, so no ancestor keeps
        // the node ignored; a record's own ancestors are left alone.
        if (dynamic_cast<Record*>(node) == nullptr) {
            node->setIgnoreRecursive(false, kMarkAncestors);
        }
        node->setIgnoreRecursive(false, kMarkSubtree);
    }
}

bool DocumentRoot::lessByRecordNumber(const Record* a, const Record* b)
{
    if (a == nullptr || b == nullptr) {
        return a == nullptr && b != nullptr;
    }
    const std::uint32_t first = a->getRecordNumber() < 1 ? kNoRecordNumber : a->getRecordNumber();
    const std::uint32_t second = b->getRecordNumber() < 1 ? kNoRecordNumber : b->getRecordNumber();
    return first != second ? first < second : Record::lessByNode(a, b);
}

}  // namespace TF
