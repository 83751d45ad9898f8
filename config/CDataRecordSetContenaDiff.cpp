// The side of the session data that merges the comparison data of the difference model and
// answers difference flags: formats, records, child fields.
#include "config/CDataRecordSetContena.h"

#include "common/HostStringConversion.h"
#include "config/IDGetRecordVisitor.h"
#include "config/IVLDataDiff.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/GetChildFieldsVisitor.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"

#include <algorithm>

using TF::kDiffDataOnly;
using TF::kDiffDifferent;
using TF::kDiffDocumentOnly;
using TF::kDiffEqual;

// Session formats come from GetDataManager, which loads the data file on first use, and source
// formats come from the active difference's own data manager. In the merged view the session order
// is kept and each source set whose name the session lacks is appended, so a name found on both
// sides appears once, as the session's set.
std::vector<TF::RecordSet*> CDataRecordSetContena::GetFormats()
{
    TF::DataManager* manager = GetDataManager();
    std::vector<TF::RecordSet*> formats =
        manager != nullptr ? manager->getRecordSets(false) : std::vector<TF::RecordSet*>();
    InterfacePtr<IVLDataDiff> diff = queryActiveDiff();
    if (formats.empty() || diff == nullptr) {
        return formats;
    }
    // The first difference option picks the view: session only, source only, or any other value,
    // which merges both lists.
    const uint32 view = diff->GetDiffOptions().first;
    if (view == kVLDiffShowSessionOnly) {
        return formats;
    }
    const std::vector<TF::RecordSet*> source = diff->GetDataManager()->getRecordSets(false);
    if (view == kVLDiffShowSourceOnly) {
        return source;
    }
    // manager is not null here: the formats list came from it and is not empty.
    for (TF::RecordSet* set : source) {
        if (set != nullptr && manager->getRecordSet(set->getName()) == nullptr) {
            formats.push_back(set);
        }
    }
    return formats;
}

// Records come in data order and are then sorted in place by the sort order and keys stored for
// the current format name.
std::vector<TF::Record*> CDataRecordSetContena::GetRecords()
{
    std::vector<TF::Record*> records = GetRecordsInDataOrder();
    const PMString formatName = GetFormatName();
    // Grows by the whole record count on every call, not by the number of records that changed
    // place.
    mSortedRecords += records.size();
    SortRecords(records, static_cast<uint32>(GetSortOrder(formatName)), GetSortKeys(formatName));
    return records;
}

std::vector<TF::Record*> CDataRecordSetContena::GetRecordsInDataOrder()
{
    std::vector<TF::Record*> records;
    const PMString formatName = GetFormatName();
    const std::string setName = ConvertToUtf8String(formatName);
    TF::IDGetRecordVisitor visitor(setName, mFilter);
    if (TF::DataManager* manager = GetDataManager()) {
        (void)manager->accept(visitor);
        records = visitor.getRecords();
    }
    // Only an active difference (source mode not zero) changes the list: the source-only view
    // takes a fresh visitor over the source data, while any view other than session only passes
    // the same visitor, already run over the session, to the source manager before reading its
    // records.
    if (InterfacePtr<IVLDataDiff> diff = queryActiveDiff()) {
        const uint32 view = diff->GetDiffOptions().first;
        if (view == kVLDiffShowSourceOnly) {
            TF::IDGetRecordVisitor sourceVisitor(setName, mFilter);
            (void)diff->GetDataManager()->accept(sourceVisitor);
            records = sourceVisitor.getRecords();
        } else if (view != kVLDiffShowSessionOnly) {
            (void)diff->GetDataManager()->accept(visitor);
            records = visitor.getRecords();
        }
    }
    return records;
}

std::vector<TF::Record*> CDataRecordSetContena::GetListedRecordOfKey(const std::string& key)
{
    const std::string setName = ConvertToUtf8String(GetFormatName());
    TF::DataManager* manager = GetDataManager();
    TF::DocumentRoot* root = manager != nullptr ? manager->getCurrentData() : nullptr;
    if (setName.empty() || root == nullptr) {
        return {};
    }
    TF::Record* record = nullptr;
    if (const TF::RecordSet* set = root->getRecordSet(setName)) {
        record = set->findRecord(key);
    }
    // A key missing from the named set is looked up in the set named with kManagedRecordSetPrefix
    // in front; if it is found in neither, the result is empty.
    if (record == nullptr) {
        const TF::RecordSet* managed = root->getRecordSet(TF::kManagedRecordSetPrefix + setName);
        record = managed != nullptr ? managed->findRecord(key) : nullptr;
    }
    if (record == nullptr) {
        return {};
    }
    // The single record goes through the same visitor type and mFilter that GetRecordsInDataOrder
    // uses for whole walks.
    TF::IDGetRecordVisitor visitor(setName, mFilter);
    (void)visitor.visitRecord(record);
    return visitor.getRecords();
}

// Reads mDataManager directly rather than through GetDataManager, so this call never loads data;
// before any load it returns empty.
std::vector<TF::FieldBase*> CDataRecordSetContena::GetChildFields(const TF::FieldBase* object,
                                                                  int32 mode)
{
    // Mode 1 collects nothing.
    if (object == nullptr || mDataManager == nullptr || mode == 1) {
        return {};
    }
    InterfacePtr<IVLDataDiff> diff(this, UseDefaultIID());
    if (diff == nullptr) {
        return {};
    }
    TF::GetChildFieldsVisitor visitor(object);
    // With source mode zero only the session data is walked, whatever view the options name.
    if (diff->GetSourceMode() == 0) {
        (void)mDataManager->accept(visitor);
        return visitor.getFields();
    }
    // In the both view one visitor walks the session data and then the source data; the
    // session-only and source-only views each walk one side.
    const uint32 view = diff->GetDiffOptions().first;
    if (view == kVLDiffShowBoth || view == kVLDiffShowSessionOnly) {
        (void)mDataManager->accept(visitor);
    }
    if (view == kVLDiffShowBoth || view == kVLDiffShowSourceOnly) {
        (void)diff->GetDataManager()->accept(visitor);
    }
    return visitor.getFields();
}

