#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The shell services of the user interface: the action and dialog managers on the
// application, the panel list and the tracker factory on the session, panel look-up among the
// utilities.
static constexpr InterfaceEntry kApplicationInterfaces[] = {
    {IID_IACTIONMANAGER, kActionManagerImpl},
    {IID_IDIALOGMGR, kDialogMgrImpl},
};
static constexpr InterfaceEntry kSessionInterfaces[] = {
    {IID_IPANELLIST, kPanelListImpl},
    {IID_ITRACKERFACTORY, kTrackerFactoryImpl},
};
static constexpr InterfaceEntry kUtilsInterfaces[] = {
    {IID_IPANELUTILS, kPanelUtilsImpl},
};
static constexpr AddInDefinition kShellAddIns[] = {
    {kApplicationBoss, kApplicationInterfaces},
    {kSessionBoss, kSessionInterfaces},
    {kUtilsBoss, kUtilsInterfaces},
};

static constexpr PluginResources kShellResources = PluginResources().AddIns(kShellAddIns);

HOST_REGISTER_AREA_RESOURCES(Shell, kShellResources);

}  // namespace host
