/*
 * Defines the observers of the Notes panel and its Refresh button, and the shared gPanelPlugInLog
 * they append to. The main observer builds on the active-selection observer and also attaches
 * itself to the flag check box. When the front document or active selection changes, it rewrites
 * the status text; when the check box changes, it performs the host's view-flag toggle. The second
 * observer and the button observer log attach and detach, and the button observer also logs each
 * press as refresh.
 */
#include "host/core/ids/PaletteIDs.h"
#include "host/core/notification/CObserver.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/document/IDocument.h"
#include "host/document/IDocumentList.h"
#include "host/selection/ISelectionManager.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/palettes/ActiveSelectionObserver.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/ITextControlData.h"
#include "tests/host/panelplugin/PanelPlugInFactoryList.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"

#include <string>

std::string gPanelPlugInLog;

// A null document is named "none"; any other name is returned as UTF-8.
static std::string documentName(const IDocument* document)
{
    PMString name;
    if (document) {
        document->GetName(name);
    }
    return document ? name.GetUTF8String() : std::string("none");
}

// The names of the open documents, in opening order.
static std::string openDocuments()
{
    InterfacePtr<IApplication> application(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IDocumentList> documents(application ? application->QueryDocumentList() : nullptr);
    std::string names;
    for (int32 i = 0; documents && i < documents->GetDocCount(); ++i) {
        // Names are joined by single spaces, with no space before the first.
        names += (names.empty() ? "" : " ") + documentName(documents->GetNthDoc(i));
    }
    return names;
}

namespace {

// The Notes panel's observer: it follows the active selection and shows the front document and
// the number of selected items in the panel's status text; its check box runs the host's
// view-flag action.
class PanelPlugInObserver final : public ActiveSelectionObserver {
public:
    explicit PanelPlugInObserver(IPMUnknown* boss) : ActiveSelectionObserver(boss) {}

    void AutoAttach() override
    {
        gPanelPlugInLog += "attach; ";
        // The base class attaches first; then the check box is hooked under the tristate protocol,
        // which Update tells apart by that protocol. If the box is not found, no attach is made.
        ActiveSelectionObserver::AutoAttach();
        if (InterfacePtr<ISubject> box = QueryWidgetSubject(kPanelPlugInFlagBoxWidgetID)) {
            box->AttachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        }
        ShowStatus();
    }

    void AutoDetach() override
    {
        gPanelPlugInLog += "detach; ";
        // Detach runs in reverse order of attach: the box first, then the base class.
        if (InterfacePtr<ISubject> box = QueryWidgetSubject(kPanelPlugInFlagBoxWidgetID)) {
            box->DetachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        }
        ActiveSelectionObserver::AutoDetach();
    }

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        // The base class sees every message first; only then are the two cases of this panel
        // handled.
        ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
        // A change on the active context whose changed interface is the document means the front
        // document changed; the log also records every open document.
        if (protocol == IID_IACTIVECONTEXT && changedBy.GetInterfaceID() == IID_IDOCUMENT) {
            IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
            gPanelPlugInLog += "front " + documentName(context->GetContextDocument()) + " of " +
                               openDocuments() + "; ";
            ShowStatus();
        } else if (protocol == IID_ITRISTATECONTROLDATA) {
            gPanelPlugInLog += "flag box; ";
            InterfacePtr<IApplication> application(
                GetExecutionContextSession()->QueryApplication());
            InterfacePtr<IActionManager> actions(application, UseDefaultIID());
            if (actions) {
                // The check box does not hold the flag itself; each change of it performs the
                // host's toggle action once, in the active context.
                actions->PerformAction(GetExecutionContextSession()->GetActiveContext(),
                                       kToggleViewFlagActionID);
            }
        }
    }

protected:
    // These three selection hooks only log, numbered 1 to 3 so tests can tell which one ran; only
    // the active-selection change refreshes the status.
    void HandleSelectionChanged(const ISelectionMessage*) override
    {
        gPanelPlugInLog += "selection 1; ";
    }
    void HandleSelectionAttributeChanged(const ISelectionMessage*) override
    {
        gPanelPlugInLog += "selection 2; ";
    }
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override
    {
        gPanelPlugInLog += "selection 3; ";
    }
    void HandleActiveSelectionChanged() override
    {
        gPanelPlugInLog += "active selection; ";
        ShowStatus();
    }

private:
    // Finds a child widget by ID through this boss's panel data and returns its subject, or a null
    // pointer when the panel or widget is absent.
    InterfacePtr<ISubject> QueryWidgetSubject(WidgetID widgetID) const
    {
        InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
        return InterfacePtr<ISubject>(panel ? panel->FindWidget(widgetID) : nullptr,
                                      UseDefaultIID());
    }

    void ShowStatus()
    {
        IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
        // For example, a front document "A" with two items selected shows "front A, 2 selected".
        const host::SelectionState selection = context->GetContextSelection()->GetSelection();
        const std::string status = "front " + documentName(context->GetContextDocument()) + ", " +
                                   std::to_string(selection.mItems.size()) + " selected";
        InterfacePtr<IPanelControlData> panel(this, UseDefaultIID());
        InterfacePtr<ITextControlData> text(
            panel ? panel->FindWidget(kPanelPlugInStatusWidgetID) : nullptr, UseDefaultIID());
        if (text) {
            // Marked untranslatable, so the status is shown as written instead of being looked up
            // as a string key.
            PMString shown(status);
            shown.SetTranslatable(kFalse);
            text->SetString(shown, kTrue, kFalse);
        }
    }
};

// A second observer of the panel boss, under its own IID: the host attaches it too.
class PanelPlugInSecondObserver final : public CObserver {
public:
    explicit PanelPlugInSecondObserver(IPMUnknown* boss)
        : CObserver(boss, IID_IPANELPLUGINSECONDOBSERVER)
    {}
    // It attaches to nothing; it only records that the host called it.
    void AutoAttach() override { gPanelPlugInLog += "attach second; "; }
    void AutoDetach() override { gPanelPlugInLog += "detach second; "; }
};

// The Refresh button's own observer: it hears its button's presses while the panel shows.
class PanelPlugInButtonObserver final : public CObserver {
public:
    explicit PanelPlugInButtonObserver(IPMUnknown* boss) : CObserver(boss) {}

    void AutoAttach() override
    {
        gPanelPlugInLog += "attach button; ";
        // The subject queried is the button's own, since this observer lives on the button class.
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        subject->AttachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
    }
    void AutoDetach() override
    {
        gPanelPlugInLog += "detach button; ";
        InterfacePtr<ISubject> subject(this, UseDefaultIID());
        subject->DetachObserver(this, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
    }
    // Every message received counts as a press; the arguments are not checked.
    void Update(ClassID, ISubject*, PMIID, ChangedBy) override { gPanelPlugInLog += "refresh; "; }
};

}  // namespace

VL_REGISTER_IMPLEMENTATION(gPanelPlugInFactoryList, PanelPlugInObserver, kPanelPlugInObserverImpl);
VL_REGISTER_IMPLEMENTATION(gPanelPlugInFactoryList, PanelPlugInSecondObserver,
                           kPanelPlugInSecondObserverImpl);
VL_REGISTER_IMPLEMENTATION(gPanelPlugInFactoryList, PanelPlugInButtonObserver,
                           kPanelPlugInButtonObserverImpl);
