/*
 * Adapts session records to the side interface. The constructor walks every record's children once
 * to build the column list; ReadRow walks one record's children again to fill a flat row with
 * references to that record's own texts. Both passes go through findFieldColumn, which remembers,
 * per sibling position, the name pointer and column seen there last, so records listing fields in
 * one order skip the hash lookup. Name exclusion is settled once per column here; value exclusion
 * is decided per row.
 */
#include "reports/excel/DiffReportRecordSide.h"

#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"

// The ID and Name columns come first; the fields follow.
static constexpr std::size_t kRecordIdColumn = 0;
static constexpr std::size_t kRecordNameColumn = 1;

DiffReportRecordSide::DiffReportRecordSide(const std::vector<TF::Record*>& records,
                                           bool markExcluded)
    : mMarkExcluded(markExcluded), mColumns{DiffReportColumn::Id(), DiffReportColumn::Name()}
{
    mRecords.reserve(records.size());
    for (const TF::Record* record : records) {
        if (record == nullptr) {
            continue;
        }
        mRecords.push_back(record);
        // Positions restart at 0 for each record, so the position cache lines up sibling by
        // sibling across records.
        std::size_t position = 0;
        for (const TF::FieldBase* child : record->getChildrenInOrder()) {
            addFieldColumn(*child, position++);
        }
    }
    // Sized only after every column is known. The ID and Name entries stay false, as the loop
    // below starts after them.
    mNameExcluded.resize(mColumns.size(), false);
    if (mMarkExcluded) {
        for (std::size_t column = kRecordNameColumn + 1; column < mColumns.size(); ++column) {
            mNameExcluded[column] = mRules.IsNameExcluded(mColumns[column].fieldName);
        }
    }
}

const std::string& DiffReportRecordSide::GetKey(std::size_t row) const
{
    return mRecords[row]->getName();
}

std::size_t DiffReportRecordSide::findFieldColumn(const TF::FieldBase& child, std::size_t position)
{
    const std::string& name = child.getName();
    // Compared by address, not text: a hit needs the very same string object, so an equal text
    // held elsewhere still takes the map lookup.
    if (position < mNamesAtPositions.size() && mNamesAtPositions[position].name == &name) {
        return mNamesAtPositions[position].column;
    }
    const auto found = mFieldColumns.find(name);
    const std::size_t column = found == mFieldColumns.end() ? kNoColumn : found->second;
    if (position >= mNamesAtPositions.size()) {
        mNamesAtPositions.resize(position + 1);
    }
    // A miss is cached too, as kNoColumn, so addFieldColumn can overwrite this entry right after
    // adding the column.
    mNamesAtPositions[position] = NameAtPosition{&name, column};
    return column;
}

void DiffReportRecordSide::addFieldColumn(const TF::FieldBase& child, std::size_t position)
{
    if (findFieldColumn(child, position) != kNoColumn) {
        return;
    }
    const std::string& name = child.getName();
    mFieldColumns.emplace(name, mColumns.size());
    // Without this the cache would keep kNoColumn for that pointer, and a later read of the same
    // string would skip the new column.
    mNamesAtPositions[position].column = mColumns.size();
    mColumns.push_back(DiffReportColumn::Field(name));
}

void DiffReportRecordSide::ReadRow(std::size_t row, DiffReportRow& out)
{
    const TF::Record& record = *mRecords[row];
    // Of the children of one name, the lowest index; of those, the first added.
    mChosen.assign(mColumns.size(), nullptr);
    std::size_t position = 0;
    for (const TF::FieldBase* child : record.getChildrenInOrder()) {
        const std::size_t column = findFieldColumn(*child, position++);
        if (column == kNoColumn) {
            continue;
        }
        const TF::FieldBase*& chosen = mChosen[column];
        // Example: children "a" with index 2, then "a" with index 1, map to one column. The second
        // replaces the first; an equal index keeps the earlier child.
        if (chosen == nullptr || child->getIndex() < chosen->getIndex()) {
            chosen = child;
        }
    }
    out.Clear(mColumns.size());
    out.Hold(kRecordIdColumn, record.getName());
    out.Hold(kRecordNameColumn, record.getItemName());
    DiffReportRecordColor recordColor(mRules.GetSessionData(), &record);
    static const std::string kNoValue;
    for (std::size_t column = kRecordNameColumn + 1; column < mColumns.size(); ++column) {
        const TF::FieldBase* child = mChosen[column];
        // A field the record does not hold stays absent: it is missing, not empty.
        if (child == nullptr) {
            continue;
        }
        const bool isField = child->getKindTag() == TF::kKindTagField;
        DiffReportSlot& slot =
            out.Hold(column, isField ? static_cast<const TF::Field*>(child)->getValue() : kNoValue);
        slot.excluded =
            mMarkExcluded && mRules.IsExcluded(child, mNameExcluded[column], recordColor);
    }
}
