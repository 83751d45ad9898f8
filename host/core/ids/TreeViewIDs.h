#pragma once

#include "host/core/base/TypedID.h"

// IDs of tree views, their rows, event handlers and drag and drop inside a list. Numbers of the
// stand-in's own are 0x3D40 to 0x3D5F (of the user interface's block 0x3D00 to 0x3DFF); none of
// them is a number the plug-in uses.

// The type of a tree node (NodeIDClass::GetNodeType), an ID space of its own.
struct NodeTypeSpace {
    static constexpr const char* kName = "NodeType";
};
using NodeType = TypedID<NodeTypeSpace>;

// Tree views: the controller (selection) and manager (rows) on the tree widget, the node of a
// row, and what the plug-in gives a tree: its widget manager and its hierarchy adapter.
constexpr PMIID IID_ITREEVIEWCONTROLLER{0x66A};
constexpr PMIID IID_ITREEVIEWMGR{0x66B};
constexpr PMIID IID_ITREENODEIDDATA{0x671};
constexpr PMIID IID_ITREEVIEWWIDGETMGR{0x672};
constexpr PMIID IID_ITREEVIEWHIERARCHYADAPTER{0x673};

// The selection of a tree changed (protocol IID_ITREEVIEWCONTROLLER).
constexpr ClassID kTreeSelectionChangedMessage{0x76B};

// The name text of every row.
constexpr WidgetID kTreeNodeNameWidgetID{0x62C};

// The node type of UIDNodeID.
constexpr NodeType kUIDNodeIDNodeType{0x601};

// Event handlers, drag and drop, and the session's mouse position.
constexpr PMIID IID_IEVENTHANDLER{0x3D40};
constexpr PMIID IID_IDRAGDROPSOURCE{0x3D41};
constexpr PMIID IID_IDRAGDROPTARGET{0x3D42};
constexpr PMIID IID_IDRAGDROPCONTROLLER{0x3D43};
constexpr PMIID IID_IMOUSEPOSITION{0x3D44};

// A tree view widget: a container whose children are its rows, with the host's controller and
// manager and the host's default widget manager. A plug-in's tree class derives from it and
// adds its hierarchy adapter and, usually, its own widget manager.
constexpr ClassID kTreeViewWidgetBoss{0x3D40};
// The root widget of a row: a container with the row's node and the ordinary row event
// handler. A plug-in's row class derives from it (event handler wrapper, observers, drag
// source).
constexpr ClassID kTreeNodeWidgetBoss{0x3D41};
// The drag controller of one drag.
constexpr ClassID kDragDropControllerBoss{0x3D42};

constexpr ImplementationID kTreeViewControllerImpl{0x3D40};
constexpr ImplementationID kTreeViewMgrImpl{0x3D41};
constexpr ImplementationID kTreeNodeIDDataImpl{0x3D42};
constexpr ImplementationID kTreeViewWidgetMgrImpl{0x3D43};
// The ordinary row event handler; a plug-in row class that wraps it aggregates it under an
// interface ID of its own.
constexpr ImplementationID kTreeNodeEventHandlerImpl{0x3D44};
constexpr ImplementationID kDragDropControllerImpl{0x3D45};
constexpr ImplementationID kMousePositionImpl{0x3D46};
