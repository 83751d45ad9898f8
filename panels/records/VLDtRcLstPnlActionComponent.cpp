/*
 * Runs the record list panel's menu and button commands and reports which of them are enabled.
 * UpdateActionStates judges each action by three flags computed once per call: a front document,
 * data formats, and selected records. DoAction dispatches by action ID to static helpers, and each
 * helper fetches what it needs afresh: the session data, the front document's managed data fields,
 * the record list panel or a host utility. The helpers that gather page items share
 * appendDistinctItems, where a set of UIDs keeps each item once while the UIDList keeps element
 * order. A helper that lacks an interface it needs does nothing further.
 */
#include "panels/records/VLDtRcLstPnlActionComponent.h"

#include "binding/differences/IDDifferenceCheckProcess.h"
#include "binding/elements/DataFieldSessionQueries.h"
#include "binding/elements/IDManagedDataField.h"
#include "binding/elements/ManagedDataFieldsUtils.h"
#include "binding/facade/RecordFieldsUpdate.h"
#include "binding/interfaces/DataFieldElement.h"
#include "binding/interfaces/IvlFacade.h"
#include "binding/interfaces/IvlSuite.h"
#include "binding/ui/PluginDialogs.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "config/IvlIgnoreDataUtils.h"
#include "dataengine/tf/Field.h"
#include "dataengine/tf/Record.h"
#include "host/core/commands/CmdUtils.h"
#include "host/core/commands/ICommand.h"
#include "host/core/data/IStringData.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IWorkspace.h"
#include "host/core/session/UtilsBoss.h"
#include "host/selection/ISelectionManager.h"
#include "host/selection/ISelectionSuites.h"
#include "host/ui/SDKFileOpenChooser.h"
#include "host/ui/SDKFolderChooser.h"
#include "host/ui/actions/ActionStateList.h"
#include "host/ui/panels/IPanelUtils.h"
#include "host/ui/widgets/IControlView.h"
#include "panels/datafiles/DataFileChoice.h"
#include "panels/records/IDataRcLstPanel.h"
#include "resources/VLID.h"

#include <unordered_set>

// Host file-type information of the data file chooser's two filters.
static constexpr uint32 kXMLFileTypeInfo = 0x116;
static constexpr uint32 kCSVFileTypeInfo = 0x121;

// Finds the record list panel through the panel utilities by its widget ID and asks it for
// IDataRcLstPanel. The result is null when the utilities, the panel or that interface is missing,
// so every caller tests it before use.
static InterfacePtr<IDataRcLstPanel> queryRecordListPanel()
{
    InterfacePtr<IPanelUtils> panels(UtilsBoss::QueryUtils<IPanelUtils>());
    InterfacePtr<IControlView> panel(
        panels ? panels->QueryPanelByWidgetID(kVLDataRecordListPanelWidgetID) : nullptr);
    return InterfacePtr<IDataRcLstPanel>(panel, UseDefaultIID());
}

bool VLDtRcLstPnlActionComponent::HasSelectedRecords()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    // False when there is no session data, which disables every action whose case below requires a
    // selection.
    return data && !data->GetSelectedRecords().empty();
}

// Appends the page items of the elements that `items` does not hold yet, in element order;
// `listed` holds the UIDs of `items`, so each element costs one lookup whatever the list's
// length. The first item gives an empty list its database.
static void appendDistinctItems(const std::vector<VL::DataFieldElement>& elements, UIDList& items,
                                std::unordered_set<UID>& listed)
{
    for (const VL::DataFieldElement& element : elements) {
        const UIDRef item = element.GetPageItemRef();
        // Only the first insertion into an unset, empty list builds it from a UIDRef, so the list
        // takes that item's database; later items are inserted by UID alone. The first UID also
        // goes into `listed`, so a repeat of it is skipped. For example, elements on items A, B, A
        // give the list A, B.
        if (items.GetDataBase() == nullptr && items.IsEmpty()) {
            items = UIDList(item);
            listed.insert(item.GetUID());
        } else if (listed.insert(item.GetUID()).second) {
            items.Insert(item.GetUID());
        }
    }
}

UIDList
VLDtRcLstPnlActionComponent::CollectItemUIDs(const std::vector<VL::DataFieldElement>& elements)
{
    // A fresh set for each call, so uniqueness holds only within these elements.
    UIDList items;
    std::unordered_set<UID> listed;
    appendDistinctItems(elements, items, listed);
    return items;
}

