#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/SelectionIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// Tools and trackers: the tool and tracker parents, the set-spread command, the session's tool
// registry and cursor, the layout utilities, and the layout view's control data and event
// handler (which drives the active tool's trackers).
static constexpr InterfaceEntry kToolInterfaces[] = {
    {IID_ICURSORPROVIDER, kToolCursorProviderImpl},
};
static constexpr InterfaceEntry kLayoutTrackerInterfaces[] = {
    {IID_ILAYOUTCONTROLDATA, kTrackerLayoutControlDataImpl},
};
static constexpr InterfaceEntry kSetSpreadCmdInterfaces[] = {
    {IID_ICOMMAND, kSetSpreadCmdImpl},
    {IID_ILAYOUTCMDDATA, kLayoutCmdDataImpl},
};
static constexpr ClassDefinition kToolClasses[] = {
    {kToolBoss, kInvalidClass, kToolInterfaces},
    {kLayoutTrackerBoss, kInvalidClass, kLayoutTrackerInterfaces},
    {kSetSpreadCmdBoss, kInvalidClass, kSetSpreadCmdInterfaces},
};

static constexpr InterfaceEntry kSessionToolInterfaces[] = {
    {IID_ITOOLREGISTRY, kToolRegistryImpl},
    {IID_ICURSORMGR, kCursorMgrImpl},
};
static constexpr InterfaceEntry kUtilsToolInterfaces[] = {
    {IID_ILAYOUTUTILS, kLayoutUtilsImpl},
    {IID_ILAYOUTUIUTILS, kLayoutUIUtilsImpl},
};
static constexpr InterfaceEntry kLayoutViewToolInterfaces[] = {
    {IID_ILAYOUTCONTROLDATA, kLayoutControlDataImpl},
    {IID_IEVENTHANDLER, kLayoutViewEventHandlerImpl},
};
static constexpr AddInDefinition kToolAddIns[] = {
    {kSessionBoss, kSessionToolInterfaces},
    {kUtilsBoss, kUtilsToolInterfaces},
    {kLayoutViewBoss, kLayoutViewToolInterfaces},
};

static constexpr PluginResources kToolResources =
    PluginResources().Classes(kToolClasses).AddIns(kToolAddIns);

HOST_REGISTER_AREA_RESOURCES(Tools, kToolResources);

}  // namespace host
