#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One value of a report row: its text, whether the row's record holds it (a field the record
// has, even an empty one; a record without the field holds nothing there) and whether it is left
// out of the comparison.
struct DiffReportSlot {
    std::string text;
    bool held = false;
    bool excluded = false;
};

// One record's row of the difference report, flat: a slot per column, by the column's place in
// the list of columns it was read for. Cleared for the next record, a row keeps its slots and
// their texts' storage, so that reading row after row into one row allocates nothing once the
// texts fit.
class DiffReportRow {
public:
    // Makes the row `columnCount` slots long, none held.
    void Clear(std::size_t columnCount);
    // Holds the column with the text; answers its slot (not excluded).
    DiffReportSlot& Hold(std::size_t column, const std::string& text);

    std::size_t GetColumnCount() const { return mSlots.size(); }
    // The slot of the column; null when the row does not hold it (or has no such column).
    const DiffReportSlot* FindSlot(std::size_t column) const;
    // The text of the column; empty when the row does not hold it.
    const std::string& GetText(std::size_t column) const;

private:
    std::vector<DiffReportSlot> mSlots;
};
