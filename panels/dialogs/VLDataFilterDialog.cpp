/*
 * Edits the session's record filter: one condition per row, each a field and a value, plus the
 * match-all/any and partial-match switches. LoadFilter copies the stored conditions into
 * mConditions, takes the field list from the first record's format, and fills each row's drop-down
 * and value list. StoreFilter reads the widgets back into mConditions and writes the whole filter
 * to the session data. FillValueList offers the distinct values the chosen field has across the
 * format's records, and ClearCondition resets one row. A condition's field index means something
 * only against the mFields loaded at the last LoadFilter.
 */
#include "panels/dialogs/IVLDataFilterDialog.h"

#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DataManager.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Format.h"
#include "dataengine/tf/FormatInfo.h"
#include "dataengine/tf/Record.h"
#include "dataengine/tf/RecordFilter.h"
#include "dataengine/tf/RecordSort.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/dialogs/IDialogController.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"

#include <algorithm>
#include <string>
#include <vector>

// The widgets of one condition row: the field drop-down and the value combo box.
struct FilterRowWidgets {
    WidgetID mField;
    WidgetID mValue;
};
// Row n of the dialog uses entry n. The table has one entry per condition, so isRow also bounds
// it.
static constexpr FilterRowWidgets kFilterRows[kRecordFilterConditionCount] = {
    {kVLFilterField1WidgetID, kVLFilterValue1WidgetID},
    {kVLFilterField2WidgetID, kVLFilterValue2WidgetID},
    {kVLFilterField3WidgetID, kVLFilterValue3WidgetID},
};

// The editor of the record filter dialog (see IVLDataFilterDialog). The fields belong to the
// session's loaded data; they are taken afresh at every LoadFilter.
class VLDataFilterDialog final : public CPMUnknown<IVLDataFilterDialog> {
public:
    explicit VLDataFilterDialog(IPMUnknown* boss) : CPMUnknown<IVLDataFilterDialog>(boss) {}

    void LoadFilter() override;
    void StoreFilter() override;
    void FillFieldList(int32 row) override;
    void FillValueList(int32 row, bool16 clearText) override;
    void ClearCondition(int32 row) override;

private:
    // Guards every index into mConditions and kFilterRows.
    static bool isRow(int32 row)
    {
        return row >= 0 && static_cast<std::size_t>(row) < kRecordFilterConditionCount;
    }
    // The records of the selected format with the managed ones, in data order.
    std::vector<TF::Record*> formatRecords() const;
    // The field at a drop-down position; null outside the list.
    const TF::Format* fieldAt(int32 index) const;
    // Returns the drop-down position chosen in a row, or -1 when the row's field widget has no
    // drop-down controller. The row must pass isRow, because kFilterRows is indexed unchecked.
    int32 selectedField(IDialogController& controller, int32 row) const;

    // Holds exactly one condition per row, so any row that passes isRow can index it.
    std::vector<RecordFilterCondition> mConditions =
        std::vector<RecordFilterCondition>(kRecordFilterConditionCount);
    // The format's fields in drop-down order. A condition's fieldIndex is a position in this list.
    std::vector<TF::Format*> mFields;
    // The UTF-8 name of the format whose records the value lists read, set by LoadFilter.
    std::string mFormatName;
};

std::vector<TF::Record*> VLDataFilterDialog::formatRecords() const
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    TF::DataManager* manager = data ? data->GetDataManager() : nullptr;
    if (!manager) {
        return {};
    }
    return manager->getRecords(mFormatName, /*withManaged=*/true, kSortUnchanged, std::string());
}

const TF::Format* VLDataFilterDialog::fieldAt(int32 index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < mFields.size()
               ? mFields[static_cast<std::size_t>(index)]
               : nullptr;
}

int32 VLDataFilterDialog::selectedField(IDialogController& controller, int32 row) const
{
    InterfacePtr<IStringListControlData> fields(
        controller.QueryListControlDataInterface(kFilterRows[row].mField));
    InterfacePtr<IDropDownListController> list(fields, UseDefaultIID());
    return list ? list->GetSelected() : -1;
}

