/*
 * Carries out the data field list's commands: most of them read the tree's selected rows through
 * GetSelectedDataObjects, which turns the rows' path texts into the session's data objects, and
 * then work on the layout selection, on the document's data field elements or on the record list
 * panel. The panels are looked up by widget ID on every call, so nothing here holds a panel
 * between calls. Only SelectNextPlace keeps state from one press to the next, in mStepThrough.
 */
#include "panels/fields/VLDataFldActionComponent.h"

#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/IvlIgnoreDataUtils.h"
#include "dataengine/tf/Field.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/fields/DataFieldNodeIDClass.h"
#include "panels/fields/DataFieldTree.h"
#include "panels/records/IDataRcLstPanel.h"
#include "resources/VLID.h"

#include <set>

namespace {

InterfacePtr<IControlView> queryPanel(WidgetID panel)
{
    // Without the panel utilities this hands back a null panel, and each caller then treats the
    // panel as absent.
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    return InterfacePtr<IControlView>(panels ? panels->QueryPanelByWidgetID(panel) : nullptr);
}

bool hasSelectedRows()
{
    InterfacePtr<IControlView> panel = queryPanel(kVLDataFieldListPanelWidgetID);
    DataFieldTree tree(panel.get());
    // A missing controller counts as no selected row, and only the count is asked for, so checking
    // the state never resolves the rows to data objects.
    return tree.mController && tree.mController->CountSelected() > 0;
}

}  // namespace

std::vector<TF::FieldBase*> VLDataFldActionComponent::GetSelectedDataObjects()
{
    InterfacePtr<IControlView> panel = queryPanel(kVLDataFieldListPanelWidgetID);
    DataFieldTree tree(panel.get());
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!tree.mController || !data) {
        return {};
    }
    // Rows whose node is no DataFieldNodeIDClass are skipped. The other paths are gathered in the
    // controller's order and go to the session data in one call.
    std::vector<PMString> paths;
    for (const NodeID& node : tree.mController->GetSelectedItems()) {
        TreeNodePtr<DataFieldNodeIDClass> row(node);
        if (row) {
            paths.push_back(row->GetPath());
        }
    }
    return data->FindNestFields(paths);
}

void VLDataFldActionComponent::UpdateActionStates(IActiveContext* context, ActionStateList* list,
                                                  GSysPoint, IPMUnknown*)
{
    // Without a context, a list or a suite on the context's selection, the states stay as the host
    // handed them.
    if (!context || !list) {
        return;
    }
    InterfacePtr<IvlSuite> suite(context->GetContextSelection(), UseDefaultIID());
    if (!suite) {
        return;
    }
    // The three tests are worked out once for the whole list rather than once per action.
    const bool document = context->GetContextDocument() != nullptr;
    const bool formats = HasDataFormats();
    const bool rows = hasSelectedRows();
    for (int32 i = 0; i < list->Length(); ++i) {
        const ActionID action = list->GetNthAction(i);
        bool enabled = false;
        // Stepping needs no selected row. With none it only clears the layout selection and resets
        // the step-through.
        if (action == kVLSelectNextFieldPlaceActionID) {
            enabled = formats && document;
        } else if (action == kVLApplyDataFieldsActionID ||
                   action == kVLUpdateDataFieldValuesActionID ||
                   action == kVLShowSelectionDataActionID ||
                   action == kVLToggleFieldIgnoreActionID) {
            enabled = rows && formats && document;
        }
        // Any action not named above is shown disabled.
        list->SetNthActionState(i, enabled ? kEnabledAction : kDisabled_Unselected);
    }
}

void VLDataFldActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint,
                                        IPMUnknown*)
{
    if (action == kVLApplyDataFieldsActionID) {
        ApplySelectedFields(context);
    } else if (action == kVLUpdateDataFieldValuesActionID) {
        WriteSelectedFieldValues();
    } else if (action == kVLSelectNextFieldPlaceActionID) {
        SelectNextPlace(context);
    } else if (action == kVLShowSelectionDataActionID) {
        ShowSelectionData(context);
    } else if (action == kVLToggleFieldIgnoreActionID) {
        ToggleSelectedFieldsIgnore();
    }
}

void VLDataFldActionComponent::ApplySelectedFields(IActiveContext* context)
{
    // The whole selection goes to CanApplyDataFields at once. Frames are fitted here, unlike on a
    // row's double click.
    InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                 UseDefaultIID());
    if (!suite) {
        return;
    }
    const std::vector<TF::FieldBase*> objects = GetSelectedDataObjects();
    if (suite->CanApplyDataFields(&objects)) {
        (void)suite->ApplyDataFields(&objects, /*fitFrames=*/kTrue);
    }
}

