#pragma once

#include <cstddef>

namespace TF {

// The deepest nesting of field sets a data tree holds below its record: far above any real
// catalogue, and low enough that every walk that follows a tree by recursion (the visitors, the
// ignore walks, the copies, the CSV conversion, the field lists) stays a few hundred calls deep.
// Every way user data enters a tree keeps to it: the edition loader refuses a deeper file
// (kMaxEditionElementDepth), a CSV file makes no field sets, and a document field whose data path
// goes deeper gets no managed field.
inline constexpr std::size_t kMaxFieldSetLevels = 256;

// The deepest element of an edition file: "edition", a record set, a record, the field sets and
// a field in the innermost of them. The loader counts elements, so a field set without children
// may sit one level lower than kMaxFieldSetLevels; walks only need the bound.
inline constexpr std::size_t kMaxEditionElementDepth = 3 + kMaxFieldSetLevels + 1;

}  // namespace TF
