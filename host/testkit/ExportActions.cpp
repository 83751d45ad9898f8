/*
 * Registers, removes and lists export providers of the running host, each action wrapped in one
 * host.Call.
 */
#include "host/testkit/ExportActions.h"

#include "host/core/ids/PictureIDs.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/services/ServiceRegistry.h"
#include "host/core/session/ISession.h"
#include "host/session/Host.h"
#include "host/testkit/TestHost.h"

namespace host {

bool ExportActions::AddFailingExportProvider(TestHost& host)
{
    return host.Call([&] {
        Host& running = host.GetHost();
        // Without an object model no provider can be made, so this answers false without touching
        // the registry. Otherwise it answers what AddFirst answers.
        return running.GetObjectModel() &&
               running.GetServiceRegistry().AddFirst(
                   *running.GetObjectModel(), kFailingExportProviderBoss, kExportProviderService);
    });
}

void ExportActions::RemoveExportProviders(TestHost& host)
{
    host.Call([&] { host.GetHost().GetServiceRegistry().RemoveProviders(kExportProviderService); });
}

std::vector<ExportRecord> ExportActions::GetExports(TestHost& host)
{
    return host.Call([&] {
        InterfacePtr<IExportLog> log(host.GetSession(), UseDefaultIID());
        // A session without IExportLog answers an empty list.
        return log ? log->GetExports() : std::vector<ExportRecord>();
    });
}

}  // namespace host
