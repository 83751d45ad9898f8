#pragma once

#include <optional>
#include <string>
#include <vector>

namespace TF {

class DataManager;
class FieldBase;

// What a FindNestFieldsVisitor walked over the whole manager collects for the path texts, found
// instead by looking each path up and ordering what was found as the walk meets it: the fields
// and field sets (no records) that the manager's format guard lets through, along with each
// field set above them below the record, in walk order, each node text once (the first met).
// The cost grows with the paths and the depth of their nodes, not with the data. Nothing when
// a path does not lead to a node of exactly that path text in a record set the walk enters:
// the caller walks then, so that a path the lookup cannot follow is treated as the walk treats
// it.
std::optional<std::vector<FieldBase*>> LookUpNestFields(const DataManager& manager,
                                                        const std::vector<std::string>& paths);

}  // namespace TF
