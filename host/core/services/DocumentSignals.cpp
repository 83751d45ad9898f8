/*
 * Raises a document signal by making a signal manager boss, writing the signal and the document
 * into it, and calling Respond on the responder of each provider of that signal.
 */
#include "host/core/services/DocumentSignals.h"

#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/services/IDocumentSignalData.h"
#include "host/core/services/IK2ServiceProvider.h"
#include "host/core/services/IResponder.h"
#include "host/core/services/ISignalMgr.h"
#include "host/core/services/ServiceRegistry.h"
#include "host/core/session/HostState.h"

namespace host {

void RaiseDocumentSignal(ServiceID signal, const UIDRef& document)
{
    HostState* host = HostState::FindCurrent();
    // Without a host or an object model the signal is dropped with no report.
    if (!host || !host->GetObjectModel()) {
        return;
    }
    InterfacePtr<ISignalMgr> signalMgr(
        CreateObject2<ISignalMgr>(host->GetObjectModel(), kDocumentSignalMgrBoss));
    InterfacePtr<IDocumentSignalData> data(signalMgr, UseDefaultIID());
    // If the boss cannot be made or lacks the data interface, no responder is called.
    if (!signalMgr || !data) {
        return;
    }
    signalMgr->SetServiceID(signal);
    data->SetDocument(document);

    // Each responder is held while it runs, so a responder cannot go away during its call.
    std::vector<InterfacePtr<IResponder>> responders;
    // Every responder is gathered and held before the first Respond, so one that leaves the
    // registry during the round still gets its call; providers without IResponder are skipped.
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
