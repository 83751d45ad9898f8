#pragma once

#include "host/core/base/Types.h"
#include "reports/NodeStateTable.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace TF {
class DataManager;
class FieldBase;
class FieldSet;
class Record;
}  // namespace TF

// The states of the data-to-data comparison (the kVLDiff... states of IVLDataDiff): for every
// record and node of the comparison source in the record sets compared, its state against the
// session data. Built in one walk over both trees that matches a node by its record's key and
// each step's name and index, as a path look-up in the session data would; nothing is keyed by
// path text, and the memory kept is a few words per source node.
//
// Nodes are told apart as their path texts are: two source nodes of one path (a field set
// holding two children of one name and index text, or such children below two field sets of
// one path) share one state, that of the first in the walk's order (pre-order, children in name
// order) with the states of everything below any of them ORed in. A record or field set holds
// its own state ORed with those of all nodes below it.
//
// The states point into the source tree: they are cleared before that tree goes.
class DataDiffStates {
public:
    void Clear();
    // Adds the states of the source records of `setName` (in the order given) against the
    // session data `destination`; a record or node already holding a state keeps it.
    void AddRecordSet(const std::vector<TF::Record*>& sourceRecords, const std::string& setName,
                      const TF::DataManager& destination);
    // The state of the node of the source whose path is that of `node` (a node of any tree: the
    // session data, a managed twin, the source) with `setName` as its root: the record found by
    // its key in that set of `source`, then each step by name and index text. False when the
    // node is not a record or below one, or no source node of that path holds a state.
    bool Find(const TF::FieldBase& node, const std::string& setName, const TF::DataManager& source,
              uint32& state) const;

private:
    // Walks the children of `sourceSet` (whose first node of its path is `first`) beside the
    // node of the session data that the path of `sourceSet` reaches (null: none); answers the
    // OR of the states of every node below `sourceSet`.
    uint32 WalkChildren(const TF::FieldSet& sourceSet, const TF::FieldBase& first,
                        const TF::FieldBase* counterpart);
    // The first node of the walk with the path of `parentFirst`'s child of that step, or null.
    const TF::FieldBase* FindFirst(const TF::FieldBase& parentFirst,
                                   const TF::FieldBase& step) const;

    NodeStateTable mStates;
    // Children whose path's first node is not a child of their parent path's first node (they
    // came below a later field set of that path), by that first node of the parent's path.
    std::unordered_map<const TF::FieldBase*, std::vector<const TF::FieldBase*>> mAdopted;
};