void VLDtRcLstPnlActionComponent::UpdateActionStates(IActiveContext* context, ActionStateList* list,
                                                     GSysPoint, IPMUnknown*)
{
    if (!context || !list) {
        return;
    }
    InterfacePtr<IvlSuite> suite(context->GetContextSelection(), UseDefaultIID());
    // Without the suite on the context's selection no state is written, and the list's entries are
    // left untouched.
    if (!suite) {
        return;
    }
    // All three tests are taken once before the loop, so every action in the list is judged
    // against the same snapshot.
    const bool document = context->GetContextDocument() != nullptr;
    const bool formats = HasDataFormats();
    const bool selected = HasSelectedRecords();
    for (int32 i = 0; i < list->Length(); ++i) {
        bool enabled = false;
        switch (list->GetNthAction(i).Get()) {
        case kVLExportIgnoreFileActionID.Get():
        case kVLImportIgnoreFileActionID.Get():
        case kVLRecordFilterActionID.Get():
        case kVLFindNextRecordActionID.Get():
        case kVLToggleSelectAllRecordsActionID.Get():
        case kVLSortOrderActionID.Get():
            enabled = formats;
            break;
        case kVLDifferenceCheckActionID.Get():
        case kVLSelectRecordsOfSelectionActionID.Get():
            enabled = document && formats;
            break;
        case kVLPlaceRecordsActionID.Get():
        case kVLUpdateRecordFieldsActionID.Get():
        case kVLSelectLinkedItemsActionID.Get():
            enabled = document && formats && selected;
            break;
        case kVLToggleRecordIgnoreActionID.Get():
            enabled = formats && selected;
            break;
        // Actions not named in a case are shown disabled.
        default:
            enabled = false;
            break;
        }
        list->SetNthActionState(i, enabled ? kEnabledAction : kDisabled_Unselected);
    }
}

void VLDtRcLstPnlActionComponent::DoAction(IActiveContext* context, ActionID action, GSysPoint,
                                           IPMUnknown*)
{
    // An action ID with no branch below does nothing.
    if (action == kVLOpenDataFileActionID) {
        ChooseDataFile();
    } else if (action == kVLChooseDataFolderActionID) {
        ChooseDataFolder();
    } else if (action == kVLExportIgnoreFileActionID || action == kVLImportIgnoreFileActionID) {
        // The ignore utilities are queried once for both directions; when they are missing,
        // neither export nor import runs.
        InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
        if (ignore && action == kVLExportIgnoreFileActionID) {
            ignore->ExportIgnoreFile();
        } else if (ignore) {
            ignore->ImportIgnoreFile();
        }
    } else if (action == kVLDifferenceCheckActionID) {
        RunDifferenceCheck();
    } else if (action == kVLRecordFilterActionID) {
        OpenDialog(kVLRecordFilterDialogRsrcID, true);
    } else if (action == kVLPlaceRecordsActionID) {
        PlaceRecords(context);
    } else if (action == kVLUpdateRecordFieldsActionID) {
        InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
        InterfacePtr<IvlFacade> facade(UtilsBoss::QueryUtils<IvlFacade>());
        if (!data || !facade) {
            return;
        }
        // One ManagedDataFieldsUtils is shared by the update of every selected record; with no
        // selected record the loop does nothing.
        VL::ManagedDataFieldsUtils document;
        for (const TF::Record* record : data->GetSelectedRecordObjects()) {
            UpdateRecordFields(*record, document, *facade);
        }
    } else if (action == kVLSelectLinkedItemsActionID) {
        SelectLinkedItems(context);
    } else if (action == kVLSelectRecordsOfSelectionActionID) {
        SelectRecordsOfSelection(context);
    } else if (action == kVLToggleRecordIgnoreActionID) {
        ToggleRecordIgnore();
    } else if (action == kVLFindNextRecordActionID) {
        // When the panel cannot be found, the action does nothing.
        if (InterfacePtr<IDataRcLstPanel> panel = queryRecordListPanel()) {
            panel->FindNextRecord();
        }
    } else if (action == kVLToggleSelectAllRecordsActionID) {
        if (InterfacePtr<IDataRcLstPanel> panel = queryRecordListPanel()) {
            panel->ToggleSelectAllRecords();
        }
    } else if (action == kVLSortOrderActionID) {
        OpenDialog(kVLSortOrderDialogRsrcID, false);
    }
}

void VLDtRcLstPnlActionComponent::ChooseDataFile()
{
    SDKFileOpenChooser chooser;
    chooser.SetTitle(TranslatedTitle("0x3b7c00kvlDataFileOpenMessageKey"));
    chooser.AddFilter(kXMLFileTypeInfo, PMString("XML file(*.xml)"));
    chooser.AddFilter(kCSVFileTypeInfo, PMString("CSV file(*.csv)"));
    chooser.ShowDialog();
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    // The path is passed on only when the user chose a file and the session data exists; otherwise
    // nothing is changed here.
    if (chooser.IsChosen() && data) {
        ChooseDataFilePath(*data, chooser.GetPath());
    }
}

