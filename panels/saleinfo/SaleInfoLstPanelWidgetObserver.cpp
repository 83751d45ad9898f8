#include "binding/VLDocumentHelpers.h"
#include "binding/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/ISubject.h"
#include "host/core/IWorkspace.h"
#include "host/core/InterfacePtr.h"
#include "panels/bases/vlBaseWidgetObserver.h"
#include "panels/saleinfo/ISaleInfoListPanel.h"

static InterfacePtr<ISubject> queryWorkspaceSubject()
{
    return InterfacePtr<ISubject>(QuerySessionWorkspace(), UseDefaultIID());
}

// The sale information list panel's observer: while the panel shows it hears the session data
// on the workspace and rebuilds the list when a data file was loaded or reloaded; every other
// message is dropped. It follows neither the selection nor the front document.
class SaleInfoLstPanelWidgetObserver : public vlBaseWidgetObserver {
public:
    explicit SaleInfoLstPanelWidgetObserver(IPMUnknown* boss)
        : vlBaseWidgetObserver(boss, IID_IOBSERVER)
    {}

    void AutoAttach() override
    {
        Reload();
        InterfacePtr<ISubject> workspace = queryWorkspaceSubject();
        if (workspace && !workspace->IsAttached(ISubject::kRegularAttachment, this,
                                                IID_IVLDATARECORDSETCONTENA, IID_IOBSERVER)) {
            workspace->AttachObserver(ISubject::kRegularAttachment, this,
                                      IID_IVLDATARECORDSETCONTENA, IID_IOBSERVER);
        }
    }

    void AutoDetach() override
    {
        InterfacePtr<ISubject> workspace = queryWorkspaceSubject();
        if (workspace && workspace->IsAttached(ISubject::kRegularAttachment, this,
                                               IID_IVLDATARECORDSETCONTENA, IID_IOBSERVER)) {
            workspace->DetachObserver(ISubject::kRegularAttachment, this,
                                      IID_IVLDATARECORDSETCONTENA, IID_IOBSERVER);
        }
    }

    void LazyUpdate(ISubject*, PMIID, const LazyNotificationData*) override {}

    void Update(ClassID message, ISubject*, PMIID protocol, ChangedBy) override
    {
        if (protocol == IID_IVLDATARECORDSETCONTENA &&
            (message == kVLDataFileChangedMessage || message == kVLDataReloadedMessage)) {
            Reload();
        }
    }

private:
    void Reload()
    {
        if (InterfacePtr<ISaleInfoListPanel> panel{this, UseDefaultIID()}) {
            panel->Reload();
        }
    }
};

CREATE_PMINTERFACE(SaleInfoLstPanelWidgetObserver, kSaleInfoLstPanelWidgetObserverImpl);
