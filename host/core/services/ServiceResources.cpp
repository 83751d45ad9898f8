#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The services area: the signal manager handed to responders of document signals, script
// requests, the clock, the process runner and reference conversion. Preflight rule objects are
// plug-in classes that aggregate the host's kPreflight...Impl implementations.
static constexpr InterfaceEntry kDocumentSignalMgrInterfaces[] = {
    {IID_ISIGNALMGR, kSignalMgrImpl},
    {IID_IDOCUMENTSIGNALDATA, kDocumentSignalDataImpl},
};

// Script requests: the request a provider receives and the object it addresses.
static constexpr InterfaceEntry kScriptRequestInterfaces[] = {
    {IID_ISCRIPTREQUESTDATA, kScriptRequestDataImpl},
};
static constexpr InterfaceEntry kScriptObjectInterfaces[] = {
    {IID_ISCRIPT, kScriptObjectImpl},
};

static constexpr ClassDefinition kServiceClasses[] = {
    {kDocumentSignalMgrBoss, kInvalidClass, kDocumentSignalMgrInterfaces},
    {kScriptRequestBoss, kInvalidClass, kScriptRequestInterfaces},
    {kScriptObjectBoss, kInvalidClass, kScriptObjectInterfaces},
};

// The session's clock and process runner; the reference-conversion utility.
static constexpr InterfaceEntry kServiceSessionInterfaces[] = {
    {IID_IHOSTCLOCK, kHostClockImpl},
    {IID_IPROCESSRUNNER, kProcessRunnerImpl},
};
static constexpr InterfaceEntry kServiceUtilsInterfaces[] = {
    {IID_IREFCONVERSIONUTILS, kRefConversionUtilsImpl},
};
static constexpr AddInDefinition kServiceAddIns[] = {
    {kSessionBoss, kServiceSessionInterfaces},
    {kUtilsBoss, kServiceUtilsInterfaces},
};

static constexpr PluginResources kServiceResources =
    PluginResources().Classes(kServiceClasses).AddIns(kServiceAddIns);

HOST_REGISTER_AREA_RESOURCES(Services, kServiceResources);

}  // namespace host