void VLDataFldActionComponent::WriteSelectedFieldValues()
{
    InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
    if (!facade) {
        return;
    }
    // Field sets are skipped. Each field is written into every element of the document that is
    // bound to it, and the facade's answers are ignored.
    VL::ManagedDataFieldsUtils document;
    for (TF::FieldBase* object : GetSelectedDataObjects()) {
        auto* field = dynamic_cast<TF::Field*>(object);
        if (field == nullptr) {
            continue;
        }
        for (const VL::DataFieldElement& element : document.FindElementsByDataObject(*field)) {
            (void)facade->WriteFieldValue(element.GetXMLReference(), field);
        }
    }
}

void VLDataFldActionComponent::SelectNextPlace(IActiveContext* context)
{
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    if (!selection) {
        return;
    }
    // The layout selection is cleared first, so a press that reaches no place leaves nothing
    // selected.
    selection->DeselectAll();
    std::vector<TF::Field*> fields;
    for (TF::FieldBase* object : GetSelectedDataObjects()) {
        if (auto* field = dynamic_cast<TF::Field*>(object)) {
            fields.push_back(field);
        }
    }
    // The remembered position counts only while its field is still among the selected rows;
    // otherwise the walk starts at the first field again.
    bool remembered = false;
    for (const TF::Field* field : fields) {
        remembered = remembered || field->getPathString() == mStepThrough.mFieldPath;
    }
    if (!remembered) {
        mStepThrough.mCounter = 0;
    }
    VL::ManagedDataFieldsUtils document;
    // With fields A (two places) and B (one place) selected, the presses select A's first place,
    // then A's second, then B's first: on the third press A's count runs out, the counter drops to
    // 0 and the loop goes on to B. The fourth press runs past B's last place and selects nothing,
    // and the fifth starts again at A.
    for (TF::Field* field : fields) {
        // While a field is being walked, every other field in the list is skipped until that field
        // is reached.
        if (mStepThrough.mCounter > 0 && field->getPathString() != mStepThrough.mFieldPath) {
            continue;
        }
        const std::vector<VL::DataFieldElement> places = document.FindElementsByDataObject(*field);
        if (mStepThrough.mCounter == 0) {
            if (places.empty()) {
                continue;
            }
            places.front().SelectInDocument(selection);
            mStepThrough.mFieldPath = field->getPathString();
            mStepThrough.mCounter = 1;
            return;
        }
        if (static_cast<std::size_t>(mStepThrough.mCounter) < places.size()) {
            places[static_cast<std::size_t>(mStepThrough.mCounter)].SelectInDocument(selection);
            ++mStepThrough.mCounter;
            return;
        }
        // Past the last place of the remembered field: the next field with a place follows.
        mStepThrough.mCounter = 0;
    }
    // No place was selected on this press, so the next press begins with the first field that has
    // a place.
    mStepThrough.mCounter = 0;
}

void VLDataFldActionComponent::ShowSelectionData(IActiveContext* context)
{
    InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                 UseDefaultIID());
    if (!suite) {
        return;
    }
    std::vector<VL::DataFieldElement> elements;
    suite->GetSelectedDataFieldElements(elements);
    // The set keeps each record key once, in sorted order, and drops empty keys.
    std::set<WideString> distinct;
    for (const VL::DataFieldElement& element : elements) {
        const WideString key = element.GetRecordKey();
        if (!key.empty()) {
            distinct.insert(key);
        }
    }
    InterfacePtr<IControlView> recordPanel = queryPanel(kVLDataRecordListPanelWidgetID);
    InterfacePtr<IDataRcLstPanel> records(recordPanel, UseDefaultIID());
    if (!records) {
        return;
    }
    // The record list is asked to select the keys even when there are none or several. The field
    // list shows a record only when exactly one is selected, hence the stop below.
    records->SelectRecordsByKeys(std::vector<WideString>(distinct.begin(), distinct.end()));
    if (distinct.size() != 1) {
        return;
    }
    InterfacePtr<IControlView> fieldPanel = queryPanel(kVLDataFieldListPanelWidgetID);
    DataFieldTree tree(fieldPanel.get());
    if (!tree.IsWhole()) {
        return;
    }
    for (const VL::DataFieldElement& element : elements) {
        const WideString path = element.GetDataPath();
        if (path.empty()) {
            continue;
        }
        // FindNodeOfPath rebuilds the list first when it is marked out of date. A path that has no
        // row is passed over.
        const NodeID node = tree.FindNodeOfPath(PMString(path));
        if (node.IsValid()) {
            tree.mController->Select(node, /*invalidate=*/kTrue, /*notify=*/kTrue);
        }
    }
}

void VLDataFldActionComponent::ToggleSelectedFieldsIgnore()
{
    InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
    if (ignore) {
        ignore->ToggleFieldsIgnore(GetSelectedDataObjects());
    }
}

CREATE_PMINTERFACE(VLDataFldActionComponent, kVLDataFldActionComponentImpl);
