#include "dataengine/tf/DifferenceCheckProcess.h"

#include "dataengine/tf/DataEntry.h"
#include "dataengine/tf/DocumentRoot.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/ManagedDataField.h"
#include "dataengine/tf/ManagedNodes.h"
#include "dataengine/tf/ManagedRecord.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/RecordSort.h"
#include "dataengine/xf/TextCompare.h"

#include <functional>
#include <string_view>
#include <utility>

namespace TF {

// The low bit of a placement: the field added a managed field in the build.
static constexpr std::uint64_t kAddedBit = 1;

// Mixes a text into a hash.
static std::uint64_t mixText(std::uint64_t hash, std::string_view text)
{
    return (hash ^ (std::hash<std::string_view>()(text) + 0x9e3779b97f4a7c15ULL + (hash << 6) +
                    (hash >> 2))) *
           0x100000001b3ULL;
}

// The hash that the placements of one managed record set prefix start from.
static std::uint64_t placementSeed(const std::string& prefix)
{
    return std::hash<std::string_view>()(prefix);
}

// The number that stands for a field's place: the managed record set prefix (`seed`), the
// field's record set, record key and data path, hashed (64 bits) with its low bit left for
// kAddedBit. 0 stands for a null field.
static std::uint64_t placementOf(std::uint64_t seed, const std::string& setName,
                                 const std::string& key, const std::string& dataPath)
{
    std::uint64_t hash = seed;
    for (const std::string* text : {&setName, &key, &dataPath}) {
        hash = mixText(hash, *text);
    }
    return (hash & ~kAddedBit) | 2;  // never 0
}

// Gives a managed record the texts of the first field of its key.
static void giveRecordTexts(ManagedRecord& record, const ManagedDataField& field)
{
    record.setFormatRef(field.getFormatRef());
    record.setItemName(field.getRecordLabel());
    record.setSortIndex(field.getSortIndex());
}

// Gives a managed field the texts of its document field, as addManagedField does.
static void giveFieldTexts(ManagedField& managed, const ManagedDataField& field)
{
    ManagedDataField::DocumentTexts texts = field.getDocumentTexts();
    managed.setValue(std::move(texts.value));
    managed.setLabel(std::move(texts.contentText));
    managed.setUpdateDate(field.getRecordDate());
    managed.setPreviousValue(field.getDataValue());
}

// A new managed record for the field's record, added to the set; null when the set refuses it.
static Record* addManagedRecord(RecordSet& set, const ManagedDataField& field,
                                const std::string& key)
{
    std::unique_ptr<ManagedRecord> made = createManagedRecord(key, "", "");
    giveRecordTexts(*made, field);
    Record* const record = made.get();
    std::unique_ptr<XF::DataObject> child = std::move(made);
    return set.addChild(child) == XF::kChildAdopted ? record : nullptr;
}

// Records the state of an item for the run unless it has one already (the first stays).
static void setState(FieldBase& item, std::uint32_t run, std::int32_t state)
{
    if (RecordedState* recorded = item.findRecordedState()) {
        if (!recorded->isRecordedIn(run)) {
            *recorded = RecordedState{run, state};
        }
    }
}

// Records the state of an item for the run, or ORs it into the one recorded.
static void mergeState(FieldBase& item, std::uint32_t run, std::int32_t state)
{
    if (RecordedState* recorded = item.findRecordedState()) {
        if (!recorded->isRecordedIn(run)) {
            *recorded = RecordedState{run, state};
        } else {
            recorded->state |= state;
        }
    }
}

bool DifferenceCheckProcess::exec(DocumentRoot* root)
{
    if (root == nullptr) {
        return false;
    }
    DataEntry* entry = root->getDataEntry();
    if (entry == nullptr) {
        return false;
    }
    entry->clearStates();
    const std::vector<ManagedDataField*> fields = getManagedFields(kManagedRecordSetPrefix);
    bool built = true;
    if (!updateFrom(*entry, fields, kManagedRecordSetPrefix)) {
        entry->clearRecordSets(kManagedRecordSetPrefix);
        built = buildFrom(*entry, fields, kManagedRecordSetPrefix);
    }
    for (const RecordSet* set : entry->getRecordSets(/*includeCustom=*/false)) {
        const std::string name = set->getName();
        (void)compareRecordSet(root, name, kManagedRecordSetPrefix + name);
    }
    return built;
}

// What the comparison of one managed record works with.
struct DifferenceCheckProcess::RecordWalk {
    DocumentRoot& root;
    std::uint32_t run;         // the run of states the items are recorded for
    const Record* dataRecord;  // the data record of the managed record's key, or null
    // The children of the sets being compared, each set's after those of its ancestors: one
    // list for the whole run instead of one per set.
    std::vector<FieldBase*>& children;
    // How many ignore marks the walk cleared so far: marks known from before are then stale.
    std::uint32_t marksCleared = 0;