void VLDtRcLstPnlActionComponent::ChooseDataFolder()
{
    SDKFolderChooser chooser;
    chooser.SetTitle(TranslatedTitle("0x3b7c00kvlDataFolderOpenMessageKey"));
    chooser.ShowDialog();
    const PMString path = chooser.GetPath();
    // An empty path is treated like a cancelled dialog.
    if (!chooser.IsChosen() || path.empty()) {
        return;
    }
    // The path travels in the command's IStringData, and the workspace is the command's only item;
    // the command's result is not checked.
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kVLSetDataFolderCmdBoss));
    InterfacePtr<IStringData> pathData(command, UseDefaultIID());
    InterfacePtr<IWorkspace> workspace = QuerySessionWorkspace();
    if (!command || !pathData || !workspace) {
        return;
    }
    pathData->Set(path);
    command->SetItemList(UIDList(GetUIDRef(workspace)));
    (void)CmdUtils::ProcessCommand(command);
}

void VLDtRcLstPnlActionComponent::RunDifferenceCheck()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!data) {
        return;
    }
    // The collector owns the managed fields; it outlives the process, which keeps a copy of
    // the list.
    VL::ManagedDataFieldsUtils document;
    const std::vector<TF::IDManagedDataField*> fields = document.GetManagedDataFields();
    // The process constructor takes TF::ManagedDataField pointers, so a vector of the base type is
    // built from the derived pointers.
    TF::IDDifferenceCheckProcess check(
        std::vector<TF::ManagedDataField*>(fields.begin(), fields.end()));
    data->RunDataProcess(&check);
}

void VLDtRcLstPnlActionComponent::OpenDialog(RsrcID view, bool waitForIt)
{
    // The record filter dialog is opened with waitForIt set, so this call returns only after
    // WaitForDialog returns; the sort order dialog is opened without waiting.
    InterfacePtr<IDialog> dialog(CreatePluginDialog(view, IDialog::kMovableModal));
    if (!dialog) {
        return;
    }
    dialog->Open(nullptr, kTrue);
    if (waitForIt) {
        dialog->WaitForDialog(kFalse);
    }
}

void VLDtRcLstPnlActionComponent::SelectLinkedItems(IActiveContext* context)
{
    ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
    InterfacePtr<ILayoutSelectionSuite> layout(selection, UseDefaultIID());
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    if (!selection || !layout || !data) {
        return;
    }
    // Every record's items in one list, so the selection changes once however many records
    // are selected.
    VL::ManagedDataFieldsUtils document;
    UIDList items;
    std::unordered_set<UID> listed;
    // `listed` is shared across records, so an item linked to two selected records is listed once.
    for (const TF::Record* record : data->GetSelectedRecordObjects()) {
        appendDistinctItems(document.FindElementsByRecordKey(*record), items, listed);
    }
    // When there are no linked items, or no selected record, the selection is cleared rather than
    // left as it was.
    if (items.IsEmpty()) {
        selection->DeselectAll();
    } else {
        // kReplace drops the previous selection, and the view scrolls to the new one.
        layout->SelectPageItems(items, Selection::kReplace, Selection::kScrollToSelection);
    }
}

void VLDtRcLstPnlActionComponent::SelectRecordsOfSelection(IActiveContext* context)
{
    InterfacePtr<IvlSuite> suite(context ? context->GetContextSelection() : nullptr,
                                 UseDefaultIID());
    if (!suite) {
        return;
    }
    std::vector<VL::DataFieldElement> elements;
    suite->GetSelectedDataFieldElements(elements);
    std::vector<WideString> keys;
    keys.reserve(elements.size());
    // Keys are not de-duplicated here: a record's key appears once for each of its selected
    // elements, in element order.
    for (const VL::DataFieldElement& element : elements) {
        keys.push_back(element.GetRecordKey());
    }
    // When the panel cannot be found, the keys are dropped.
    if (InterfacePtr<IDataRcLstPanel> panel = queryRecordListPanel()) {
        panel->SelectRecordsByKeys(keys);
    }
}

void VLDtRcLstPnlActionComponent::ToggleRecordIgnore()
{
    InterfacePtr<IvlDataRecordSetContena> data = QuerySessionData();
    InterfacePtr<IvlIgnoreDataUtils> ignore(UtilsBoss::QueryUtils<IvlIgnoreDataUtils>());
    if (!data || !ignore) {
        return;
    }
    const std::vector<TF::Record*> records = data->GetSelectedRecordObjects();
    // An empty selection makes no call.
    if (!records.empty()) {
        // The records are passed as TF::FieldBase pointers, the type ToggleRecordsIgnore takes.
        ignore->ToggleRecordsIgnore(std::vector<TF::FieldBase*>(records.begin(), records.end()));
    }
}

CREATE_PMINTERFACE(VLDtRcLstPnlActionComponent, kVLDtRcLstPnlActionComponentImpl);
