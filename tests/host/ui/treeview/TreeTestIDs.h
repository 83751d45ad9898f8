#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/ids/TreeViewIDs.h"

// IDs of the tree-view test plug-in: its views, widgets, classes and implementations.
constexpr uint32 kTreeTestPrefix = 0x7A0000;

constexpr PluginID kTreeTestPlugInID{kTreeTestPrefix};

// Views: a panel with two trees, and the rows of style 2 and style 3.
constexpr RsrcID kTreePanelView{400};
constexpr RsrcID kTreeRowView{410};
constexpr RsrcID kTreeTallRowView{420};

constexpr WidgetID kTreePanelWidgetID{kTreeTestPrefix + 0x10};
constexpr WidgetID kTestTreeWidgetID{kTreeTestPrefix + 0x11};
// A tree whose view shows its root.
constexpr WidgetID kShownRootTreeWidgetID{kTreeTestPrefix + 0x12};
// A tree with the host's widget manager and the row styles of its view.
constexpr WidgetID kPlainTreeWidgetID{kTreeTestPrefix + 0x13};
constexpr WidgetID kTreeRowWidgetID{kTreeTestPrefix + 0x20};
constexpr WidgetID kTreeRowBoxWidgetID{kTreeTestPrefix + 0x21};

// The node type of TestTreeNode.
constexpr NodeType kTestNodeType{kTreeTestPrefix + 0x01};

// The test trees' data (ITestTreeModel), and the row's ordinary handler as the row's own event
// handler wraps it.
constexpr PMIID IID_ITESTTREEMODEL{kTreeTestPrefix + 0x01};
constexpr PMIID IID_ITESTORDINARYHANDLER{kTreeTestPrefix + 0x02};

constexpr ClassID kTestTreeBoss{kTreeTestPrefix + 0x01};
constexpr ClassID kTestRowBoss{kTreeTestPrefix + 0x02};
constexpr ClassID kTestIconBoxBoss{kTreeTestPrefix + 0x03};
constexpr ClassID kTestPlainTreeBoss{kTreeTestPrefix + 0x04};

constexpr ImplementationID kTestTreeModelImpl{kTreeTestPrefix + 0x01};
constexpr ImplementationID kTestTreeAdapterImpl{kTreeTestPrefix + 0x02};
constexpr ImplementationID kTestTreeWidgetMgrImpl{kTreeTestPrefix + 0x03};
constexpr ImplementationID kTestDropTargetImpl{kTreeTestPrefix + 0x04};
constexpr ImplementationID kTestRowObserverImpl{kTreeTestPrefix + 0x05};
constexpr ImplementationID kTestRowEventHandlerImpl{kTreeTestPrefix + 0x06};
constexpr ImplementationID kTestDragSourceImpl{kTreeTestPrefix + 0x07};
constexpr ImplementationID kTestIconBoxEventHandlerImpl{kTreeTestPrefix + 0x08};

// Picture resources of the row's icon check box.
constexpr RsrcID kTreeBoxOffPicture{330};
constexpr RsrcID kTreeBoxOnPicture{331};
