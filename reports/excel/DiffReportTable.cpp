/*
 * Holds a side's rows as ordered maps from column to value, with an index from ID text to each
 * key's first row. The column operators let columns serve as map keys; the value and stream
 * operators let rows be compared and printed.
 */
#include "reports/excel/DiffReportTable.h"

#include <tuple>
#include <utility>

bool operator==(const DiffReportColumn& a, const DiffReportColumn& b)
{
    return a.kind == b.kind && a.fieldName == b.fieldName;
}

bool operator!=(const DiffReportColumn& a, const DiffReportColumn& b)
{
    return !(a == b);
}

bool operator<(const DiffReportColumn& a, const DiffReportColumn& b)
{
    // Orders by kind first, so in a Row map the ID and Name columns sort before every field
    // column, whatever the field names.
    return std::tie(a.kind, a.fieldName) < std::tie(b.kind, b.fieldName);
}

std::ostream& operator<<(std::ostream& out, const DiffReportColumn& column)
{
    switch (column.kind) {
    case DiffReportColumnKind::kId:
        return out << "(ID)";
    case DiffReportColumnKind::kName:
        return out << "(Name)";
    case DiffReportColumnKind::kField:
        return out << column.fieldName;
    }
    return out;
}

bool operator==(const DiffReportValue& a, const DiffReportValue& b)
{
    return a.text == b.text && a.excluded == b.excluded;
}

std::ostream& operator<<(std::ostream& out, const DiffReportValue& value)
{
    return out << '"' << value.text << '"' << (value.excluded ? " excluded" : "");
}

DiffReportTable::DiffReportTable(std::vector<DiffReportColumn> columns)
    : mColumns(std::move(columns))
{}

void DiffReportTable::AddRow(Row row)
{
    // emplace keeps an existing key, so a duplicate ID still points at its first row. A row
    // without an ID value is indexed under the empty text.
    mFirstRowByKey.emplace(GetDiffReportText(&row, DiffReportColumn::Id()), mRows.size());
    mRows.push_back(std::move(row));
}

std::vector<std::string> DiffReportTable::GetKeyColumnTexts() const
{
    std::vector<std::string> keys;
    keys.reserve(mRows.size());
    for (const Row& row : mRows) {
        keys.push_back(GetDiffReportText(&row, DiffReportColumn::Id()));
    }
    return keys;
}

const DiffReportTable::Row* DiffReportTable::FindRowByKey(const std::string& key) const
{
    const auto found = mFirstRowByKey.find(key);
    // The answer points into mRows; a later AddRow that reallocates the vector invalidates it.
    return found == mFirstRowByKey.end() ? nullptr : &mRows[found->second];
}

const std::string& GetDiffReportText(const DiffReportTable::Row* row,
                                     const DiffReportColumn& column)
{
    // A static empty string lets every path return a reference.
    static const std::string kEmpty;
    if (row == nullptr) {
        return kEmpty;
    }
    const auto found = row->find(column);
    return found == row->end() ? kEmpty : found->second.text;
}
