#pragma once

#include "host/core/base/TypedID.h"

// IDs of the layout area (host/document/layout): spreads, pages, layers, page items, their
// geometry, and the layout commands and utilities. Numbers of the stand-in's own are 0x3FA0 to
// 0x3FDF in every ID space; no number that the plug-in uses lies in that block.

// Interfaces the plug-in names by number.
constexpr PMIID IID_ILAYERLIST{0x301};
constexpr PMIID IID_IDOCUMENTLAYER{0x302};
constexpr PMIID IID_ISPREADLAYER{0x303};
constexpr PMIID IID_INEWLAYERCMDDATA{0x304};
constexpr PMIID IID_ILISTCMDDATA{0x401};
constexpr PMIID IID_ISPREADLIST{0x501};
constexpr PMIID IID_ISPREAD{0x502};
// The spread list again, as some callers reach it (for its first spread).
constexpr PMIID IID_IFIRSTSPREADLIST{0x52C};
constexpr PMIID IID_IDUPLICATECMDDATA{0xF01};
constexpr PMIID IID_IHIERARCHY{0x2C04};
// Present on graphic frames only.
constexpr PMIID IID_IGRAPHICFRAME{0x2C07};
constexpr PMIID IID_IRESIZECMDDATA{0x2C17};
constexpr PMIID IID_ITRANSFORMCMDDATA{0x2C28};
constexpr PMIID IID_IPAGEITEMTYPEUTILS{0x2C38};
constexpr PMIID IID_IRECTANGLEUTILS{0x2C39};
constexpr PMIID IID_IGEOMETRYUTILS{0x2C5A};
constexpr PMIID IID_IGEOMETRY{0x16C8};
constexpr PMIID IID_ITRANSFORM{0x16CA};
constexpr PMIID IID_IFRAMEDATA{0x16CD};
constexpr PMIID IID_ICONTENTBOUNDS{0x16D4};
constexpr PMIID IID_IFRAMETYPE{0x16201};

// Interfaces of the stand-in's own.
constexpr PMIID IID_IMULTICOLUMNDATA{0x3FA0};
constexpr PMIID IID_INEWPAGEITEMCMDDATA{0x3FA1};
constexpr PMIID IID_INEWSPREADCMDDATA{0x3FA2};
constexpr PMIID IID_IPAGEITEMHOOK{0x3FA3};
constexpr PMIID IID_IPAGEITEMNAME{0x3FA4};

// Commands the plug-in creates by number.
constexpr ClassID kNewLayerCmdBoss{0x304};
constexpr ClassID kDeleteLayerCmdBoss{0x30B};
constexpr ClassID kGroupCmdBoss{0x405};
constexpr ClassID kDeleteCmdBoss{0xF02};
// Deletes page items as the user does (the delete key); watched by the plug-in.
constexpr ClassID kDeleteUIItemsCmdBoss{0xF03};
constexpr ClassID kDuplicateCmdBoss{0xF0C};
constexpr ClassID kResizeCmdBoss{0x2C28};
constexpr ClassID kTransformCmdBoss{0x2C44};
// Two commands that change a frame's content without deleting the frame; watched by the plug-in.
constexpr ClassID kFitContentToFrameCmdBoss{0x3708};
constexpr ClassID kClearFrameContentCmdBoss{0x370F};
// Shows or hides document layers (item list: the layers; IBoolData: the new visibility).
constexpr ClassID kShowLayerCmdBoss{0x308};
// A command a path-creation tracker runs after making an item with text content (IBoolData,
// IUIDData: the text model); the stand-in gives it no effect (see TextContentCreatedCmd).
constexpr ClassID kTextContentCreatedCmdBoss{0x6222};

