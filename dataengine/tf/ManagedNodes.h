#pragma once

#include "dataengine/tf/ManagedField.h"
#include "dataengine/tf/ManagedFieldSet.h"
#include "dataengine/tf/TXNODE.h"

#include <memory>
#include <string>

namespace TF {

class FieldSet;
class ManagedDataField;
class ManagedRecord;

// Factory functions of the managed nodes: nodes that stand for data found in the document rather
// than read from a file. Their tags are outside the data-file tag table.

// A record (tag "MANAGED_RECORD") keyed by `itemId`, with its form id and display name.
std::unique_ptr<ManagedRecord> createManagedRecord(const std::string& itemId,
                                                   const std::string& formatRef,
                                                   const std::string& itemName);
// A field set (tag "MANAGED_FIELDSET") with the step's name and index text.
std::unique_ptr<FieldSet> createManagedFieldSet(const TXNODE& step);
// A field (tag "MANAGED_FIELD") with the step's name and index text and the value.
std::unique_ptr<Field> createManagedField(const TXNODE& step, const std::string& value);

// Builds, inside the managed record `record`, the counterpart of one document field along the
// field's data path (its first step, the record, dropped): each intermediate step follows the
// existing child of that step with the lowest index, or gets a new managed field set; a step
// that reaches a field ends the walk without adding anything. At the last step a managed field is
// added unless the set already has a child matching the step; it holds the document's value, its
// label is the field's content text, and its "update-date" and "prev-value" are the data label
// and the data value recorded with the document field. Answers the field added, or null; a path
// with more than kMaxFieldSetLevels steps between record and field adds nothing.
ManagedField* addManagedField(FieldSet* record, const ManagedDataField& field);
// The same with the field's data path already asked for.
ManagedField* addManagedField(FieldSet* record, const ManagedDataField& field,
                              const std::string& dataPath);

// Where a data path leads below a managed record, found without adding anything.
enum class ManagedPlaceKind {
    kField,    // a managed field is there
    kEmpty,    // nothing is there yet (addManagedField would add a field)
    kBlocked,  // a field on the way, another kind of node there, or no step below the record
};
struct ManagedPlace {
    ManagedPlaceKind kind = ManagedPlaceKind::kBlocked;
    ManagedField* field = nullptr;  // for kField
};
ManagedPlace findManagedPlace(const FieldSet& record, const std::string& dataPath);

}  // namespace TF
