#pragma once

#include "reports/excel/DiffReportTable.h"

#include <cstdint>
#include <vector>

namespace TF {
class FieldBase;
class Record;
}  // namespace TF

// The tables of the Excel difference report, kept whole, from records of the session data (the
// data's records, or the document's managed records), with the difference flags that the last
// document check stored; the rows are read as DiffReportRecordSide reads them (the report itself
// reads its records through that side, a row at a time, and keeps none). Each function finds the
// session data and the not-difference map on the session workspace; without session data the
// table is empty and nothing is excluded.

// The ID and Name columns, then the node text of every direct child of the records, in the
// order of the data file, each name once in the order first seen.
std::vector<DiffReportColumn> CollectDiffReportColumns(const std::vector<TF::Record*>& records);

// One row per record: the ID column holds its node text, the Name column its item name, a
// field column the value of its first child of that name ("" when that child is not a field);
// a row holds no value in the column of a field its record does not have. With `markExcluded`
// each field value tells IsDiffReportCellExcluded.
DiffReportTable BuildDiffReportTable(const std::vector<TF::Record*>& records, bool markExcluded);

// Whether a value is left out of the comparison: never for null or a node that is not a field;
// a field whose name the not-difference map flags, or whose record-set flag the session's data
// manager sets; an empty field that only the data has (by its managed counterpart's flags)
// inside a record that is not data-only (`recordColorIndex`, of GetDiffColorIndex); a field
// ignored itself or through an ancestor.
bool IsDiffReportCellExcluded(const TF::FieldBase* object, std::int32_t recordColorIndex);
