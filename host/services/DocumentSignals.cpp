/*
 * Raises a document signal by making a new signal manager, setting its service ID and document,
 * and passing it to every responder registered for that signal. It returns quietly when there is
 * no current host, no object model, or no manager or signal data to make.
 */
#include "host/services/DocumentSignals.h"

#include "host/core/CreateObject.h"
#include "host/core/Host.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/services/IDocumentSignalData.h"
#include "host/services/IK2ServiceProvider.h"
#include "host/services/IResponder.h"
#include "host/services/ISignalMgr.h"
#include "host/services/ServiceRegistry.h"

namespace host {

void RaiseDocumentSignal(ServiceID signal, const UIDRef& document)
{
    Host* host = Host::FindCurrent();
    if (!host || !host->GetObjectModel()) {
        return;
    }
    InterfacePtr<ISignalMgr> signalMgr(
        CreateObject2<ISignalMgr>(host->GetObjectModel(), kDocumentSignalMgrBoss));
    InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
    if (!signalMgr || !data) {
        return;
    }
    signalMgr->SetServiceID(signal);
    data->SetDocument(document);

    // Each responder is held while it runs, so a responder cannot go away during its call.
    std::vector<InterfacePtr<IResponder>> responders;
    // Providers without IResponder are skipped. All responders are gathered before the first runs,
    // so the set that runs is fixed at this point.
    for (IK2ServiceProvider* provider : host->GetServiceRegistry().FindProviders(signal)) {
        InterfacePtr<IResponder> responder(provider, UseDefaultIID());
        if (responder) {
            responders.push_back(std::move(responder));
        }
    }
    for (const InterfacePtr<IResponder>& responder : responders) {
        responder->Respond(signalMgr.get());
    }
}

}  // namespace host
