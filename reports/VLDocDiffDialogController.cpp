/*
 * Sets up and confirms the difference check dialog on top of the shared base dialog controller.
 * Initialization fills the two document lists and the record set list through the private Fill and
 * Select helpers, sets the two mode radio buttons and the default option indexes, and then
 * disables the record set widgets. Confirming only records yes or no in the boss's IBoolData, so
 * the widget state is all that later readers see. The helpers skip a widget or interface that is
 * not found rather than treating it as an error.
 */
#include "bases/CvlBaseDialogController.h"
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IStringListControlData.h"
#include "reports/RecordSetEntries.h"
#include "resources/VLReportIDs.h"

// The difference check dialog: both document lists hold every open document (the second one
// with the front document chosen), the dialog opens in the first kind of comparison with the
// record set widgets disabled, and the record set list holds the session's record sets with
// its selected one chosen. Confirming sets the dialog's accepted flag when a first document is
// chosen; the choices stay in the widgets (IVLDocDiffDialogData reads them).
class VLDocDiffDialogController final : public CvlBaseDialogController {
public:
    explicit VLDocDiffDialogController(IPMUnknown* boss) : CvlBaseDialogController(boss) {}

    void InitializeDialogFields(IActiveContext* context) override
    {
        CvlBaseDialogController::InitializeDialogFields(context);
        // Both lists get the same names in document list order, so an entry's index is the
        // document's index in the application's document list, which is how IVLDocDiffDialogData
        // maps a choice back to a document.
        const std::vector<PMString> names = DocumentNames();
        for (const WidgetID widget :
             {kVLDocDiffFirstDocumentWidgetID, kVLDocDiffSecondDocumentWidgetID}) {
            // Passing -1 leaves both lists without a choice; the second list is given one just
            // below.
            Fill(widget, names, -1, kFalse);
        }
        InterfacePtr<IStringListControlData> second(
            QueryListControlDataInterface(kVLDocDiffSecondDocumentWidgetID));
        // The list holds names only, so the front document is found by name lookup. With no front
        // document the second list stays without a choice.
        if (second && HasFrontDocument()) {
            Select(kVLDocDiffSecondDocumentWidgetID, second->GetIndex(GetFrontDocumentName()),
                   kTrue, kFalse);
        }
        // The document mode radio starts on and the record set one off, matching the record set
        // widgets disabled below; the observer switches both later through
        // IVLDocDiffDialogData::SetMode.
        SetTriStateControlData(kVLDocDiffDocumentModeWidgetID, kTrue, nullptr, kTrue, kTrue);
        SetTriStateControlData(kVLDocDiffRecordSetModeWidgetID, kFalse, nullptr, kTrue, kTrue);
        // The document option starts at its second entry (index 1), the record set option at its
        // first.
        Select(kVLDocDiffDocumentOptionWidgetID, 1, kTrue, kFalse);
        Select(kVLDocDiffRecordSetOptionWidgetID, 0, kTrue, kFalse);
        // The list is filled before it is disabled, so it already holds its choice when the user
        // switches to record set mode.
        FillRecordSets();
        DisableWidget(kVLDocDiffRecordSetWidgetID);
        DisableWidget(kVLDocDiffRecordSetOptionWidgetID);
        // The flag is cleared on every open, so a dialog closed without confirming reads as not
        // accepted.
        SetAccepted(kFalse);
    }

    // No checks of its own; the base class's answer stands.
    WidgetID ValidateDialogFields(IActiveContext* context) override
    {
        return CvlBaseDialogController::ValidateDialogFields(context);
    }

    // The dialog counts as accepted only when the first document list has a choice; the second
    // list is not checked here.
    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        InterfacePtr<IDropDownListController> first(FindWidget(kVLDocDiffFirstDocumentWidgetID),
                                                    UseDefaultIID());
        // -1 is the drop-down's no-choice index, the state Fill leaves the list in at the start.
        SetAccepted(first && first->GetSelected() != -1 ? kTrue : kFalse);
    }

private:
    // A name is pushed even for a null document, left empty, so list indexes stay aligned with
    // document list indexes.
    static std::vector<PMString> DocumentNames()
    {
        std::vector<PMString> names;
        // With no session, application or document list, the result is empty and both document
        // lists end up empty.
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList()
                                                          : nullptr);
        for (int32 i = 0; documents && i < documents->GetDocCount(); ++i) {
            PMString name;
            if (const IDocument* document = documents->GetNthDoc(i)) {
                document->GetName(name);
            }
            names.push_back(name);
        }
        return names;
    }

    // The list deselected and emptied, then given the entries; `selected` chosen (nothing for
    // -1).
    void Fill(const WidgetID& widget, const std::vector<PMString>& entries, int32 selected,
              bool16 notify)
    {
        // Deselecting first keeps the old choice from surviving the refill.
        Select(widget, -1, kTrue, kFalse);
        InterfacePtr<IStringListControlData> list(QueryListControlDataInterface(widget));
        if (!list) {
            return;
        }
        list->Clear(kTrue, kFalse);
        for (const PMString& entry : entries) {
            list->AddString(entry, IStringListControlData::kEnd, kTrue, kFalse);
        }
        if (selected != -1) {
            Select(widget, selected, kTrue, notify);
        }
    }

    // The session's record sets, the one whose name is the session's selected record set's
    // chosen (the first when none is).
    void FillRecordSets()
    {
        std::vector<PMString> entries;
        // Starts at 0, so with no session data or no matching name the first entry is chosen; with
        // no record sets at all, index 0 is still passed for an empty list.
        int32 selected = 0;
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (data) {
            // current is null when the session's index selects nothing; then no name is compared
            // and the first entry is chosen.
            const TF::RecordSet* current = data->GetFormatAt(data->GetFormatIndex());
            const std::vector<TF::RecordSet*> sets = data->GetFormats();
            for (std::size_t i = 0; i < sets.size(); ++i) {
                entries.push_back(RecordSetEntryText(*sets[i]));
                // Matched by name, not by pointer; when two sets share a name, the last one
                // matched wins.
                if (current != nullptr && sets[i]->getName() == current->getName()) {
                    selected = static_cast<int32>(i);
                }
            }
        }
        // This is the only Fill call that asks for notification, so listeners of the record set
        // list hear the initial choice.
        Fill(kVLDocDiffRecordSetWidgetID, entries, selected, kTrue);
    }

    // Does nothing when the widget or its drop-down controller is missing.
    void Select(const WidgetID& widget, int32 index, bool16 invalidate, bool16 notify)
    {
        InterfacePtr<IDropDownListController> list(FindWidget(widget), UseDefaultIID());
        if (list) {
            list->Select(index, invalidate, notify);
        }
    }

    void SetAccepted(bool16 accepted)
    {
        // The flag is the boss's IBoolData, not a member, so it outlives this controller call and
        // is what tells whether the dialog was accepted.
        InterfacePtr<IBoolData> flag(this, UseDefaultIID());
        if (flag) {
            flag->Set(accepted);
        }
    }
};

CREATE_PMINTERFACE(VLDocDiffDialogController, kVLDocDiffDialogControllerImpl);
