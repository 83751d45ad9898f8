#pragma once

#include "reports/excel/DiffReportRow.h"
#include "reports/excel/DiffReportTable.h"

#include <cstddef>
#include <string>
#include <vector>

// One side of the difference report (the data's records, or the document's managed records) as
// the content sheet reads it: its columns, and its rows in order, each with its key (the text
// of its ID value, empty without one), read one at a time into a flat row over the side's own
// columns. A side keeps no rows: it reads each one when asked.
class DiffReportSide {
public:
    virtual ~DiffReportSide() = default;

    virtual const std::vector<DiffReportColumn>& GetColumns() const = 0;
    virtual std::size_t GetRowCount() const = 0;
    // The key of the row; the text stays valid as long as the side.
    virtual const std::string& GetKey(std::size_t row) const = 0;
    // Reads the row into `out`: a slot per column of GetColumns, in that order.
    virtual void ReadRow(std::size_t row, DiffReportRow& out) = 0;
};