void VLDataFilterDialog::LoadFilter()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    InterfacePtr<IDialogController> controller(this, UseDefaultIID());
    if (!data || !controller) {
        return;
    }
    const RecordFilter filter = data->GetFilter();
    mConditions = filter.conditions;
    // The stored list may hold fewer or more conditions. Resizing pads it with default conditions
    // or drops the extras, keeping one condition per row.
    mConditions.resize(kRecordFilterConditionCount);
    const bool any = filter.matchMode == kMatchAnyCondition;
    // Both match buttons are set from the one mode, so any mode other than kMatchAnyCondition
    // shows as match all.
    controller->SetTriStateControlData(kVLFilterMatchAllWidgetID, !any, nullptr, kTrue, kTrue);
    controller->SetTriStateControlData(kVLFilterMatchAnyWidgetID, any, nullptr, kTrue, kTrue);
    controller->SetTriStateControlData(kVLFilterPartialMatchWidgetID, filter.partialMatch, nullptr,
                                       kTrue, kTrue);

    mFormatName = ConvertToUtf8String(data->GetFormatName());
    mFields.clear();
    TF::DataManager* manager = data->GetDataManager();
    const std::vector<TF::Record*> records = formatRecords();
    // Fields come from the first record's format alone. With no records, every field list stays
    // empty.
    if (manager && !records.empty() && records.front() != nullptr) {
        if (TF::FormatInfo* form = manager->getFormatInfo(records.front()->getFormatRef())) {
            mFields = form->getAllFormats();
        }
    }
    // Each row's field list is filled first, because FillValueList reads the row's selected field.
    // Passing kFalse keeps the stored value and selects it when it is offered.
    for (int32 row = 0; isRow(row); ++row) {
        FillFieldList(row);
        FillValueList(row, kFalse);
    }
}

void VLDataFilterDialog::StoreFilter()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    InterfacePtr<IDialogController> controller(this, UseDefaultIID());
    if (!data || !controller) {
        return;
    }
    RecordFilter filter = data->GetFilter();
    // Only a selected match-any button stores kMatchAnyCondition. Any other state stores match
    // all.
    filter.matchMode = controller->GetTriStateControlData(kVLFilterMatchAnyWidgetID) ==
                               ITriStateControlData::kSelected
                           ? kMatchAnyCondition
                           : kMatchAllConditions;
    filter.partialMatch = controller->GetTriStateControlData(kVLFilterPartialMatchWidgetID) ==
                          ITriStateControlData::kSelected;
    for (int32 row = 0; isRow(row); ++row) {
        InterfacePtr<IStringListControlData> fields(
            controller->QueryListControlDataInterface(kFilterRows[row].mField));
        InterfacePtr<IDropDownListController> list(fields, UseDefaultIID());
        if (!list) {
            // A row whose field widget lacks a drop-down keeps its loaded condition unchanged.
            continue;
        }
        RecordFilterCondition& condition = mConditions[static_cast<std::size_t>(row)];
        condition.fieldIndex = list->GetSelected();
        // The path is reset first. A row with no field chosen (-1), or with a position past
        // mFields, therefore stores an empty path.
        condition.path = TF::TXPATH();
        if (const TF::Format* field = fieldAt(condition.fieldIndex)) {
            condition.path = field->getPath(false);
        }
        // The value is whatever text the combo box shows, whether typed or picked.
        condition.value =
            ConvertToUtf8String(controller->GetTextControlData(kFilterRows[row].mValue));
    }
    filter.conditions = mConditions;
    data->SetFilter(filter);
}

