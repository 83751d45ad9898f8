#include "dataengine/tf/NestFieldLookup.h"

#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/FieldBase.h"
#include "dataengine/tf/FieldSet.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordSet.h"
#include "dataengine/tf/TXPATH.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <unordered_map>

namespace TF {

namespace {

// A node found for a path, with where the walk meets it: its record set's place among the
// manager's, its record, and its place among its parent's children at each level below the
// record.
struct FoundNode {
    FieldBase* node = nullptr;
    std::size_t recordSet = 0;
    const Record* record = nullptr;
    std::size_t recordPlace = 0;
    std::vector<std::size_t> places;
};

std::size_t placeAmongChildren(const FieldSet& parent, const FieldBase* child)
{
    std::size_t place = 0;
    for (const FieldBase* sibling : parent.getChildrenInOrder()) {
        if (sibling == child) {
            return place;
        }
        ++place;
    }
    return place;
}

// Fills the record and the places below it, and checks the guard the walk applies: the node
// and every field set between it and its record need a format entry, and the nodes in between
// are field sets. False when the walk would not collect the node.
bool placeBelowRecord(const DataManager& manager, FoundNode& found)
{
    const FieldBase* node = found.node;
    if (dynamic_cast<const Record*>(node) != nullptr) {
        return false;
    }
    while (const FieldBase* parent = node->getParentField()) {
        if (manager.getFormat(node) == nullptr) {
            return false;
        }
        const auto* set = dynamic_cast<const FieldSet*>(parent);
        if (set == nullptr) {
            return false;
        }
        found.places.push_back(placeAmongChildren(*set, node));
        if (const auto* record = dynamic_cast<const Record*>(parent)) {
            found.record = record;
            std::reverse(found.places.begin(), found.places.end());
            return true;
        }
        node = parent;
    }
    return false;
}

}  // namespace

std::optional<std::vector<FieldBase*>> LookUpNestFields(const DataManager& manager,
                                                        const std::vector<std::string>& paths)
{
    const std::vector<RecordSet*> recordSets = manager.getRecordSets(/*includeCustom=*/true);
    std::vector<FoundNode> found;
    found.reserve(paths.size());
    for (const std::string& path : paths) {
        FieldBase* node = manager.findField(TXPATH(path));
        if (node == nullptr || node->getPathString() != path) {
            return std::nullopt;
        }
        FoundNode entry;
        entry.node = node;
        if (!placeBelowRecord(manager, entry)) {
            // The walk passes the node over: the path collects nothing.
            continue;
        }
        const auto* recordSet = dynamic_cast<const RecordSet*>(entry.record->getParentField());
        const auto set = std::find(recordSets.begin(), recordSets.end(), recordSet);
        if (set == recordSets.end()) {
            return std::nullopt;
        }
        entry.recordSet = static_cast<std::size_t>(set - recordSets.begin());
        found.push_back(std::move(entry));
    }
    // The records' places matter only between records: looked up once for all of them.
    std::set<const Record*> records;
    for (const FoundNode& entry : found) {
        records.insert(entry.record);
    }
    if (records.size() > 1) {
        std::unordered_map<const Record*, std::size_t> placeOfRecord;
        std::set<std::size_t> sets;
        for (const FoundNode& entry : found) {
            sets.insert(entry.recordSet);
        }
        for (std::size_t set : sets) {
            std::size_t place = 0;
            for (const Record* record : recordSets[set]->getRecords()) {
                if (records.count(record) != 0) {
                    placeOfRecord[record] = place;
                }
                ++place;
            }
        }
        for (FoundNode& entry : found) {
            entry.recordPlace = placeOfRecord[entry.record];
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const FoundNode& a, const FoundNode& b) {
        if (a.recordSet != b.recordSet) {
            return a.recordSet < b.recordSet;
        }
        if (a.recordPlace != b.recordPlace) {
            return a.recordPlace < b.recordPlace;
        }
        // A node comes before its descendants: a prefix orders first.
        return a.places < b.places;
    });
    std::vector<FieldBase*> fields;
    std::set<std::string> seen;
    for (const FoundNode& entry : found) {
        if (seen.insert(entry.node->getStepText()).second) {
            fields.push_back(entry.node);
        }
    }
    return fields;
}

}  // namespace TF
