#pragma once

#include "reports/excel/DiffReportSide.h"
#include "reports/excel/DiffReportTable.h"

// A table kept in memory as a side of the difference report: its columns, its rows in order
// with the ID value as key, each read into a flat row. The table must outlive the side.
class DiffReportTableSide : public DiffReportSide {
public:
    explicit DiffReportTableSide(const DiffReportTable& table) : mTable(table) {}

    const std::vector<DiffReportColumn>& GetColumns() const override { return mTable.GetColumns(); }
    std::size_t GetRowCount() const override { return mTable.GetRows().size(); }
    const std::string& GetKey(std::size_t row) const override;
    void ReadRow(std::size_t row, DiffReportRow& out) override;

private:
    const DiffReportTable& mTable;
};
