/*
 * Carries out the overset option panel's work. RefreshOversetOptionPanel reads the selection's XML
 * element and enables the add and delete buttons only when the selection has element items and the
 * element is not nil; it then rebuilds the tree through ShowOversetOptionsOf. AddOversetOption and
 * DeleteSelectedOversetOptions make their changes through the frame-definition suite and then
 * refresh, so the list is rebuilt from what the frame holds rather than patched.
 * RunOversetOptionDialog hands an option to the dialog panel's data and reads it back only when
 * the panel's flag says it was accepted.
 */
#include "layouttools/overset/OversetOptionActions.h"

#include "bases/vlBaseWidgetObserver.h"
#include "binding/interfaces/IvlOversetOptionItemData.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/interfaces/IvlTmplFmtDefSuite.h"
#include "binding/selection/SelectionHelpers.h"
#include "binding/ui/PluginDialogs.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/document/xml/XMLReference.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/treeview/ITreeViewController.h"
#include "host/ui/treeview/ITreeViewMgr.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/overset/IvlOversetOptionListViewDataModel.h"
#include "layouttools/overset/vlOversetOptionNodeIDClass.h"
#include "resources/VLID.h"

static void enableButtons(IPMUnknown* panel, bool16 enable)
{
    CvlBaseWidgetObserver::EnableWidget(panel, kVLOverSetDeleteButtonWidgetID, enable);
    CvlBaseWidgetObserver::EnableWidget(panel, kVLOverSetAddButtonWidgetID, enable);
}

void ShowOversetOptionsOf(IControlView* tree, const XMLReference& element)
{
    InterfacePtr<IvlOversetOptionListViewDataModel> model(tree, UseDefaultIID());
    InterfacePtr<ITreeViewMgr> rows(tree, UseDefaultIID());
    if (!model || !rows) {
        return;
    }
    // The model is rebuilt before the rows are cleared and re-rooted, so the new rows read the new
    // copies.
    model->Rebuild(element);
    rows->ClearTree();
    rows->ChangeRoot();
}

void RefreshOversetOptionPanel(IPMUnknown* panel)
{
    // Disabled first, so any path that finds no element leaves both buttons off.
    enableButtons(panel, kFalse);
    XMLReference element;
    InterfacePtr<IvlSuite> suite(GetSelectionManager(), UseDefaultIID());
    if (suite && suite->SelectionHasElementItems()) {
        suite->GetSelectionXMLElement(element);
        // A default XMLReference is nil; a selection that yields it counts as having no element.
        if (element != XMLReference()) {
            enableButtons(panel, kTrue);
        }
    }
    // Runs even with no element, so the nil reference empties the list.
    ShowOversetOptionsOf(CvlBaseWidgetObserver::FindWidget(panel, kVLOverSetTreeWidgetID), element);
}

bool RunOversetOptionDialog(const VLOversetOptionItem& editing, VLOversetOptionItem& result)
{
    InterfacePtr<IDialog> dialog(
        CreatePluginDialog(kVLOverSetOptionDialogRsrcID, IDialog::kMovableModal));
    IControlView* dialogPanel = dialog ? dialog->GetDialogPanel() : nullptr;
    InterfacePtr<IvlOversetOptionItemData> data(dialogPanel, UseDefaultIID());
    InterfacePtr<IBoolData> accepted(dialogPanel, UseDefaultIID());
    if (!data || !accepted) {
        return false;
    }
    // Set before Open so that the dialog starts from the given option.
    data->SetItem(editing);
    dialog->Open();
    dialog->WaitForDialog();
    if (!accepted->GetBool()) {
        return false;
    }
    result = data->GetItem();
    return true;
}

void AddOversetOption(IPMUnknown* panel)
{
    VLOversetOptionItem item;
    if (!RunOversetOptionDialog(VLOversetOptionItem(), item)) {
        return;
    }
    InterfacePtr<IvlTmplFmtDefSuite> suite(GetSelectionManager(), UseDefaultIID());
    if (suite) {
        // A failed command is the host's to report; the list shows what the frame holds.
        (void)suite->AddOversetOptionItem(item);
    }
    RefreshOversetOptionPanel(panel);
}

void DeleteSelectedOversetOptions(IPMUnknown* panel)
{
    InterfacePtr<IvlTmplFmtDefSuite> suite(GetSelectionManager(), UseDefaultIID());
    if (!suite) {
        return;
    }
    InterfacePtr<ITreeViewController> controller(
        CvlBaseWidgetObserver::FindWidget(panel, kVLOverSetTreeWidgetID), UseDefaultIID());
    if (controller) {
        // A copy: each command's message may rebuild the list.
        const NodeIDList selected = controller->GetSelectedItems();
        for (const NodeID& node : selected) {
            TreeNodePtr<vlOversetOptionNodeIDClass> row(node);
            // The root row is skipped; only option rows are deleted.
            if (row && !row->IsRoot()) {
                (void)suite->DeleteOversetOptionItem(row->GetItem());
            }
        }
    }
    RefreshOversetOptionPanel(panel);
}
