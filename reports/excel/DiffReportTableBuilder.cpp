#include "reports/excel/DiffReportTableBuilder.h"

#include "common/VLDocumentHelpers.h"
#include "config/IVLIgnoreFieldMapData.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "reports/DiffColorIndex.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace {

// What deciding the exclusion of a value needs, found once per table.
class ExclusionRules {
public:
    ExclusionRules()
    {
        const InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
        mSessionData = InterfacePtr<IvlDataRecordSetContena>(workspace, UseDefaultIID());
        mNotDiffMap = InterfacePtr<IVLIgnoreFieldMapData>(workspace, UseDefaultIID());
        if (mSessionData != nullptr) {
            mDataManager = mSessionData->GetDataManager();
        }
    }

    IvlDataRecordSetContena* GetSessionData() const { return mSessionData.get(); }

    // `recordColorIndex` answers the colour index of the value's record; it is asked only for
    // an empty value, as is the value's own difference state: both are looked up by path.
    template <typename RecordColorIndex>
    bool IsExcluded(const TF::FieldBase* object, const RecordColorIndex& recordColorIndex) const
    {
        const auto* field = dynamic_cast<const TF::Field*>(object);
        if (field == nullptr || mSessionData == nullptr) {
            return false;
        }
        const std::string& name = field->getName();
        if (mNotDiffMap != nullptr && mNotDiffMap->GetNotDiffFlag(name)) {
            return true;
        }
        if (mDataManager != nullptr && mDataManager->getRecordSetFlag(name)) {
            return true;
        }
        if (field->getValue().empty() && recordColorIndex() != kDiffColorDataOnly &&
            GetDiffColorIndex(mSessionData->GetObjectDiffState(field)) == kDiffColorDataOnly) {
            return true;
        }
        return field->isIgnoreInherited();
    }

private:
    InterfacePtr<IvlDataRecordSetContena> mSessionData;
    InterfacePtr<IVLIgnoreFieldMapData> mNotDiffMap;
    const TF::DataManager* mDataManager = nullptr;
};

}  // namespace

std::vector<DiffReportColumn> CollectDiffReportColumns(const std::vector<TF::Record*>& records)
{
    std::vector<DiffReportColumn> columns{DiffReportColumn::Id(), DiffReportColumn::Name()};
    std::set<std::string> seen;
    for (const TF::Record* record : records) {
        if (record == nullptr) {
            continue;
        }
        for (const TF::FieldBase* child : record->getChildList(/*documentOrder=*/true)) {
            if (seen.insert(child->getName()).second) {
                columns.push_back(DiffReportColumn::Field(child->getName()));
            }
        }
    }
    return columns;
}

// The record's child of that name with the lowest index; null when none.
static const TF::FieldBase* findFirstChild(const TF::Record& record, const std::string& name)
{
    const std::map<std::uint32_t, TF::FieldBase*> children = record.getChildrenByName(name);
    return children.empty() ? nullptr : children.begin()->second;
}

DiffReportTable BuildDiffReportTable(const std::vector<TF::Record*>& records, bool markExcluded)
{
    const ExclusionRules rules;
    IvlDataRecordSetContena* sessionData = rules.GetSessionData();
    if (sessionData == nullptr) {
        return DiffReportTable();
    }
    DiffReportTable table(CollectDiffReportColumns(records));
    for (const TF::Record* record : records) {
        if (record == nullptr) {
            continue;
        }
        // The record's colour, found on first need: most records never need it.
        std::optional<std::int32_t> knownRecordColorIndex;
        const auto recordColorIndex = [&]() {
            if (!knownRecordColorIndex) {
                knownRecordColorIndex = GetDiffColorIndex(sessionData->GetRecordDiffFlags(record));
            }
            return *knownRecordColorIndex;
        };
        DiffReportTable::Row row;
        for (const DiffReportColumn& column : table.GetColumns()) {
            DiffReportValue value;
            const TF::FieldBase* child = nullptr;
            switch (column.kind) {
            case DiffReportColumnKind::kId:
                value.text = record->getName();
                break;
            case DiffReportColumnKind::kName:
                value.text = record->getItemName();
                break;
            case DiffReportColumnKind::kField:
                child = findFirstChild(*record, column.fieldName);
                // A field the record does not hold stays absent: it is missing, not empty.
                if (child == nullptr) {
                    continue;
                }
                if (const auto* field = dynamic_cast<const TF::Field*>(child)) {
                    value.text = field->getValue();
                }
                break;
            }
            value.excluded = markExcluded && rules.IsExcluded(child, recordColorIndex);
            row.emplace(column, std::move(value));
        }
        table.AddRow(std::move(row));
    }
    return table;
}

bool IsDiffReportCellExcluded(const TF::FieldBase* object, std::int32_t recordColorIndex)
{
    return ExclusionRules().IsExcluded(object, [recordColorIndex]() { return recordColorIndex; });
}
