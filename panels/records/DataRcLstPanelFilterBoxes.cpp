/*
 * Turns the record list's filter check boxes into the session's filter options and turns a stored
 * filter back into checked boxes. ApplyFilterCheckBoxes reads every box and builds a state mask
 * plus the two ignore-mark flags; SyncFilterCheckBoxes reads the session filter and checks the
 * boxes it names. IsChecked, Check and Uncheck work on each box's tri-state data.
 */
#include "panels/records/DataRcLstPanel.h"

#include "bases/vlBaseWidgetObserver.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"

using W = CvlBaseWidgetObserver;

void DataRcLstPanel::ApplyFilterCheckBoxes()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!data) {
        return;
    }
    const bool groupA = IsChecked(kVLRcLstFilterGroupAWidgetID);
    const bool groupB = IsChecked(kVLRcLstFilterGroupBWidgetID);
    bool equal = IsChecked(kVLRcLstEqualBoxWidgetID);
    bool dataOnly = IsChecked(kVLRcLstDataOnlyBoxWidgetID);
    bool differ = IsChecked(kVLRcLstDifferBoxWidgetID);
    bool documentOnly = IsChecked(kVLRcLstDocumentOnlyBoxWidgetID);
    const bool ignoreMark = IsChecked(kVLRcLstIgnoreMarkBoxWidgetID);

    RecordFilterOptions options;
    options.passIgnoreMark = ignoreMark;
    // dropIgnoreMark is false only when the ignore box is checked and at least one of the four
    // state boxes is not; for example, ignore plus equal alone gives pass true and drop false.
    options.dropIgnoreMark = !(ignoreMark && !(equal && dataOnly && differ && documentOnly));
    // The ignore box checked on its own counts as all four state boxes checked.
    if (ignoreMark && !equal && !dataOnly && !differ && !documentOnly) {
        equal = dataOnly = differ = documentOnly = true;
    }
    // Equal (1) and document-only (4) need group A, data-only (2) needs group B, and differ (8)
    // needs either group; for example, group B with equal and data-only checked gives a mask of 2.
    options.stateMask = (groupA && equal ? 1u : 0u) | (groupB && dataOnly ? 2u : 0u) |
                        (groupA && documentOnly ? 4u : 0u) |
                        ((groupA || groupB) && differ ? 8u : 0u);
    data->SetFilterOptions(options);
}

void DataRcLstPanel::CheckAllFilterBoxes()
{
    for (WidgetID box :
         {kVLRcLstFilterGroupBWidgetID, kVLRcLstFilterGroupAWidgetID, kVLRcLstDataOnlyBoxWidgetID,
          kVLRcLstDifferBoxWidgetID, kVLRcLstEqualBoxWidgetID, kVLRcLstDocumentOnlyBoxWidgetID,
          kVLRcLstIgnoreMarkBoxWidgetID}) {
        Check(box);
    }
}

bool DataRcLstPanel::IsChecked(WidgetID box) const
{
    // A mixed tri-state counts as unchecked.
    return W::GetTriStateControlData(this, box) == ITriStateControlData::kSelected;
}

void DataRcLstPanel::Check(WidgetID box)
{
    W::SetTriStateControlData(this, box, ITriStateControlData::kSelected, kTrue, kFalse);
}

void DataRcLstPanel::Uncheck(WidgetID box)
{
    W::SetTriStateControlData(this, box, ITriStateControlData::kUnselected, kTrue, kFalse);
}

void DataRcLstPanel::SyncFilterCheckBoxes()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!data) {
        return;
    }
    const RecordFilter filter = data->GetFilter();
    const uint32 mask = filter.stateMask;
    // Each state bit checks its box and, if needed, the group box it depends on, so a later Apply
    // yields that bit again.
    if ((mask & kStateMaskDataOnly) != 0) {
        Check(kVLRcLstDataOnlyBoxWidgetID);
        if (!IsChecked(kVLRcLstFilterGroupBWidgetID)) {
            Check(kVLRcLstFilterGroupBWidgetID);
        }
    }
    if ((mask & kStateMaskDifferent) != 0) {
        Check(kVLRcLstDifferBoxWidgetID);
        // Differ works with either group, so group A is checked only when neither group is.
        if (!IsChecked(kVLRcLstFilterGroupAWidgetID) && !IsChecked(kVLRcLstFilterGroupBWidgetID)) {
            Check(kVLRcLstFilterGroupAWidgetID);
        }
    }
    if ((mask & kStateMaskEqual) != 0) {
        Check(kVLRcLstEqualBoxWidgetID);
        if (!IsChecked(kVLRcLstFilterGroupAWidgetID)) {
            Check(kVLRcLstFilterGroupAWidgetID);
        }
    }
    if ((mask & kStateMaskDocumentOnly) != 0) {
        Check(kVLRcLstDocumentOnlyBoxWidgetID);
        if (!IsChecked(kVLRcLstFilterGroupAWidgetID)) {
            Check(kVLRcLstFilterGroupAWidgetID);
        }
    }
    const bool pass = filter.passIgnoreMark;
    const bool drop = filter.dropIgnoreMark;
    // Pass and drop both set is the case where Apply saw every box checked, so all five boxes are
    // checked again; both flags clear leaves the ignore box as it is.
    if (pass && !drop) {
        Check(kVLRcLstIgnoreMarkBoxWidgetID);
    } else if (!pass && drop) {
        Uncheck(kVLRcLstIgnoreMarkBoxWidgetID);
    } else if (pass && drop) {
        for (WidgetID box :
             {kVLRcLstDataOnlyBoxWidgetID, kVLRcLstDifferBoxWidgetID, kVLRcLstEqualBoxWidgetID,
              kVLRcLstDocumentOnlyBoxWidgetID, kVLRcLstIgnoreMarkBoxWidgetID}) {
            Check(box);
        }
    }
}
