#include "reports/excel/DiffReportRow.h"

void DiffReportRow::Clear(std::size_t columnCount)
{
    mSlots.resize(columnCount);
    for (DiffReportSlot& slot : mSlots) {
        slot.held = false;
        slot.excluded = false;
    }
}

DiffReportSlot& DiffReportRow::Hold(std::size_t column, const std::string& text)
{
    DiffReportSlot& slot = mSlots[column];
    slot.text.assign(text);
    slot.held = true;
    slot.excluded = false;
    return slot;
}

const DiffReportSlot* DiffReportRow::FindSlot(std::size_t column) const
{
    return column < mSlots.size() && mSlots[column].held ? &mSlots[column] : nullptr;
}

const std::string& DiffReportRow::GetText(std::size_t column) const
{
    static const std::string kNoText;
    const DiffReportSlot* slot = FindSlot(column);
    return slot != nullptr ? slot->text : kNoText;
}
