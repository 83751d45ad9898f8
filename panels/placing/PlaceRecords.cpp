/*
 * Places the data records selected in the records panel onto the layout. PlaceRecords reads the
 * selection's suites and the workspace's record set. One record is bound straight to the selected
 * items; several go through the offset option dialog, whose place mode picks a grid (PlaceInGrid),
 * the layout frames (PlaceIntoFrames) or a single binding of all their fields. The helpers in
 * placing are shared with those files: FieldsOf and BindRecord bind a record's fields, while
 * RunDialog and WasConfirmed run a modal dialog and read the user's answer.
 */
#include "binding/interfaces/IvlSuite.h"
#include "binding/ui/PluginDialogs.h"
#include "common/VLDocumentHelpers.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/DifferenceState.h"
#include "dataengine/tf/Record.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/dialogs/IvlOffsetOptionData.h"
#include "panels/layout/LayoutFrameLayer.h"
#include "panels/placing/RecordPlacing.h"
#include "panels/records/VLDtRcLstPnlActionComponent.h"
#include "resources/VLDialogIDs.h"

namespace placing {

std::vector<TF::FieldBase*> FieldsOf(const TF::Record& record)
{
    // The record's descendant fields, in the order getDescendants gives them.
    return record.getDescendants();
}

bool BindRecord(IvlSuite& suite, const TF::Record& record)
{
    const std::vector<TF::FieldBase*> fields = FieldsOf(record);
    // False when the suite refuses the fields or applying them fails; the placing loops stop on
    // false.
    return suite.CanApplyDataFields(&fields) != kFalse &&
           suite.ApplyDataFields(&fields, kTrue) == kSuccess;
}

// Null when the dialog or its panel cannot be had or prepare refuses, so nothing is shown;
// otherwise the dialog, returned only after the wait so callers read what the user left in its
// panel.
InterfacePtr<IDialog> RunDialog(RsrcID view,
                                const std::function<bool(IControlView& panel)>& prepare)
{
    InterfacePtr<IDialog> dialog(CreatePluginDialog(view, IDialog::kMovableModal));
    IControlView* panel = dialog ? dialog->GetDialogPanel() : nullptr;
    if (!panel || !prepare(*panel)) {
        return InterfacePtr<IDialog>();
    }
    dialog->Open(nullptr, kTrue);
    dialog->WaitForDialog(kFalse);
    return dialog;
}

bool WasConfirmed(IDialog& dialog)
{
    // The panel's bool data says whether the user confirmed; a panel without it counts as
    // cancelled.
    InterfacePtr<IBoolData> confirmed(dialog.GetDialogPanel(), UseDefaultIID());
    return confirmed && confirmed->GetBool() != kFalse;
}

}  // namespace placing

void VLDtRcLstPnlActionComponent::PlaceRecords(IActiveContext* context)
{
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    InterfacePtr<ILayoutSelectionSuite> layout(selection, UseDefaultIID());
    InterfacePtr<IvlSuite> suite(selection, UseDefaultIID());
    InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
    if (!layout || !suite || !data) {
        return;
    }
    const std::vector<TF::Record*> selected = data->GetSelectedRecordObjects();
    if (selected.empty()) {
        return;
    }
    if (selected.size() == 1) {
        // One record is bound whatever its difference flags.
        (void)placing::BindRecord(*suite, *selected.front());
        return;
    }
    const std::vector<TF::FieldBase*> noFields;
    // With several records the work goes on only when the document has the layout-frame layer or
    // the suite accepts an empty field list.
    if (HasLayoutFrameLayer(this, GetFrontDocument()) == kFalse &&
        suite->CanApplyDataFields(&noFields) == kFalse) {
        return;
    }
    // Several records: those that exist only in the document are left out.
    std::vector<TF::Record*> records;
    for (TF::Record* record : selected) {
        // A record is left out when its difference flags carry the document-only bit, whatever
        // other bits are set; with flags 0 it is kept.
        if ((data->GetRecordDiffFlags(record) & static_cast<uint32>(TF::kDiffDocumentOnly)) == 0) {
            records.push_back(record);
        }
    }
    InterfacePtr<IDialog> dialog =
        placing::RunDialog(kVLOffsetOptionDialogRsrcID, [&records](IControlView& panel) {
            InterfacePtr<IvlOffsetOptionData> options(&panel, UseDefaultIID());
            if (!options) {
                return false;
            }
            // The dialog starts with all records in one row, for example 5 records as 5 columns
            // and 1 row.
            options->SetColumnCount(static_cast<int32>(records.size()));
            options->SetRowCount(1);
            return true;
        });
    // A dialog that could not be shown or was cancelled places nothing.
    if (!dialog || !placing::WasConfirmed(*dialog)) {
        return;
    }
    InterfacePtr<IvlOffsetOptionData> options(dialog->GetDialogPanel(), UseDefaultIID());
    const int32 mode = options->GetPlaceMode();
    if (mode == IvlOffsetOptionData::kPlaceInGrid) {
        placing::PlaceInGrid(context, *suite, records, *options);
    } else if (mode == IvlOffsetOptionData::kPlaceIntoFrames) {
        placing::PlaceIntoFrames(context, *suite, *data, records);
    } else if (mode == IvlOffsetOptionData::kPlaceAllAtOnce) {
        // All kept records' fields go into one list, record by record, for a single apply; any
        // other mode does nothing.
        std::vector<TF::FieldBase*> fields;
        for (const TF::Record* record : records) {
            const std::vector<TF::FieldBase*> own = placing::FieldsOf(*record);
            fields.insert(fields.end(), own.begin(), own.end());
        }
        if (suite->CanApplyDataFields(&fields) != kFalse) {
            (void)suite->ApplyDataFields(&fields, kTrue);
        }
    }
}
