/*
 * Declares this area's boss classes. The tree view and row widgets extend the panel widget boss
 * with their tree interfaces, and the drag-and-drop controller boss has no parent. The session
 * boss also gets a mouse-position interface as an add-in. Everything is registered under
 * TreeViews.
 */
#include "host/core/objectmodel/HostResources.h"

#include "host/core/ids/SessionIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/core/ids/UIIDs.h"

// The boss classes of tree views, rows and drags, and the session's mouse position.
namespace host {

static constexpr InterfaceEntry kTreeViewInterfaces[] = {
    {IID_ITREEVIEWCONTROLLER, kTreeViewControllerImpl},
    {IID_ITREEVIEWMGR, kTreeViewMgrImpl},
    {IID_ITREEVIEWWIDGETMGR, kTreeViewWidgetMgrImpl},
};
// Each row widget carries its node data; MakeRow reports and skips a row view that lacks it.
static constexpr InterfaceEntry kTreeNodeInterfaces[] = {
    {IID_ITREENODEIDDATA, kTreeNodeIDDataImpl},
    {IID_IEVENTHANDLER, kTreeNodeEventHandlerImpl},
};
static constexpr InterfaceEntry kDragDropControllerInterfaces[] = {
    {IID_IDRAGDROPCONTROLLER, kDragDropControllerImpl},
};

static constexpr ClassDefinition kTreeViewClasses[] = {
    {kTreeViewWidgetBoss, kPanelWidgetBoss, kTreeViewInterfaces},
    {kTreeNodeWidgetBoss, kPanelWidgetBoss, kTreeNodeInterfaces},
    {kDragDropControllerBoss, kInvalidClass, kDragDropControllerInterfaces},
};

static constexpr InterfaceEntry kTreeViewSessionInterfaces[] = {
    {IID_IMOUSEPOSITION, kMousePositionImpl},
};
static constexpr AddInDefinition kTreeViewAddIns[] = {
    {kSessionBoss, kTreeViewSessionInterfaces},
};

static constexpr PluginResources kTreeViewResources =
    PluginResources().Classes(kTreeViewClasses).AddIns(kTreeViewAddIns);

HOST_REGISTER_AREA_RESOURCES(TreeViews, kTreeViewResources);

}  // namespace host
