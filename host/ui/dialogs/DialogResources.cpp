#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// Dialogs: the dialog boss (a panel with the dialog, its data for the opener and the host's
// dialog observer) and the session's scripted users.
static constexpr InterfaceEntry kDialogInterfaces[] = {
    {IID_IDIALOG, kDialogImpl},
    {IID_IBOOLDATA, kBoolDataImpl},
    {IID_ISTRINGLISTDATA, kStringListDataImpl},
    {IID_IPOINTLISTDATA, kPointListDataImpl},
    {IID_IOBSERVER, kDialogObserverImpl},
};
static constexpr ClassDefinition kDialogClasses[] = {
    {kDialogBoss, kPanelWidgetBoss, kDialogInterfaces},
};
static constexpr InterfaceEntry kDialogSessionInterfaces[] = {
    {IID_IDIALOGUSERS, kDialogUsersImpl},
};
static constexpr AddInDefinition kDialogAddIns[] = {
    {kSessionBoss, kDialogSessionInterfaces},
};

static constexpr PluginResources kDialogResources =
    PluginResources().Classes(kDialogClasses).AddIns(kDialogAddIns);

HOST_REGISTER_AREA_RESOURCES(Dialogs, kDialogResources);

}  // namespace host
