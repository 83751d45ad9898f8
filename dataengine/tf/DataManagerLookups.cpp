/*
 * Answers queries about the data manager's current tree by forwarding them to mCurrentData or to
 * the data entry from getDataEntry. When either is missing, a query returns null, an empty
 * container or kNoDifferenceState. getFormat finds a node's format from its ancestors: the record
 * is looked up in the topmost record set, and its format info is then descended one step name at a
 * time. When the ancestors cannot be trusted to stand for the node's path, it falls back to
 * getFormatByPath, which does the same from the node's full path. accept visits the manager, then
 * the format definition, then every record set, custom ones included.
 */
#include "dataengine/tf/DataManager.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/FormatDef.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/ImageRecordMgr.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/SaleHeader.h"
#include "dataengine/tf/SaleInfo.h"
#include "dataengine/tf/Visitor.h"

#include <array>
#include <cstddef>

namespace TF {

// The look-ups into the current tree: nodes, records, record sets, sale information, formats,
// difference states and ignore flags, and the visitor walk.

FieldBase* DataManager::findField(const TXPATH& path) const
{
    return mCurrentData != nullptr ? mCurrentData->findNode(path) : nullptr;
}

Record* DataManager::findRecord(const std::string& setName, const std::string& recordName,
                                bool withManaged) const
{
    if (mCurrentData == nullptr) {
        return nullptr;
    }
    return mCurrentData->findRecord(setName, recordName, withManaged);
}

std::vector<Record*> DataManager::getRecords(const std::string& setName, bool withManaged,
                                             std::int32_t order, const std::string& sortKeys) const
{
    if (mCurrentData == nullptr) {
        return {};
    }
    // A negative order wraps to a large unsigned value through the cast.
    return mCurrentData->getRecords(setName, withManaged, static_cast<std::uint32_t>(order),
                                    sortKeys);
}

std::map<std::uint32_t, FieldBase*> DataManager::getChildIndexes(const std::string& setName,
                                                                 const FieldSet* fieldSet,
                                                                 const std::string& childName) const
{
    if (fieldSet == nullptr) {
        return {};
    }
    std::map<std::uint32_t, FieldBase*> children = fieldSet->getChildrenByName(childName);
    TXPATH managedPath = fieldSet->getPath();
    // Keeps the field set's steps but moves the root into the managed record set of setName, so
    // the same place in the managed tree is looked up.
    managedPath.setRoot(kManagedRecordSetPrefix + setName);
    // Null when that managed place is missing or is not a field set; then only the data's own
    // children are returned.
    const auto* managed = dynamic_cast<const FieldSet*>(findField(managedPath));
    if (managed != nullptr) {
        for (const auto& [index, child] : managed->getChildrenByName(childName)) {
            children.emplace(index, child);  // an index the data has already stays the data's
        }
    }
    return children;
}

SaleHeader* DataManager::getSaleHeader() const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getSaleHeader() : nullptr;
}

std::vector<SaleInfo*> DataManager::getSaleInfos() const
{
    const SaleHeader* header = getSaleHeader();
    return header != nullptr ? header->getSaleInfos() : std::vector<SaleInfo*>();
}

FormatInfo* DataManager::getFormatInfo(const std::string& formId) const
{
    const FormatDef* formatDef = getFormatDef();
    return formatDef != nullptr ? formatDef->getFormatInfo(formId) : nullptr;
}

FormatDef* DataManager::getFormatDef() const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getFormatDef() : nullptr;
}

// Whether a node's step, read back from its text as a path piece, gives one step of the same
// name: no slash splits it and no bracket moves part of the name into the index.
static bool readsBackAsOneStep(const FieldBase& node)
{
    const std::string& name = node.getStepName();
    if (name.empty() || name.find_first_of("/[") != std::string::npos) {
        return false;
    }
    // A node without an index passes; an index text holding a slash or closing bracket would end
    // the index early when read back.
    return !node.hasIndex() || node.getIndexText().find_first_of("/]") == std::string::npos;
}

FormatBase* DataManager::getFormat(const FieldBase* node) const
{
    if (node == nullptr) {
        return nullptr;
    }
    // The node and its ancestors below the topmost one, nearest first. When each stands for one
    // step of the node's path, the entries are found along them without building the path.
    constexpr std::size_t kMaxDepth = 32;
    std::array<const FieldBase*, kMaxDepth> steps{};
    std::size_t depth = 0;
    bool alongAncestors = true;
    const FieldBase* top = node;
    // Stops at the parentless node, which stays in top and is not stored. For a field F in set S
    // in record R in record set RS, steps becomes [F, S, R], depth 3 and top RS.
    while (const FieldBase* parent = top->getParentField()) {
        // The node itself, steps[0], is not checked, but every stored ancestor must read back as
        // one step. A chain deeper than kMaxDepth also leaves the fast walk.
        if (depth == kMaxDepth || (top != node && !readsBackAsOneStep(*top))) {
            alongAncestors = false;
            break;
        }
        steps[depth++] = top;
        top = parent;
    }
    const auto* recordSet = dynamic_cast<const RecordSet*>(top);
    const auto* record = dynamic_cast<const Record*>(node);
    // A record node must sit directly below the topmost node (depth 1). A record set name that is
    // empty or holds a slash would not match a path root, so these cases use the full path.
    if (!alongAncestors || (record != nullptr && depth != 1) ||
        (recordSet != nullptr &&
         (recordSet->getName().empty() || recordSet->getName().find('/') != std::string::npos))) {
        return getFormatByPath(node);
    }
    if (record == nullptr) {
        // Depth 0 means the node is itself topmost and has no record above it.
        if (recordSet == nullptr || depth == 0) {
            return nullptr;
        }
        // The outermost stored step names the record within the record set.
        record = recordSet->findRecord(steps[depth - 1]->getStepName());
        if (record == nullptr) {
            return nullptr;
        }
    }
    // From here on depth is at least 1, so depth - 1 cannot underflow. Tracing [F, S, R]: format
    // starts as R's format info, then i = 2 finds S and i = 1 finds F. For a record node (depth
    // 1), the loop never runs and the record's own format info is returned.
    FormatBase* format = getFormatInfo(record->getFormatRef());
    for (std::size_t i = depth - 1; i > 0 && format != nullptr; --i) {
        const auto* formatSet = dynamic_cast<const FormatSet*>(format);
        // A step below a format that is not a set has no format.
        if (formatSet == nullptr) {
            return nullptr;
        }
        format = formatSet->findFormat(steps[i - 1]->getStepName(), /*recursive=*/false);
    }
    return format;
}

