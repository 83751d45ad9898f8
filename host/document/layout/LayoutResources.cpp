/*
 * Declares the layout area to the object model: which implementation serves each interface of each
 * class, which class each one derives from, and which interfaces the layout adds to documents and
 * to the utils boss. The implementation IDs name classes registered in other sources, such as the
 * command data in LayoutCmdData.cpp and the setup in LayoutDocumentSetup.cpp.
 * HOST_REGISTER_AREA_RESOURCES hands the whole set over under the name Layout.
 */
#include "host/core/ids/CommandIDs.h"
#include "host/core/ids/CoreIDs.h"
#include "host/core/ids/DocumentIDs.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/ids/ServiceIDs.h"
#include "host/core/ids/SessionIDs.h"
#include "host/core/objectmodel/HostResources.h"

namespace host {

// The layout area: spreads, layers, pages, page items, the layout commands and utilities, and
// what it adds to documents and the utils boss.

// Documents carry the layer list and the spread list (under two IDs).
static constexpr InterfaceEntry kDocumentLayoutInterfaces[] = {
    {IID_ILAYERLIST, kLayerListImpl},
    {IID_ISPREADLIST, kSpreadListImpl},
    {IID_IFIRSTSPREADLIST, kFirstSpreadListImpl},
};
// Added to kUtilsBoss through kLayoutAddIns below.
static constexpr InterfaceEntry kLayoutUtilsInterfaces[] = {
    {IID_IPAGEITEMTYPEUTILS, kPageItemTypeUtilsImpl},
    {IID_IGEOMETRYUTILS, kGeometryUtilsImpl},
    {IID_IRECTANGLEUTILS, kRectangleUtilsImpl},
};

// Spreads have their own geometry implementation, unlike pages and page items.
static constexpr InterfaceEntry kSpreadInterfaces[] = {
    {IID_ISPREAD, kSpreadImpl},
    {IID_IHIERARCHY, kHierarchyImpl},
    {IID_IGEOMETRY, kSpreadGeometryImpl},
    {IID_ITRANSFORM, kTransformImpl},
};
// Spread layers have a hierarchy to hold items but no geometry or transform of their own.
static constexpr InterfaceEntry kSpreadLayerInterfaces[] = {
    {IID_ISPREADLAYER, kSpreadLayerImpl},
    {IID_IHIERARCHY, kHierarchyImpl},
};
// Document layers are not in the hierarchy; they are reached through the layer list and the UID
// each spread layer stores.
static constexpr InterfaceEntry kDocumentLayerInterfaces[] = {
    {IID_IDOCUMENTLAYER, kDocumentLayerImpl},
};
static constexpr InterfaceEntry kPageInterfaces[] = {
    {IID_IHIERARCHY, kHierarchyImpl},
    {IID_IGEOMETRY, kGeometryImpl},
    {IID_ITRANSFORM, kTransformImpl},
};
// Every page item: its place, its extent and placement, its own subject (reached through
// 0x2201, as on workspaces), its name.
static constexpr InterfaceEntry kPageItemInterfaces[] = {
    {IID_IHIERARCHY, kHierarchyImpl}, {IID_IGEOMETRY, kGeometryImpl},
    {IID_ITRANSFORM, kTransformImpl}, {IID_ISUBJECT, kSubjectImpl},
    {IID_IWORKSPACE, kWorkspaceImpl}, {IID_IPAGEITEMNAME, kPageItemNameImpl},
};
// Graphic frames add IGraphicFrame to what text frames and rectangles share below.
static constexpr InterfaceEntry kGraphicFrameInterfaces[] = {
    {IID_IFRAMETYPE, kFrameTypeImpl},
    {IID_IFRAMEDATA, kFrameDataImpl},
    {IID_IGRAPHICFRAME, kGraphicFrameImpl},
};
static constexpr InterfaceEntry kFrameInterfaces[] = {
    {IID_IFRAMETYPE, kFrameTypeImpl},
    {IID_IFRAMEDATA, kFrameDataImpl},
};
// Groups name only their own geometry implementation.
static constexpr InterfaceEntry kGroupInterfaces[] = {
    {IID_IGEOMETRY, kGroupGeometryImpl},
};
static constexpr InterfaceEntry kPlacedContentInterfaces[] = {
    {IID_ICONTENTBOUNDS, kContentBoundsImpl},
};
// The multi-column item and its columns derive from no page item class, so IsPageItem is false for
// them: CreatePageItem refuses them and CheckChangeablePageItems fails on them.
static constexpr InterfaceEntry kMultiColumnInterfaces[] = {
    {IID_IHIERARCHY, kHierarchyImpl},
    {IID_IGEOMETRY, kGeometryImpl},
    {IID_ITRANSFORM, kTransformImpl},
    {IID_IMULTICOLUMNDATA, kMultiColumnDataImpl},
};
static constexpr InterfaceEntry kColumnInterfaces[] = {
    {IID_IHIERARCHY, kHierarchyImpl},
    {IID_IGEOMETRY, kGeometryImpl},
    {IID_ITRANSFORM, kTransformImpl},
};

// Commands: each its implementation and data.
static constexpr InterfaceEntry kTransformCmdInterfaces[] = {
    {IID_ICOMMAND, kTransformCmdImpl},
    {IID_ITRANSFORMCMDDATA, kTransformCmdDataImpl},
};
static constexpr InterfaceEntry kResizeCmdInterfaces[] = {
    {IID_ICOMMAND, kResizeCmdImpl},
    {IID_IRESIZECMDDATA, kResizeCmdDataImpl},
};
// Delete, clear and fit have no data interface; they get their items from the command's item list.
static constexpr InterfaceEntry kDeleteCmdInterfaces[] = {
    {IID_ICOMMAND, kDeleteCmdImpl},
};
static constexpr InterfaceEntry kClearFrameContentCmdInterfaces[] = {
    {IID_ICOMMAND, kClearFrameContentCmdImpl},
};
static constexpr InterfaceEntry kFitContentToFrameCmdInterfaces[] = {
    {IID_ICOMMAND, kFitContentToFrameCmdImpl},
};
static constexpr InterfaceEntry kDuplicateCmdInterfaces[] = {
    {IID_ICOMMAND, kDuplicateCmdImpl},
    {IID_IDUPLICATECMDDATA, kDuplicateCmdDataImpl},
};
static constexpr InterfaceEntry kGroupCmdInterfaces[] = {
    {IID_ICOMMAND, kGroupCmdImpl},
    {IID_ILISTCMDDATA, kListCmdDataImpl},
};
static constexpr InterfaceEntry kNewLayerCmdInterfaces[] = {
    {IID_ICOMMAND, kNewLayerCmdImpl},
    {IID_INEWLAYERCMDDATA, kNewLayerCmdDataImpl},
};
static constexpr InterfaceEntry kDeleteLayerCmdInterfaces[] = {
    {IID_ICOMMAND, kDeleteLayerCmdImpl},
};
static constexpr InterfaceEntry kNewPageItemCmdInterfaces[] = {
    {IID_ICOMMAND, kNewPageItemCmdImpl},
    {IID_INEWPAGEITEMCMDDATA, kNewPageItemCmdDataImpl},
};
static constexpr InterfaceEntry kNewSpreadCmdInterfaces[] = {
    {IID_ICOMMAND, kNewSpreadCmdImpl},
    {IID_INEWSPREADCMDDATA, kNewSpreadCmdDataImpl},
};
static constexpr InterfaceEntry kDocumentSetupInterfaces[] = {
    {IID_IK2SERVICEPROVIDER, kLayoutDocumentSetupProviderImpl},
    {IID_IDOCUMENTSETUP, kLayoutDocumentSetupImpl},
};

// The second column names the class each one derives from; classes with kPageItemBoss there count
// as page items. kDeleteUIItemsCmdBoss reuses the delete command's interfaces and so runs the same
// implementation.
static constexpr ClassDefinition kLayoutClasses[] = {
    {kSpreadBoss, kInvalidClass, kSpreadInterfaces},
    {kSpreadLayerBoss, kInvalidClass, kSpreadLayerInterfaces},
    {kDocumentLayerBoss, kInvalidClass, kDocumentLayerInterfaces},
    {kPageBoss, kInvalidClass, kPageInterfaces},
    {kPageItemBoss, kInvalidClass, kPageItemInterfaces},
    {kGraphicFrameBoss, kPageItemBoss, kGraphicFrameInterfaces},
    {kTextFrameBoss, kPageItemBoss, kFrameInterfaces},
    {kRectangleBoss, kPageItemBoss, kFrameInterfaces},
    {kGroupItemBoss, kPageItemBoss, kGroupInterfaces},
    {kPlacedContentBoss, kPageItemBoss, kPlacedContentInterfaces},
    {kMultiColumnItemBoss, kInvalidClass, kMultiColumnInterfaces},
    {kFrameColumnBoss, kInvalidClass, kColumnInterfaces},
    {kTransformCmdBoss, kInvalidClass, kTransformCmdInterfaces},
    {kResizeCmdBoss, kInvalidClass, kResizeCmdInterfaces},
    {kDeleteCmdBoss, kInvalidClass, kDeleteCmdInterfaces},
    {kDeleteUIItemsCmdBoss, kInvalidClass, kDeleteCmdInterfaces},
    {kClearFrameContentCmdBoss, kInvalidClass, kClearFrameContentCmdInterfaces},
    {kFitContentToFrameCmdBoss, kInvalidClass, kFitContentToFrameCmdInterfaces},
    {kDuplicateCmdBoss, kInvalidClass, kDuplicateCmdInterfaces},
    {kGroupCmdBoss, kInvalidClass, kGroupCmdInterfaces},
    {kNewLayerCmdBoss, kInvalidClass, kNewLayerCmdInterfaces},
    {kDeleteLayerCmdBoss, kInvalidClass, kDeleteLayerCmdInterfaces},
    {kNewPageItemCmdBoss, kInvalidClass, kNewPageItemCmdInterfaces},
    {kNewSpreadCmdBoss, kInvalidClass, kNewSpreadCmdInterfaces},
    {kLayoutDocumentSetupBoss, kInvalidClass, kDocumentSetupInterfaces},
};
// Documents gain the layer and spread lists, and the utils boss the layout utilities.
static constexpr AddInDefinition kLayoutAddIns[] = {
    {kDocBoss, kDocumentLayoutInterfaces},
    {kUtilsBoss, kLayoutUtilsInterfaces},
};

static constexpr PluginResources kLayoutResources =
    PluginResources().Classes(kLayoutClasses).AddIns(kLayoutAddIns);

HOST_REGISTER_AREA_RESOURCES(Layout, kLayoutResources);

}  // namespace host
