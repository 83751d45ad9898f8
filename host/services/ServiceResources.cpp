#include "host/core/HostResources.h"
#include "host/core/ids/ServiceIDs.h"

namespace host {

// The services area: the signal manager handed to responders of document signals.
static constexpr InterfaceEntry kDocumentSignalMgrInterfaces[] = {
    {IID_ISIGNALMGR, kSignalMgrImpl},
    {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl},
};

static constexpr ClassDefinition kServiceClasses[] = {
    {kDocumentSignalMgrBoss, kInvalidClass, kDocumentSignalMgrInterfaces},
};

static constexpr PluginResources kServiceResources = PluginResources().Classes(kServiceClasses);

HOST_REGISTER_AREA_RESOURCES(Services, kServiceResources);

} // namespace host
