#include "bases/vlBaseWidgetObserver.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/notification/ISubject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/IActiveContext.h"
#include "host/document/IDocument.h"
#include "host/ui/widgets/IControlView.h"
#include "layouttools/overset/OversetOptionActions.h"
#include "resources/VLID.h"

// The overset option panel's observer. While the panel shows it hears its two buttons, the
// layout selection and the front document (the document's own changes and, lazily, the overset
// and frame-definition commands, undo and redo among them), and rebuilds the list on each; it
// moves to the next front document when the active context changes. It never refills after its
// own commands directly: their messages arrive lazily, after the user's action returns.
class VLOverSetOptionPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit VLOverSetOptionPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void Update(ClassID message, ISubject* subject, PMIID protocol, ChangedBy changedBy) override
    {
        ActiveSelectionObserver::Update(message, subject, protocol, changedBy);
        if (protocol == IID_IDOCUMENT) {
            RefreshOversetOptionPanel(this);
        } else if (protocol == IID_IACTIVECONTEXT) {
            if (changedBy.GetInterfaceID() == IID_IDOCUMENT) {
                SwitchDocumentSubject(GetSessionActiveContext());
            }
        } else if (message == kTurnedOnMessage) {
            InterfacePtr<IControlView> widget(subject, UseDefaultIID());
            const WidgetID id = widget ? widget->GetWidgetID() : WidgetID();
            if (id == kVLOverSetDeleteButtonWidgetID) {
                DeleteSelectedOversetOptions(this);
            } else if (id == kVLOverSetAddButtonWidgetID) {
                AddOversetOption(this);
            }
        }
    }

    void AutoAttach() override
    {
        ActiveSelectionObserver::AutoAttach();
        for (WidgetID button : kButtons) {
            AttachToWidget(this, button, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        }
        RefreshOversetOptionPanel(this);
        // The base has attached to the active context for its document changes already.
        SwitchDocumentSubject(GetSessionActiveContext());
    }

    void AutoDetach() override
    {
        ActiveSelectionObserver::AutoDetach();
        for (WidgetID button : kButtons) {
            DetachFromWidget(this, button, IID_ITRISTATECONTROLDATA, IID_IOBSERVER);
        }
        if (GetObservedDocument() != nullptr) {
            DetachFromDocumentSubject();
        }
    }

    void LazyUpdate(ISubject* subject, PMIID protocol, const LazyNotificationData* data) override
    {
        CObserver::LazyUpdate(subject, protocol, data);
        RefreshOversetOptionPanel(this);
    }

protected:
    void HandleSelectionChanged(const ISelectionMessage*) override
    {
        RefreshOversetOptionPanel(this);
    }
    void HandleSelectionUpdate(ClassID, ISubject*, PMIID, ChangedBy) override
    {
        RefreshOversetOptionPanel(this);
    }
    void HandleActiveSelectionChanged() override { RefreshOversetOptionPanel(this); }

private:
    static constexpr WidgetID kButtons[] = {kVLOverSetDeleteButtonWidgetID,
                                            kVLOverSetAddButtonWidgetID};
};

CREATE_PMINTERFACE(VLOverSetOptionPanelWidgetObserver, kVLOverSetOptionPanelWidgetObserverImpl);