    void clearIgnoreMark(FieldBase& data)
    {
        data.setIgnoreRecursive(false, kMarkAncestors);
        ++marksCleared;
    }
};

// Whether the data nodes found below one data set are ignored, by their own mark or one above
// them: the marks above the set are the same for all its children, and are asked once (and again
// after the walk cleared a mark).
struct DifferenceCheckProcess::SetMarks {
    const FieldSet* set;  // the parent of the data nodes, or null when they have another one
    bool setIgnored = false;
    std::uint32_t askedAt = 0;
    bool asked = false;

    bool isIgnoreInherited(const FieldBase& data, const RecordWalk& walk)
    {
        if (set == nullptr) {
            return data.isIgnoreInherited();
        }
        if (data.isIgnore()) {
            return true;
        }
        if (!asked || askedAt != walk.marksCleared) {
            setIgnored = set->isIgnoreInherited();
            askedAt = walk.marksCleared;
            asked = true;
        }
        return setIgnored;
    }
};

// The managed record set and record of the fields in turn: the fields of one record usually
// come one after the other, so the last set and record found are tried first.
struct DifferenceCheckProcess::RecordCursor {
    explicit RecordCursor(const std::string& managedPrefix) : prefix(managedPrefix) {}

    const std::string& prefix;
    std::string documentSetName;  // the record set name the fields give, without prefix
    RecordSet* set = nullptr;
    std::string key;
    Record* record = nullptr;