// Does not load either; with no manager it returns 0, the same word as a state with no flag set.
uint32 CDataRecordSetContena::GetObjectDiffState(const TF::FieldBase* object)
{
    if (mDataManager == nullptr) {
        return 0;
    }
    return static_cast<uint32>(mDataManager->getObjectState(object, TF::kManagedRecordSetPrefix));
}

static bool has(uint32 flags, uint32 bit)
{
    return (flags & bit) != 0;
}

// Always false for a node that is not a Field, so only a Field with an empty value counts as
// empty.
static bool isEmptyField(const TF::FieldBase* node)
{
    const auto* field = dynamic_cast<const TF::Field*>(node);
    return field != nullptr && field->getValue().empty();
}

// Whether a node below a record counts as differing, by its own flag word.
static bool countsAsDiffering(const TF::FieldBase* node, uint32 t)
{
    // Taken together, the first two tests are true whenever kDiffDifferent or kDiffDocumentOnly is
    // set, whatever kDiffEqual holds.
    if (has(t, kDiffDifferent) || (has(t, kDiffEqual) && has(t, kDiffDocumentOnly))) {
        return true;
    }
    if (!has(t, kDiffEqual) && has(t, kDiffDocumentOnly)) {
        return true;
    }
    // For kDiffDataOnly alone, a Field holding an empty string gives false and any non-Field node
    // gives true; kDiffEqual alone gives false.
    return !has(t, kDiffEqual) && !has(t, kDiffDocumentOnly) && has(t, kDiffDataOnly) &&
           !isEmptyField(node);
}

uint32 CDataRecordSetContena::GetRecordDiffFlags(const TF::Record* record)
{
    if (record == nullptr || mDataManager == nullptr) {
        return 0;
    }
    const auto stateOf = [this](const TF::FieldBase* node) {
        return static_cast<uint32>(mDataManager->getObjectState(node, TF::kManagedRecordSetPrefix));
    };
    const uint32 s = stateOf(record);
    // A record only in the data answers its own flags: the nodes below are not read. Rows are
    // refilled after every edit of the document, so most records are asked again and again.
    if (has(s, kDiffDataOnly) && !has(s, kDiffEqual) && !has(s, kDiffDocumentOnly) &&
        !has(s, kDiffDifferent)) {
        return s;
    }
    // The not-difference map names fields that never count; without it every node counts.
    InterfacePtr<IVLIgnoreFieldMapData> notDiffMap(this, UseDefaultIID());
    // Counts every call that reaches the descendants, that is each one not answered by the
    // data-only shortcut above.
    ++mDescendantWalks;
    std::vector<TF::FieldBase*> nodes = record->getDescendants();
    // Fields named in the not-difference map are removed by name first, so none of the tests below
    // sees them.
    if (notDiffMap != nullptr) {
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                                   [&](const TF::FieldBase* node) {
                                       return notDiffMap->IsNotDiffField(node->getName());
                                   }),
                    nodes.end());
    }
    // Stops at the first node that countsAsDiffering accepts; skipIgnored leaves out nodes with
    // isIgnoreInherited set.
    const auto anyDiffering = [&](bool skipIgnored) {
        for (const TF::FieldBase* node : nodes) {
            if (skipIgnored && node->isIgnoreInherited()) {
                continue;
            }
            if (countsAsDiffering(node, stateOf(node))) {
                return true;
            }
        }
        return false;
    };
    // A record that is different, or equal and document-only, is judged from its nodes alone: the
    // answer is kDiffDifferent or kDiffEqual, never the record's own word, and ignore-inherited
    // nodes count here.
    if (has(s, kDiffDifferent) || (has(s, kDiffEqual) && has(s, kDiffDocumentOnly))) {
        return anyDiffering(/*skipIgnored=*/false) ? kDiffDifferent : kDiffEqual;
    }
    // A document-only record keeps its own word unless a non-ignored node turns it into
    // kDiffDifferent, which no later node undoes; nodes that are document-only themselves, and
    // empty Fields only in the data, leave it as it is.
    if (has(s, kDiffDocumentOnly) && !has(s, kDiffEqual)) {
        uint32 result = s;
        for (const TF::FieldBase* node : nodes) {
            if (node->isIgnoreInherited()) {
                continue;
            }
            const uint32 t = stateOf(node);
            if (has(t, kDiffDifferent)) {
                result = kDiffDifferent;
            } else if (has(t, kDiffDocumentOnly) && !has(t, kDiffEqual)) {
                continue;
            } else if (dynamic_cast<const TF::Field*>(node) != nullptr && !has(t, kDiffEqual) &&
                       !has(t, kDiffDocumentOnly) && has(t, kDiffDataOnly)) {
                if (!isEmptyField(node)) {
                    result = kDiffDifferent;
                }
            } else {
                // Every other node state, kDiffEqual alone or no flag at all included, makes the
                // record different: a document-only record with one equal child returns
                // kDiffDifferent.
                result = kDiffDifferent;
            }
        }
        return result;
    }
    // Any other record word, such as kDiffEqual alone, kDiffEqual with kDiffDataOnly, or zero,
    // comes back unchanged unless a non-ignored node differs.
    return anyDiffering(/*skipIgnored=*/true) ? kDiffDifferent : s;
}
