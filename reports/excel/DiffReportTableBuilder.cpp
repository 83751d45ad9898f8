/*
 * Copies rows read through DiffReportRecordSide into whole DiffReportTable objects, turning each
 * held slot into an owned value. Each call builds its own DiffReportExclusionRules, so the
 * workspace lookups repeat per call.
 */
#include "reports/excel/DiffReportTableBuilder.h"

#include "dataengine/tf/FieldBase.h"
#include "reports/excel/DiffReportExclusionRules.h"
#include "reports/excel/DiffReportRecordSide.h"

#include <utility>

std::vector<DiffReportColumn> CollectDiffReportColumns(const std::vector<TF::Record*>& records)
{
    return DiffReportRecordSide(records, /*markExcluded=*/false).GetColumns();
}

DiffReportTable BuildDiffReportTable(const std::vector<TF::Record*>& records, bool markExcluded)
{
    // This rules object only probes for session data; the side below builds its own.
    if (DiffReportExclusionRules().GetSessionData() == nullptr) {
        return DiffReportTable();
    }
    DiffReportRecordSide side(records, markExcluded);
    const std::vector<DiffReportColumn>& columns = side.GetColumns();
    DiffReportTable table(columns);
    DiffReportRow flat;
    for (std::size_t row = 0; row < side.GetRowCount(); ++row) {
        side.ReadRow(row, flat);
        DiffReportTable::Row values;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // An unheld slot adds no map entry, so in the table a missing field stays distinct
            // from an empty one.
            if (const DiffReportSlot* slot = flat.FindSlot(column)) {
                values.emplace(columns[column], DiffReportValue{slot->GetText(), slot->excluded});
            }
        }
        table.AddRow(std::move(values));
    }
    return table;
}

bool IsDiffReportCellExcluded(const TF::FieldBase* object, std::int32_t recordColorIndex)
{
    const DiffReportExclusionRules rules;
    DiffReportRecordColor recordColor(recordColorIndex);
    // The name test is skipped for null, which IsExcluded rejects anyway.
    const bool nameExcluded = object != nullptr && rules.IsNameExcluded(object->getName());
    return rules.IsExcluded(object, nameExcluded, recordColor);
}
