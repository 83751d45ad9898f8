/*
 * Reads an in-memory DiffReportTable as one side of the difference report. A row's key is its ID
 * cell, and a row is copied into a flat DiffReportRow by column position.
 */
#include "reports/excel/DiffReportTableSide.h"

const std::string& DiffReportTableSide::GetKey(std::size_t row) const
{
    return GetDiffReportText(&mTable.GetRows()[row], DiffReportColumn::Id());
}

void DiffReportTableSide::ReadRow(std::size_t row, DiffReportRow& out)
{
    const std::vector<DiffReportColumn>& columns = mTable.GetColumns();
    const DiffReportTable::Row& values = mTable.GetRows()[row];
    out.Clear(columns.size());
    // Columns missing from the row's map stay as Clear left them; each found value keeps its own
    // excluded mark.
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const auto found = values.find(columns[column]);
        if (found != values.end()) {
            out.Hold(column, found->second.text).excluded = found->second.excluded;
        }
    }
}
