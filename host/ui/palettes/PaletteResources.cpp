#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/HostResources.h"
#include "host/ui/actions/ActionDefinition.h"

namespace host {

// Palettes and menus: the palette panel boss (a panel widget with a persistent palette view),
// the panel and menu managers on the application, the panels' saved view states on the
// session workspace, and the host's view-flag action in the View menu.
static constexpr InterfaceEntry kPalettePanelInterfaces[] = {
    {IID_ICONTROLVIEW, kPalettePanelViewImpl},
};
static constexpr InterfaceEntry kViewFlagActionInterfaces[] = {
    {IID_IACTIONCOMPONENT, kViewFlagActionComponentImpl},
};
static constexpr ClassDefinition kPaletteClasses[] = {
    {kPalettePanelBoss, kPanelWidgetBoss, kPalettePanelInterfaces},
    {kViewFlagActionComponentBoss, kInvalidClass, kViewFlagActionInterfaces},
};

static constexpr InterfaceEntry kPaletteApplicationInterfaces[] = {
    {IID_IPANELMGR, kPanelMgrImpl},
    {IID_IMENUMANAGER, kMenuManagerImpl},
};
static constexpr InterfaceEntry kWorkspaceInterfaces[] = {
    {IID_IPANELVIEWSTATES, kPanelViewStatesImpl},
};
static constexpr AddInDefinition kPaletteAddIns[] = {
    {kApplicationBoss, kPaletteApplicationInterfaces},
    {kSessionWorkspaceBoss, kWorkspaceInterfaces},
};

static constexpr ActionDefinition kPaletteActions[] = {
    {kToggleViewFlagActionID, kViewFlagActionComponentBoss, "View Flag", "Main:&View",
     ActionEnabling::kCustomEnabling},
};

static constexpr PluginResources kPaletteResources =
    PluginResources().Classes(kPaletteClasses).AddIns(kPaletteAddIns).Actions(kPaletteActions);

HOST_REGISTER_AREA_RESOURCES(Palettes, kPaletteResources);

}  // namespace host