void VLDataFilterDialog::FillFieldList(int32 row)
{
    InterfacePtr<IDialogController> controller(this, UseDefaultIID());
    if (!isRow(row) || !controller) {
        return;
    }
    const RecordFilterCondition& condition = mConditions[static_cast<std::size_t>(row)];
    const FilterRowWidgets& widgets = kFilterRows[row];
    InterfacePtr<IStringListControlData> fields(
        controller->QueryListControlDataInterface(widgets.mField));
    if (fields) {
        fields->Clear(/*invalidate=*/kTrue, /*notify=*/kFalse);
        // The list is rebuilt in mFields order, so its positions match fieldAt.
        for (const TF::Format* field : mFields) {
            fields->AddString(ConvertToPMString(field->getName()), IStringListControlData::kEnd,
                              /*invalidate=*/kTrue, /*notify=*/kFalse);
        }
    }
    PMString text;
    // A stored field index selects that entry and brings back the stored value. A row without a
    // field (-1) gets empty value text instead.
    if (condition.fieldIndex >= 0) {
        InterfacePtr<IDropDownListController> list(fields, UseDefaultIID());
        if (list) {
            list->Select(condition.fieldIndex, /*invalidate=*/kTrue, /*notify=*/kTrue);
        }
        text = ConvertToPMString(condition.value);
    }
    InterfacePtr<IStringListControlData> values(
        controller->QueryListControlDataInterface(widgets.mValue));
    if (values) {
        // The old values belong to whatever field was shown before. FillValueList fills the list
        // again.
        values->Clear(/*invalidate=*/kTrue, /*notify=*/kFalse);
    }
    controller->SetTextControlData(widgets.mValue, text, nullptr, /*invalidate=*/kTrue,
                                   /*notify=*/kFalse);
}

void VLDataFilterDialog::FillValueList(int32 row, bool16 clearText)
{
    InterfacePtr<IDialogController> controller(this, UseDefaultIID());
    if (!isRow(row) || !controller) {
        return;
    }
    std::vector<std::string> texts;
    // When no field is chosen, or the position is outside mFields, texts stays empty and the value
    // list is only cleared.
    if (const TF::Format* field = fieldAt(selectedField(*controller, row))) {
        const TF::TXPATH path = field->getPath(false);
        for (const TF::Record* record : formatRecords()) {
            for (const TF::FieldBase* node : record->findByPath(path)) {
                if (const auto* value = dynamic_cast<const TF::Field*>(node)) {
                    // A field's label is shown when it has one, otherwise its raw value.
                    texts.push_back(value->getLabel().empty() ? value->getValue()
                                                              : value->getLabel());
                }
            }
        }
        std::sort(texts.begin(), texts.end());
        // The values are sorted, then duplicates are dropped. Values c, a, c across records give
        // the list a, c.
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    }
    const FilterRowWidgets& widgets = kFilterRows[row];
    InterfacePtr<IStringListControlData> values(
        controller->QueryListControlDataInterface(widgets.mValue));
    if (!values) {
        return;
    }
    values->Clear(/*invalidate=*/kFalse, /*notify=*/kFalse);
    if (clearText) {
        controller->SetTextControlData(widgets.mValue, PMString(), nullptr, kTrue, kFalse);
    }
    int32 found = -1;
    // The stored value is compared as exact text with each entry, and the first equal entry is
    // selected.
    const std::string& wanted = mConditions[static_cast<std::size_t>(row)].value;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        values->AddString(ConvertToPMString(texts[i]), IStringListControlData::kEnd,
                          /*invalidate=*/kTrue, /*notify=*/kFalse);
        // With clearText set, the stored value is not looked for, so nothing is selected.
        if (!clearText && found < 0 && texts[i] == wanted) {
            found = static_cast<int32>(i);
        }
    }
    InterfacePtr<IDropDownListController> list(values, UseDefaultIID());
    if (found >= 0 && list) {
        list->Select(found, /*invalidate=*/kTrue, /*notify=*/kTrue);
    }
}

void VLDataFilterDialog::ClearCondition(int32 row)
{
    if (!isRow(row)) {
        return;
    }
    RecordFilterCondition& condition = mConditions[static_cast<std::size_t>(row)];
    // -1 marks no field. FillFieldList then skips the selection and sets the value text to empty.
    condition.fieldIndex = -1;
    condition.value.clear();
    FillFieldList(row);
}

CREATE_PMINTERFACE(VLDataFilterDialog, kVLDataFilterDialogImpl);
