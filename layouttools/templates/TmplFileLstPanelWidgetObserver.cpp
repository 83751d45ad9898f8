/*
 * Keeps the template list panel in step with its widgets and with the workspace's template list
 * data while the panel is shown. AutoAttach refreshes the panel, then attaches to the folder
 * button, the tree's controller and the workspace subject; AutoDetach undoes each of these
 * attachments. Update routes each immediate message to one panel step, and LazyUpdate refreshes
 * the whole panel after the data changes.
 */
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IWorkspace.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/templates/ITmplFileListData.h"
#include "layouttools/templates/ITmplFileLstPanel.h"

namespace {

// Returns the session workspace's subject, where the template list data's messages are broadcast,
// or null when the workspace has none.
InterfacePtr<ISubject> queryWorkspaceSubject()
{
    return InterfacePtr<ISubject>(QuerySessionWorkspace(), UseDefaultIID());
}

}  // namespace

// The template list panel's observer. While the panel shows it hears the folder button, the
// list's selection and the template list data on the workspace (immediately and lazily): a new
// folder or a request to read the list again lists the folder, the preview switch changes the
// rows' style, and each lazy delivery refreshes the whole panel. It follows no document.
class TmplFileLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit TmplFileLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        // The panel is refreshed before attaching, so it shows the current folder, style and
        // selection even if nothing changes while it is shown.
        if (InterfacePtr<ITmplFileLstPanel> panel = QueryPanel()) {
            panel->RefreshAll();
        }
        AttachToWidget(this, kVLTmplFolderButtonWidgetID, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        AttachToWidget(this, kVLTmplFileTreeWidgetID, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
        InterfacePtr<ISubject> workspace = queryWorkspaceSubject();
        // The IsAttached check keeps a repeated AutoAttach from attaching twice; kBothAttachments
        // asks for both immediate and lazy delivery.
        if (workspace && !workspace->IsAttached(ISubject::kBothAttachments, this,
                                                IID_ITMPLFILELISTDATA, IID_IOBSERVER)) {
            workspace->AttachObserver(ISubject::kBothAttachments, this, IID_ITMPLFILELISTDATA,
                                      IID_IOBSERVER);
        }
    }

    void AutoDetach() override
    {
        DetachFromWidget(this, kVLTmplFolderButtonWidgetID, IID_ITRISTATECONTROLDATA,
                         IID_IOBSERVER);
        DetachFromWidget(this, kVLTmplFileTreeWidgetID, IID_ITREEVIEWCONTROLLER, IID_IOBSERVER);
        InterfacePtr<ISubject> workspace = queryWorkspaceSubject();
        // Only what is attached gets detached, mirroring AutoAttach.
        if (workspace && workspace->IsAttached(ISubject::kBothAttachments, this,
                                               IID_ITMPLFILELISTDATA, IID_IOBSERVER)) {
            workspace->DetachObserver(ISubject::kBothAttachments, this, IID_ITMPLFILELISTDATA,
                                      IID_IOBSERVER);
        }
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy) override
    {
        InterfacePtr<ITmplFileLstPanel> panel = QueryPanel();
        if (!panel) {
            return;
        }
        // Workspace messages are handled here and never reach the widget checks; other messages on
        // this protocol are left to LazyUpdate's full refresh.
        if (protocol == IID_ITMPLFILELISTDATA) {
            if (message == kVLTmplListChangedMessage || message == kVLTmplFolderChangedMessage) {
                panel->UpdateFolderAndList();
            } else if (message == kVLTmplPreviewFlagChangedMessage) {
                panel->ApplyPreviewStyle();
            }
            return;
        }
        // Widget messages are told apart by the subject's control view; a subject without one is
        // ignored.
        InterfacePtr<IControlView> widget(subject, UseDefaultIID());
        if (!widget) {
            return;
        }
        if (widget->GetWidgetID() == kVLTmplFolderButtonWidgetID && message == kTurnedOnMessage) {
            // Turning the folder button on runs the set-folder action.
            DoAction(kVLTmplSetFolderActionID);
        } else if (widget->GetWidgetID() == kVLTmplFileTreeWidgetID &&
                   message == kTreeSelectionChangedMessage) {
            // A new tree selection becomes the selected template.
            panel->UpdateSelectedTemplate();
        }
    }

    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override
    {
        // The base class handles the delivery first; only this protocol's lazy deliveries go on to
        // a full refresh.
        CObserver::LazyUpdate(subject, protocol, data);
        if (protocol != IID_ITMPLFILELISTDATA) {
            return;
        }
        if (InterfacePtr<ITmplFileLstPanel> panel = QueryPanel()) {
            panel->RefreshAll();
        }
    }

private:
    // The panel logic is queried on the same boss as this observer.
    InterfacePtr<ITmplFileLstPanel> QueryPanel() const
    {
        return InterfacePtr<ITmplFileLstPanel>(this, UseDefaultIID());
    }
};

CREATE_PMINTERFACE(TmplFileLstPanelWidgetObserver, kTmplFileLstPanelWidgetObserverImpl);