// Classes of the stand-in's own.
constexpr ClassID kSpreadBoss{0x3FA0};
constexpr ClassID kSpreadLayerBoss{0x3FA1};
constexpr ClassID kDocumentLayerBoss{0x3FA2};
constexpr ClassID kPageBoss{0x3FA3};
// The base of every page item; add-ins to it reach every kind of page item.
constexpr ClassID kPageItemBoss{0x3FA4};
constexpr ClassID kGraphicFrameBoss{0x3FA5};
constexpr ClassID kTextFrameBoss{0x3FA6};
constexpr ClassID kRectangleBoss{0x3FA7};
constexpr ClassID kGroupItemBoss{0x3FA8};
constexpr ClassID kPlacedContentBoss{0x3FA9};
// The parts of a text frame: its multi-column item (child 0) and the columns under it. They
// are not page items (the layout commands refuse them).
constexpr ClassID kMultiColumnItemBoss{0x3FAA};
constexpr ClassID kFrameColumnBoss{0x3FAB};
constexpr ClassID kNewPageItemCmdBoss{0x3FB0};
constexpr ClassID kNewSpreadCmdBoss{0x3FB1};
// Sets up the layout of every new document (a service of kDocumentSetupService).
constexpr ClassID kLayoutDocumentSetupBoss{0x3FB8};

// The service through which the layout commands call the hooks of other areas (IPageItemHook).
constexpr ServiceID kPageItemHookService{0x3FA0};

// Implementations.
constexpr ImplementationID kHierarchyImpl{0x3FA0};
constexpr ImplementationID kGeometryImpl{0x3FA1};
constexpr ImplementationID kGroupGeometryImpl{0x3FA2};
constexpr ImplementationID kSpreadGeometryImpl{0x3FA3};
constexpr ImplementationID kTransformImpl{0x3FA4};
constexpr ImplementationID kSpreadImpl{0x3FA5};
constexpr ImplementationID kSpreadListImpl{0x3FA6};
constexpr ImplementationID kFirstSpreadListImpl{0x3FA7};
constexpr ImplementationID kLayerListImpl{0x3FA8};
constexpr ImplementationID kDocumentLayerImpl{0x3FA9};
constexpr ImplementationID kSpreadLayerImpl{0x3FAA};
constexpr ImplementationID kFrameTypeImpl{0x3FAB};
constexpr ImplementationID kFrameDataImpl{0x3FAC};
constexpr ImplementationID kGraphicFrameImpl{0x3FAD};
constexpr ImplementationID kContentBoundsImpl{0x3FAE};
constexpr ImplementationID kMultiColumnDataImpl{0x3FAF};
constexpr ImplementationID kPageItemTypeUtilsImpl{0x3FB0};
constexpr ImplementationID kGeometryUtilsImpl{0x3FB1};
constexpr ImplementationID kRectangleUtilsImpl{0x3FB2};
constexpr ImplementationID kTransformCmdDataImpl{0x3FB3};
constexpr ImplementationID kResizeCmdDataImpl{0x3FB4};
constexpr ImplementationID kDuplicateCmdDataImpl{0x3FB5};
constexpr ImplementationID kListCmdDataImpl{0x3FB6};
constexpr ImplementationID kNewLayerCmdDataImpl{0x3FB7};
constexpr ImplementationID kNewPageItemCmdDataImpl{0x3FB8};
constexpr ImplementationID kNewSpreadCmdDataImpl{0x3FB9};
constexpr ImplementationID kTransformCmdImpl{0x3FC0};
constexpr ImplementationID kResizeCmdImpl{0x3FC1};
constexpr ImplementationID kDeleteCmdImpl{0x3FC2};
constexpr ImplementationID kClearFrameContentCmdImpl{0x3FC3};
constexpr ImplementationID kFitContentToFrameCmdImpl{0x3FC4};
constexpr ImplementationID kDuplicateCmdImpl{0x3FC5};
constexpr ImplementationID kGroupCmdImpl{0x3FC6};
constexpr ImplementationID kNewLayerCmdImpl{0x3FC7};
constexpr ImplementationID kDeleteLayerCmdImpl{0x3FC8};
constexpr ImplementationID kNewPageItemCmdImpl{0x3FC9};
constexpr ImplementationID kNewSpreadCmdImpl{0x3FCA};
constexpr ImplementationID kLayoutDocumentSetupImpl{0x3FD0};
constexpr ImplementationID kLayoutDocumentSetupProviderImpl{0x3FD1};
constexpr ImplementationID kShowLayerCmdImpl{0x3FDC};
constexpr ImplementationID kTextContentCreatedCmdImpl{0x3FDD};
constexpr ImplementationID kPageItemNameImpl{0x3FDE};
