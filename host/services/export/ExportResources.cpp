#include "host/core/ids/PictureIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The export providers of service 0x16303, started in class order (PDF, then JPEG), and the
// failing provider the test face can put before them; the session's record of exports.
static constexpr InterfaceEntry kPDFExportInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kExportServiceProviderImpl},
    {IID_IEXPORTPROVIDER, kPDFExportProviderImpl},
};
static constexpr InterfaceEntry kJPEGExportInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kExportServiceProviderImpl},
    {IID_IEXPORTPROVIDER, kJPEGExportProviderImpl},
};
static constexpr InterfaceEntry kFailingExportInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kDormantServiceProviderImpl},
    {IID_IEXPORTPROVIDER, kFailingExportProviderImpl},
};
static constexpr ClassDefinition kExportClasses[] = {
    {kPDFExportProviderBoss, kInvalidClass, kPDFExportInterfaces},
    {kJPEGExportProviderBoss, kInvalidClass, kJPEGExportInterfaces},
    {kFailingExportProviderBoss, kInvalidClass, kFailingExportInterfaces},
};

static constexpr InterfaceEntry kExportSessionInterfaces[] = {
    {IID_IEXPORTLOG, kExportLogImpl},
};
static constexpr AddInDefinition kExportAddIns[] = {
    {kSessionBoss, kExportSessionInterfaces},
};

static constexpr PluginResources kExportResources =
    PluginResources().Classes(kExportClasses).AddIns(kExportAddIns);

HOST_REGISTER_AREA_RESOURCES(Export, kExportResources);

}  // namespace host
