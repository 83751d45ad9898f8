/*
 * Keeps one slot per column pointing at the record's text. Clear reuses the vector's storage, and
 * FindSlot treats an out-of-range column as not held.
 */
#include "reports/excel/DiffReportRow.h"

void DiffReportRow::Clear(std::size_t columnCount)
{
    mSlots.assign(columnCount, DiffReportSlot());
}

DiffReportSlot& DiffReportRow::Hold(std::size_t column, const std::string& text)
{
    DiffReportSlot& slot = mSlots[column];
    slot = DiffReportSlot{&text, /*held=*/true, /*excluded=*/false};
    return slot;
}

const DiffReportSlot* DiffReportRow::FindSlot(std::size_t column) const
{
    return column < mSlots.size() && mSlots[column].held ? &mSlots[column] : nullptr;
}
