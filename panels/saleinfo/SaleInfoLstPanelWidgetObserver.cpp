#include "bases/WorkspaceSubject.h"
#include "bases/vlBaseWidgetObserver.h"
#include "common/VLFactoryList.h"
#include "config/IvlDataRecordSetContena.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "panels/saleinfo/ISaleInfoListPanel.h"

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
        AttachToWorkspaceSubject(this, IID_IVLDATARECORDSETCONTENA);
    }

    void AutoDetach() override { DetachFromWorkspaceSubject(this, IID_IVLDATARECORDSETCONTENA); }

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
