#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/HostResources.h"
#include "host/ui/actions/ActionDefinition.h"

namespace host {

// The shell services of the user interface: the action and dialog managers on the
// application, the panel list and the tracker factory on the session, panel look-up among the
// utilities.
static constexpr InterfaceEntry kShellApplicationInterfaces[] = {
    {IID_IACTIONMANAGER, kActionManagerImpl},
    {IID_IDIALOGMGR, kDialogMgrImpl},
};
static constexpr InterfaceEntry kShellSessionInterfaces[] = {
    {IID_IPANELLIST, kPanelListImpl},
    {IID_ITRACKERFACTORY, kTrackerFactoryImpl},
};
static constexpr InterfaceEntry kShellUtilsInterfaces[] = {
    {IID_IPANELUTILS, kPanelUtilsImpl},
};
static constexpr AddInDefinition kShellAddIns[] = {
    {kApplicationBoss, kShellApplicationInterfaces},
    {kSessionBoss, kShellSessionInterfaces},
    {kUtilsBoss, kShellUtilsInterfaces},
};

static constexpr InterfaceEntry kPasteActionComponentInterfaces[] = {
    {IID_IACTIONCOMPONENT, kPasteActionComponentImpl},
};
static constexpr ClassDefinition kShellClasses[] = {
    {kPasteActionComponentBoss, kInvalidClass, kPasteActionComponentInterfaces},
};

// The host's paste actions, enabled while the clipboard holds items and a document is in front.
static constexpr ActionDefinition kShellActions[] = {
    {kPasteActionID, kPasteActionComponentBoss, "Paste", "Main:&Edit",
     ActionEnabling::kCustomEnabling},
    {kPasteInPlaceActionID, kPasteActionComponentBoss, "Paste in Place", "Main:&Edit",
     ActionEnabling::kCustomEnabling},
};

static constexpr PluginResources kShellResources =
    PluginResources().Classes(kShellClasses).AddIns(kShellAddIns).Actions(kShellActions);

HOST_REGISTER_AREA_RESOURCES(Shell, kShellResources);

}  // namespace host
