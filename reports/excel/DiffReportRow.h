#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One value of a report row: its text, whether the row's record holds it (a field the record
// has, even an empty one; a record without the field holds nothing there) and whether it is left
// out of the comparison. The text is the record's own (not a copy): it stays valid as long as
// what the row was read from.
struct DiffReportSlot {
    const std::string* text = nullptr;
    bool held = false;
    bool excluded = false;

    const std::string& GetText() const { return *text; }
};

// One record's row of the difference report, flat: a slot per column, by the column's place in
// the list of columns it was read for. Cleared for the next record, a row keeps its slots, so
// that reading row after row into one row allocates nothing.
class DiffReportRow {
public:
    // Makes the row `columnCount` slots long, none held.
    void Clear(std::size_t columnCount);
    // Holds the column with the text, which must outlive the row's use; answers its slot (not
    // excluded).
    DiffReportSlot& Hold(std::size_t column, const std::string& text);

    // The slot of the column; null when the row does not hold it (or has no such column).
    const DiffReportSlot* FindSlot(std::size_t column) const;

private:
    std::vector<DiffReportSlot> mSlots;
};