    // Moves to the managed set of the field's record set (got or made) and to its record (found
    // only); false without set.
    bool moveTo(DataEntry& entry, std::string fieldSetName, std::string fieldKey, bool make)
    {
        if (set == nullptr || !XF::isSameText(documentSetName, fieldSetName)) {
            // A set outlives the managed storage that its records live in.
            const XF::ArenaScope outsideManagedStorage(nullptr);
            const std::string managedName = prefix + fieldSetName;
            set = make ? entry.getOrCreateRecordSet(managedName) : entry.findRecordSet(managedName);
            if (set == nullptr) {
                return false;
            }
            documentSetName = std::move(fieldSetName);
            record = nullptr;
        }
        if (record == nullptr || !XF::isSameText(key, fieldKey)) {
            record = set->findRecord(fieldKey);
            key = std::move(fieldKey);
        }
        return true;
    }
};

bool DifferenceCheckProcess::buildManagedRecords(DocumentRoot* root, const std::string& prefix)
{
    DataEntry* entry = root != nullptr ? root->getDataEntry() : nullptr;
    if (entry == nullptr) {
        return false;
    }
    entry->clearRecordSets(prefix);
    return buildFrom(*entry, getManagedFields(prefix), prefix);
}

bool DifferenceCheckProcess::buildFrom(DataEntry& entry,
                                       const std::vector<ManagedDataField*>& fields,
                                       const std::string& prefix)
{
    XF::LargeTable<std::uint64_t> placements;
    placements.reserve(fields.size());
    // The managed nodes go into their own storage, which the next build frees at once.
    const XF::ArenaScope managedStorage(&entry.getManagedStorage());
    const std::uint64_t seed = placementSeed(prefix);
    RecordCursor cursor(prefix);
    for (const ManagedDataField* field : fields) {
        if (field == nullptr) {
            placements.push_back(0);
            continue;
        }
        std::string setName = field->getRecordSetName();
        std::string key = field->getRecordKey();
        const std::string dataPath = field->getDataPath();
        const std::uint64_t placement = placementOf(seed, setName, key, dataPath);
        if (!cursor.moveTo(entry, std::move(setName), std::move(key), /*make=*/true)) {
            return false;  // no placements kept: the next run builds again
        }
        if (cursor.record == nullptr) {
            cursor.record = addManagedRecord(*cursor.set, *field, cursor.key);
        }
        const bool added =
            cursor.record != nullptr && addManagedField(cursor.record, *field, dataPath);
        placements.push_back(placement | (added ? kAddedBit : 0));
    }
    entry.getManagedPlacements() = std::move(placements);
    return true;
}

bool DifferenceCheckProcess::updateFrom(DataEntry& entry,
                                        const std::vector<ManagedDataField*>& fields,
                                        const std::string& prefix)
{
    const XF::LargeTable<std::uint64_t>& placements = entry.getManagedPlacements();
    if (placements.empty() || placements.size() != fields.size()) {
        return false;
    }
    const std::uint32_t run = entry.getStateRun();
    const std::uint64_t seed = placementSeed(prefix);
    RecordCursor cursor(prefix);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ManagedDataField* field = fields[i];
        if (field == nullptr) {
            if (placements[i] != 0) {
                return false;
            }
            continue;
        }
        std::string setName = field->getRecordSetName();
        std::string key = field->getRecordKey();
        const std::string dataPath = field->getDataPath();
        const bool added = (placements[i] & kAddedBit) != 0;
        if ((placementOf(seed, setName, key, dataPath) | (added ? kAddedBit : 0)) !=
                placements[i] ||
            !cursor.moveTo(entry, std::move(setName), std::move(key), /*make=*/false)) {
            return false;
        }
        auto* record = dynamic_cast<ManagedRecord*>(cursor.record);
        if (record == nullptr) {
            return false;
        }
        if (!record->isPlacedIn(run)) {
            record->markPlaced(run);
            giveRecordTexts(*record, *field);
        }
        const ManagedPlace place = findManagedPlace(*record, dataPath);
        if (added) {
            // The build added a field here: it must be there, and not yet given texts.
            if (place.kind != ManagedPlaceKind::kField || place.field->isPlacedIn(run)) {
                return false;
            }
            place.field->markPlaced(run);
            giveFieldTexts(*place.field, *field);
        } else if (place.kind == ManagedPlaceKind::kEmpty ||
                   (place.kind == ManagedPlaceKind::kField && !place.field->isPlacedIn(run))) {
            return false;  // the build would add a field here now
        }
    }
    return true;
}

bool DifferenceCheckProcess::compareRecordSet(DocumentRoot* root, const std::string& name,
                                              const std::string& managedName)
{
    DataEntry* entry = root != nullptr ? root->getDataEntry() : nullptr;
    if (entry == nullptr) {
        return true;
    }
    const RecordSet* dataSet = entry->findRecordSet(name);
    const std::uint32_t run = entry->getStateRun();
    std::vector<FieldBase*> children;
    for (Record* managedRecord :
         root->getRecords(managedName, /*includeManaged=*/false, kSortUnchanged, "")) {
        const Record* dataRecord =
            dataSet != nullptr ? dataSet->findRecord(managedRecord->getName()) : nullptr;
        RecordWalk walk{*root, run, dataRecord, children};
        const auto climbed = compareChildren(walk, *managedRecord, const_cast<Record*>(dataRecord));
        if (climbed) {
            mergeState(*managedRecord, run, *climbed);
        }
    }
    return true;
}

