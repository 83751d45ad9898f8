#pragma once

#include "reports/excel/DiffReportExclusionRules.h"
#include "reports/excel/DiffReportSide.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace TF {
class FieldBase;
class Record;
}  // namespace TF

// Records of the session data (the data's records, or the document's managed records) as a side
// of the difference report, read a record at a time: nothing of a row is kept once the next is
// read.
//
// The columns are found first, in one walk over the records' children that keeps no row: the ID
// and Name columns, then the node text of every direct child of the records, in the order of
// the data file, each name once in the order first seen. A row per record (null records left
// out), in the records' order: the ID column holds its node text, the Name column its item name,
// a field column the value of its first child of that name (the lowest index; "" when that
// child is not a field); the row does not hold the column of a field its record lacks. With
// `markExcluded` each field value tells whether the comparison leaves it out (see
// DiffReportExclusionRules, found on the session workspace).
//
// The records must stay as they are while the side is read.
class DiffReportRecordSide : public DiffReportSide {
public:
    DiffReportRecordSide(const std::vector<TF::Record*>& records, bool markExcluded);

    const std::vector<DiffReportColumn>& GetColumns() const override { return mColumns; }
    std::size_t GetRowCount() const override { return mRecords.size(); }
    const std::string& GetKey(std::size_t row) const override;
    void ReadRow(std::size_t row, DiffReportRow& out) override;

private:
    // The column of a record's child at `position` among its siblings; kNoColumn when no record
    // has a child of that name. Records mostly list their fields in one order: the name at the
    // same position in the last record read answers without a search when it is the same text
    // (the tree keeps one text per field name).
    std::size_t findFieldColumn(const TF::FieldBase& child, std::size_t position);
    // Adds the child's name as a column when no column has it yet.
    void addFieldColumn(const TF::FieldBase& child, std::size_t position);

    static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

    // The name of a child seen at a position, and its column.
    struct NameAtPosition {
        const std::string* name = nullptr;
        std::size_t column = kNoColumn;
    };

    std::vector<const TF::Record*> mRecords;
    bool mMarkExcluded;
    DiffReportExclusionRules mRules;
    std::vector<DiffReportColumn> mColumns;
    std::unordered_map<std::string, std::size_t> mFieldColumns;
    std::vector<NameAtPosition> mNamesAtPositions;
    // Per column, whether its field name is left out of the comparison (IsNameExcluded).
    std::vector<bool> mNameExcluded;
    // The child each column takes while a record is read.
    std::vector<const TF::FieldBase*> mChosen;
};
