#pragma once

#include <string>

class IvlFacade;

namespace TF {
class FieldBase;
class Record;
}  // namespace TF

namespace VL {
class ManagedDataFieldsUtils;
}

// Writes the record's values as the data has them now into the front document's elements bound
// to the record's fields (the record list's "Update"): field by field, in the record's order,
// each into the elements bound to its path in document order. The record's elements are asked
// for once by its key; a field's path is made only for an element whose path ends in the field's
// step, so a record costs its placed elements, not its fields' paths.
void UpdateRecordFields(const TF::Record& record, VL::ManagedDataFieldsUtils& document,
                        IvlFacade& facade);

// Whether the path text can be the field's: it ends in the field's step ("name" or
// "name[index]") after a slash or as the whole text. True for the field's own path.
bool PathEndsInStepOf(const std::string& path, const TF::FieldBase& field);
