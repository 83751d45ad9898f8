/*
 * Turns the difference check dialog's widget state into answers. Document choices become IDocument
 * pointers by indexing the application's document list, and the record set choice becomes a name
 * by indexing the session's record set list. The two option lists come back as raw indexes. The
 * answers are right only while those sources still have the order the lists were filled in.
 * SetMode is the one writer: it flips the radio buttons and enables the widgets of the chosen
 * kind.
 */
#include "common/HostStringConversion.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "dataengine/tf/RecordSet.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/session/IWorkspace.h"
#include "host/document/IDocumentList.h"
#include "host/ui/dialogs/IDialogController.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IDropDownListController.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "reports/IVLDocDiffDialogData.h"

// Reads the difference check dialog's widgets through the dialog boss's panel data (the whole
// widget tree) and its controller; it keeps nothing of its own.
class VLDocDiffDialogData final : public CPMUnknown<IVLDocDiffDialogData> {
public:
    explicit VLDocDiffDialogData(IPMUnknown* boss) : CPMUnknown<IVLDocDiffDialogData>(boss) {}

    IDocument* GetFirstDocument() const override
    {
        // A list with no choice, or a missing list, gives -1, which DocumentAt turns into null.
        return DocumentAt(SelectedIndex(kVLDocDiffFirstDocumentWidgetID));
    }
    IDocument* GetSecondDocument() const override
    {
        return DocumentAt(SelectedIndex(kVLDocDiffSecondDocumentWidgetID));
    }

    bool16 IsRecordSetMode() const override
    {
        InterfacePtr<IDialogController> controller(this, UseDefaultIID());
        // Without a controller this reports document mode; with one, any state of the document
        // radio other than selected means record set mode.
        return controller && controller->GetTriStateControlData(kVLDocDiffDocumentModeWidgetID) !=
                                 ITriStateControlData::kSelected
                   ? kTrue
                   : kFalse;
    }

    void SetMode(int32 mode) override
    {
        InterfacePtr<IDialogController> controller(this, UseDefaultIID());
        if (!controller) {
            return;
        }
        // Any mode other than 0 is treated as record set mode.
        const bool16 documents = mode == 0 ? kTrue : kFalse;
        controller->SetTriStateControlData(kVLDocDiffDocumentModeWidgetID, documents, nullptr,
                                           kFalse, kFalse);
        controller->SetTriStateControlData(kVLDocDiffRecordSetModeWidgetID, !documents, nullptr,
                                           kFalse, kFalse);
        // The document option is usable only in document mode; the record set list and its option
        // only in record set mode.
        Enable(kVLDocDiffDocumentOptionWidgetID, documents);
        Enable(kVLDocDiffRecordSetWidgetID, !documents);
        Enable(kVLDocDiffRecordSetOptionWidgetID, !documents);
    }

    PMString GetSelectedRecordSetName() const override
    {
        // The index is applied to the session's current record set list, which can differ from the
        // one filled when the dialog opened; an index out of range gives an empty name.
        const int32 index = SelectedIndex(kVLDocDiffRecordSetWidgetID);
        InterfacePtr<IvlDataRecordSetContena> data(QuerySessionWorkspace(), UseDefaultIID());
        if (!data || index < 0) {
            return PMString();
        }
        const std::vector<TF::RecordSet*> sets = data->GetFormats();
        if (static_cast<std::size_t>(index) >= sets.size()) {
            return PMString();
        }
        return ConvertToPMString(sets[static_cast<std::size_t>(index)]->getName());
    }

    // A raw index, -1 when nothing is chosen or the widget is missing; its meaning is left to the
    // caller.
    int32 GetRecordSetOptionIndex() const override
    {
        return SelectedIndex(kVLDocDiffRecordSetOptionWidgetID);
    }
    int32 GetDocumentOptionIndex() const override
    {
        return SelectedIndex(kVLDocDiffDocumentOptionWidgetID);
    }

private:
    IControlView* FindWidget(const WidgetID& widgetID) const
    {
        // kWholeTree searches nested panels too, so widgets inside group panels are found.
        InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
        return panel ? panel->FindWidget(widgetID, IPanelControlData::kWholeTree) : nullptr;
    }

    int32 SelectedIndex(const WidgetID& widgetID) const
    {
        InterfacePtr<IDropDownListController> list(FindWidget(widgetID), UseDefaultIID());
        return list ? list->GetSelected() : -1;
    }

    void Enable(const WidgetID& widgetID, bool16 enable) const
    {
        if (IControlView* widget = FindWidget(widgetID)) {
            if (enable) {
                widget->Enable(kTrue, kTrue);
            } else {
                widget->Disable(kTrue);
            }
        }
    }

    // Reads the live document list on every call, so a document closed after the lists were filled
    // shifts later indexes or pushes the index out of range, which gives null.
    static IDocument* DocumentAt(int32 index)
    {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList()
                                                          : nullptr);
        if (!documents || index < 0 || index >= documents->GetDocCount()) {
            return nullptr;
        }
        return documents->GetNthDoc(index);
    }
};

CREATE_PMINTERFACE(VLDocDiffDialogData, kVLDocDiffDialogDataImpl);