FormatBase* DataManager::getFormatByPath(const FieldBase* node) const
{
    // node must be non-null; getFormat checks this before calling.
    const TXPATH path = node->getPath();
    const auto* record = dynamic_cast<const Record*>(node);
    if (record == nullptr) {
        const FieldBase* top = node;
        while (const FieldBase* parent = top->getParentField()) {
            top = parent;
        }
        const auto* recordSet = dynamic_cast<const RecordSet*>(top);
        if (recordSet == nullptr) {
            return nullptr;
        }
        // The path's first step names the record within the topmost record set.
        record = recordSet->findRecord(path.getFirstNode().getName());
        if (record == nullptr) {
            return nullptr;
        }
    }
    FormatBase* format = getFormatInfo(record->getFormatRef());
    const auto& steps = path.getNodes();
    // Starts at 1 because step 0 is the record itself, whose format is already taken.
    for (std::size_t i = 1; i < steps.size() && format != nullptr; ++i) {
        const auto* formatSet = dynamic_cast<const FormatSet*>(format);
        if (formatSet == nullptr) {
            return nullptr;
        }
        format = formatSet->findFormat(steps[i].getName(), /*recursive=*/false);
    }
    return format;
}

std::int32_t DataManager::getState(TXPATH& path, const std::string& setName) const
{
    // Passing exactly the managed prefix keeps the root and moves it into its managed set. The
    // prefix is added only when the root contains it nowhere, so it is never doubled.
    if (setName == kManagedRecordSetPrefix) {
        if (path.getRoot().find(kManagedRecordSetPrefix) == std::string::npos) {
            path.setRoot(kManagedRecordSetPrefix + path.getRoot());
        }
    } else {
        // Any other setName replaces the root outright; the caller's path is rewritten in place.
        path.setRoot(setName);
    }
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getState(path) : kNoDifferenceState;
}

std::int32_t DataManager::getObjectState(const FieldBase* node, const std::string& setName) const
{
    if (node == nullptr) {
        return kNoDifferenceState;
    }
    // A copy, because getState rewrites the path's root.
    TXPATH path = node->getPath();
    return getState(path, setName);
}

void DataManager::setRecordSetFlag(const TXPATH& path, bool flag)
{
    if (mCurrentData != nullptr) {
        // Without current data the flag is dropped silently.
        mCurrentData->setIgnoreOverride(path, flag);
    }
}

std::vector<RecordSet*> DataManager::getRecordSets(bool includeCustom) const
{
    const DataEntry* entry = getDataEntry();
    return entry != nullptr ? entry->getRecordSets(includeCustom) : std::vector<RecordSet*>();
}

RecordSet* DataManager::getRecordSet(const std::string& name) const
{
    return mCurrentData != nullptr ? mCurrentData->getRecordSet(name) : nullptr;
}

Record* DataManager::getImageRecords(const std::string& setName, const std::string& recordName,
                                     bool force)
{
    if (mCurrentData == nullptr) {
        return nullptr;
    }
    // Image records live in the set kImageRecordSetPrefix + setName; managed records are not
    // searched.
    Record* found = findRecord(kImageRecordSetPrefix + setName, recordName, false);
    // A record is built when none exists or force is set, provided an image record manager exists.
    // Otherwise the found record, possibly null, is returned.
    if ((found == nullptr || force) && mImageRecordMgr != nullptr) {
        return mImageRecordMgr->buildImageRecord(mCurrentData, setName, recordName, force);
    }
    return found;
}

std::int32_t DataManager::accept(Visitor& visitor)
{
    const std::int32_t own = visitor.visitDataManager(this);
    // Any answer other than kEnterChildren ends the walk at the manager with the visitor's own
    // result.
    if (own != kEnterChildren) {
        return own;
    }
    if (FormatDef* formatDef = getFormatDef()) {
        (void)formatDef->accept(visitor);
    }
    std::int32_t result = kSkipChildren;
    for (RecordSet* recordSet : getRecordSets(/*includeCustom=*/true)) {
        // foldChildResult combines each record set's result into result; a true return stops
        // visiting the remaining sets.
        if (foldChildResult(recordSet->accept(visitor), result)) {
            break;
        }
    }
    return result;
}

SaleInfo* DataManager::getSaleInfoAt(std::int32_t index) const
{
    // at() throws std::out_of_range for an index past the end, for a negative index (which the
    // cast makes huge) and for any index when there is no sale header.
    return getSaleInfos().at(static_cast<std::size_t>(index));
}

bool DataManager::getRecordSetFlag(const std::string& name) const
{
    // False when there is no current data.
    return mCurrentData != nullptr && mCurrentData->getNameFlag(name);
}

void DataManager::clearImageRecords()
{
    if (DataEntry* entry = getDataEntry()) {
        // Removes every record set under the image prefix; does nothing without a data entry.
        entry->clearRecordSets(kImageRecordSetPrefix);
    }
}

}  // namespace TF
