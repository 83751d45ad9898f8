#pragma once

#include "dataengine/tf/DiffCheckProc.h"
#include "dataengine/tf/DifferenceState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TF {

class DataEntry;
class Field;
class FieldBase;
class FieldSet;
class ManagedDataField;
class Record;

// The difference check between the document's managed data fields and the data tree. A run
// turns the fields into managed records in the sets "_!_MANAGED_!_" + record set name and starts
// a new run of states, then compares
// every managed item with the data node at the same place, found through the tree's indexes (the
// record by its key, each child by name and index), and records the item's state on the item
// itself (see DataEntry::getState). A difference of a data item that carries the ignore mark stays
// on the item's own state and does not climb to its ancestors. Ignore marks of data fields are
// cleared when a field agrees again or when the data changed after the document took its value
// (each rule switched by a hook below). The document side supplies the managed fields and the
// comparison of two values.
//
// The managed records are those a build from scratch would make from the fields: when the fields
// name the same places, in the same order, as in the previous run on the tree (the edition keeps
// one number per field), the run gives the existing managed records and fields the fields' texts
// again instead of deleting and making them anew; otherwise it empties the previous run's managed
// records first and builds them. The managed records belong to the check: nodes added to them by
// anyone else may stay.
class DifferenceCheckProcess : public DiffCheckProc {
public:
    // False for a null root and when a managed record set could not be had; otherwise true,
    // also when there are no managed fields. States are recorded whenever there is an entry.
    [[nodiscard]] bool exec(DocumentRoot* root) override;

    // Whether the document's value of the managed field equals the data field; `loadOption` is
    // the option text of the load that made the tree.
    virtual bool isSameFieldValue(const Field* managedField, const Field* dataField,
                                  const std::string& loadOption) = 0;
    // The managed data fields of the document, borrowed for the run; `prefix` is the managed
    // record set prefix.
    virtual std::vector<ManagedDataField*> getManagedFields(const std::string& prefix) = 0;
    // The rule that clears marks of data items by name applies only to names the root flags;
    // no root flags any name, so that rule is never run and this hook is not asked.
    virtual bool resetIgnoreByName() const { return true; }
    // When false, no ignore mark is ever cleared.
    virtual bool canResetIgnore() const { return true; }
    // Clear the mark of an ignored data field that agrees with the document.
    virtual bool resetIgnoreWhenEqual() const { return true; }
    // Clear the mark of an ignored data field whose record was updated after the document's
    // value was taken and whose value differs from the one the document took.
    virtual bool resetIgnoreWhenChanged() const { return true; }

    // Adds one managed record per record key (made on first use) in the set `prefix` + the
    // field's record set name, and the field at its data path inside it. False without entry or
    // when a managed record set could not be had (the fields after it are then not added).
    bool buildManagedRecords(DocumentRoot* root, const std::string& prefix);
    // Records the states of every item below the managed records of `managedName`, compared
    // with the data set `name`. Always true.
    bool compareRecordSet(DocumentRoot* root, const std::string& name,
                          const std::string& managedName);

private:
    struct RecordWalk;
    struct RecordCursor;
    struct SetMarks;

    // The build of buildManagedRecords from the fields given, keeping what an update needs.
    bool buildFrom(DataEntry& entry, const std::vector<ManagedDataField*>& fields,
                   const std::string& prefix);
    // Gives the managed records of the previous run the fields' texts again; false (with some
    // texts given) when the fields do not name the same places as in that run.
    bool updateFrom(DataEntry& entry, const std::vector<ManagedDataField*>& fields,
                    const std::string& prefix);

    // Compares the children of a managed field set, each before its own children and in name
    // order, with their data nodes (found below `dataNode`, the data node of the set), records
    // their states on them and answers the OR of the states that climb out of them, or nothing
    // when none climbs.
    std::optional<std::int32_t> compareChildren(RecordWalk& walk, FieldSet& managedSet,
                                                FieldBase* dataNode);
    // The state of one managed item against its data node (null when there is none), clearing
    // the data field's ignore mark where a rule says so.
    std::int32_t compareItem(RecordWalk& walk, const FieldBase& managed, FieldBase* data,
                             SetMarks& marks);
};

}  // namespace TF