std::optional<std::int32_t>
DifferenceCheckProcess::compareChildren(RecordWalk& walk, FieldSet& managedSet, FieldBase* dataNode)
{
    // The data node at a child's place: a step below a data field ends at that field.
    const FieldSet* dataSet = dataNode != nullptr && dataNode->getKindTag() == kKindTagFieldSet
                                  ? static_cast<const FieldSet*>(dataNode)
                                  : nullptr;
    SetMarks marks{dataSet};
    std::optional<std::int32_t> climbing;
    const std::size_t first = walk.children.size();
    managedSet.appendChildren(walk.children);
    const std::size_t end = walk.children.size();
    for (std::size_t i = first; i < end; ++i) {
        FieldBase* const managed = walk.children[i];
        FieldBase* data = dataSet != nullptr
                              ? dataSet->findChild(managed->getStepName(), managed->getStepIndex())
                              : dataNode;
        const std::int32_t state = compareItem(walk, *managed, data, marks);
        setState(*managed, walk.run, state);
        // A difference of an ignored data item is kept on the item and not shown above it.
        const bool climbs =
            data == nullptr || (state & kDiffEqual) != 0 || !marks.isIgnoreInherited(*data, walk);
        std::optional<std::int32_t> below;
        if (managed->getKindTag() == kKindTagFieldSet) {
            below = compareChildren(walk, static_cast<FieldSet&>(*managed), data);
            if (below) {
                mergeState(*managed, walk.run, *below);
            }
        }
        if (climbs) {
            climbing = climbing.value_or(0) | state;
        }
        if (below) {
            climbing = climbing.value_or(0) | *below;
        }
    }
    walk.children.resize(first);
    return climbing;
}

// The date and value the document field took from the data when it was placed.
static std::pair<std::string, std::string> takenFromData(const FieldBase& managed)
{
    if (const auto* field = dynamic_cast<const ManagedField*>(&managed)) {
        return {field->getUpdateDate(), field->getPreviousValue()};
    }
    return {managed.getAttribute("update-date"), managed.getAttribute("prev-value")};
}

std::int32_t DifferenceCheckProcess::compareItem(RecordWalk& walk, const FieldBase& managed,
                                                 FieldBase* data, SetMarks& marks)
{
    if (data == nullptr) {
        return kDiffDocumentOnly;
    }
    const bool managedIsField = managed.getKindTag() == kKindTagField;
    const bool dataIsField = data->getKindTag() == kKindTagField;
    if (!managedIsField && !dataIsField) {
        return kDiffBothFieldSets;
    }
    if (!managedIsField || !dataIsField) {
        return kDiffDifferent;
    }
    const auto& managedField = static_cast<const Field&>(managed);
    auto& dataField = static_cast<Field&>(*data);
    const bool mayReset = canResetIgnore();
    if (isSameFieldValue(&managedField, &dataField, walk.root.loadOption())) {
        if (mayReset && resetIgnoreWhenEqual() && marks.isIgnoreInherited(dataField, walk)) {
            walk.clearIgnoreMark(dataField);
        }
        return kDiffEqual;
    }
    if (mayReset && resetIgnoreWhenChanged() && marks.isIgnoreInherited(dataField, walk)) {
        // The data changed after the document took its value, and to another value than the
        // one the document took: the user's decision to ignore the old difference is void.
        const std::string recordDate =
            walk.dataRecord != nullptr ? walk.dataRecord->getLastDate() : std::string();
        const auto [takenDate, takenValue] = takenFromData(managed);
        if (takenDate < recordDate && takenValue != dataField.getValue()) {
            walk.clearIgnoreMark(dataField);
        }
    }
    return kDiffDifferent;
}

}  // namespace TF
