#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

enum class DiffReportColumnKind {
    kId,
    kName,
    kField,
};

// One column of the difference report: the record's ID (its node text), its name, or the value
// of its first field of one node text. Columns are told apart by what they show, not by their
// header, so a field named like the ID or Name header keeps a column of its own.
struct DiffReportColumn {
    DiffReportColumnKind kind = DiffReportColumnKind::kField;
    std::string fieldName;  // the node text, for a field column; empty otherwise

    static DiffReportColumn Id() { return {DiffReportColumnKind::kId, {}}; }
    static DiffReportColumn Name() { return {DiffReportColumnKind::kName, {}}; }
    static DiffReportColumn Field(std::string name)
    {
        return {DiffReportColumnKind::kField, std::move(name)};
    }
};

bool operator==(const DiffReportColumn& a, const DiffReportColumn& b);
bool operator!=(const DiffReportColumn& a, const DiffReportColumn& b);
bool operator<(const DiffReportColumn& a, const DiffReportColumn& b);
std::ostream& operator<<(std::ostream& out, const DiffReportColumn& column);

// One value of a table row: its text and whether it is left out of the comparison.
struct DiffReportValue {
    std::string text;
    bool excluded = false;
};

bool operator==(const DiffReportValue& a, const DiffReportValue& b);
std::ostream& operator<<(std::ostream& out, const DiffReportValue& value);

// The records of one side of the report (the data, or the document's managed records) as rows
// of values: one row per record in record order, each holding a value for the columns its
// record has. The
// first column is the ID column, whose text is a row's key. A default table has no columns and
// no rows; copies are deep.
class DiffReportTable {
public:
    using Row = std::map<DiffReportColumn, DiffReportValue>;

    DiffReportTable() = default;
    explicit DiffReportTable(std::vector<DiffReportColumn> columns);

    const std::vector<DiffReportColumn>& GetColumns() const { return mColumns; }
    const std::vector<Row>& GetRows() const { return mRows; }
    void AddRow(Row row);

    // The key of each row, in row order (an empty text for a row without ID value).
    std::vector<std::string> GetKeyColumnTexts() const;
    // The first row of that key; null when there is none.
    const Row* FindRowByKey(const std::string& key) const;

private:
    std::vector<DiffReportColumn> mColumns;
    std::vector<Row> mRows;
    std::unordered_map<std::string, std::size_t> mFirstRowByKey;
};

// The text of the row's value in the column; empty for a null row or a missing column.
const std::string& GetDiffReportText(const DiffReportTable::Row* row,
                                     const DiffReportColumn& column);
