#include "binding/interfaces/IVLDataFieldUtils.h"
#include "common/VLFactoryList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/notification/IObserver.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/CResponder.h"
#include "host/core/services/CServiceProvider.h"
#include "host/core/services/IDocumentSignalData.h"
#include "host/core/services/ISignalMgr.h"
#include "host/core/session/UtilsBoss.h"
#include "host/core/strings/PMString.h"
#include "resources/VLID.h"

#include <vector>

// The plug-in's responder boss: it announces the three document signals and, on each, attaches
// or detaches the document's VLDocObserver. A document about to close also drops the data-field
// utilities' grouping, which holds element references of the document that filled it: a
// document opened next may take the closed one's place in memory, and the grouping must not
// take it for the one it was filled from.

// Serves a new document, an opened document (attach) and a document about to close (detach).
class VLDocServiceProvider : public CServiceProvider {
public:
    explicit VLDocServiceProvider(IPMUnknown* boss)
        : CServiceProvider(boss),
          mServiceIDs{kNewDocSignalResponderService, kOpenDocSignalResponderService,
                      kBeforeCloseDocSignalResponderService}
    {}

    void GetName(PMString* name) override
    {
        if (name != nullptr) {
            *name = PMString("VL Responder Service");
        }
    }
    ServiceID GetServiceID() override { return mServiceIDs.front(); }
    bool16 HasMultipleIDs() const override { return kTrue; }
    void GetServiceIDs(std::vector<ServiceID>& serviceIDs) override
    {
        serviceIDs.insert(serviceIDs.end(), mServiceIDs.begin(), mServiceIDs.end());
    }

private:
    std::vector<ServiceID> mServiceIDs;
};

CREATE_PMINTERFACE(VLDocServiceProvider, kVLDocServiceProviderImpl);

class VLDocResponder : public CResponder {
public:
    explicit VLDocResponder(IPMUnknown* boss) : CResponder(boss) {}

    void Respond(ISignalMgr* signalMgr) override
    {
        if (signalMgr == nullptr) {
            return;
        }
        const ServiceID signal = signalMgr->GetServiceID();
        InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
        if (!data) {
            return;
        }
        const UIDRef document = data->GetDocument();
        const bool attach =
            signal == kNewDocSignalResponderService || signal == kOpenDocSignalResponderService;
        const bool detach = signal == kBeforeCloseDocSignalResponderService;
        if ((!attach && !detach) || document.GetDataBase() == nullptr) {
            return;
        }
        if (detach) {
            InterfacePtr<IVLDataFieldUtils> utils(UtilsBoss::QueryUtils<IVLDataFieldUtils>());
            if (utils) {
                utils->ClearDataFieldsSet();
            }
        }
        InterfacePtr<IObserver> observer(document, IID_IVLDOCOBSERVER);
        if (!observer) {
            return;
        }
        if (attach) {
            observer->AutoAttach();
        } else {
            observer->AutoDetach();
        }
    }
};

CREATE_PMINTERFACE(VLDocResponder, kVLDocResponderImpl);
