#pragma once

#include "resources/VLID.h"

// IDs of the plug-in's dialogs, each block after the one before it.

// The dialog bases (panels/bases): the controller and observer of a dialog whose fields need no
// handling, for a dialog class of the resources to aggregate.
constexpr ImplementationID kvlDialogControllerImpl{kVLPrefix + 0x01};
constexpr ImplementationID kvlDialogObserverImpl{kVLPrefix + 0x02};

// The sort order dialog (panels/dialogs): its controller and observer, the dialog class that
// carries them, its view and its widgets: three key rows (a field and two direction buttons
// each) in one group, which the order buttons enable ("by keys") or disable.
constexpr ImplementationID kCSortOrderDialogControllerImpl{kVLPrefix + 0x128};
constexpr ImplementationID kCSortOrderDialogObserverImpl{kVLPrefix + 0x129};
constexpr ClassID kVLSortOrderDialogBoss{kVLPrefix + 0x128};
constexpr WidgetID kVLSortOrderDialogWidgetID{kVLPrefix + 0x136};
constexpr WidgetID kVLSortKey1FieldWidgetID{kVLPrefix + 0x129};
constexpr WidgetID kVLSortKey1AscendingWidgetID{kVLPrefix + 0x12A};
constexpr WidgetID kVLSortKey1DescendingWidgetID{kVLPrefix + 0x12B};
constexpr WidgetID kVLSortKey2FieldWidgetID{kVLPrefix + 0x12C};
constexpr WidgetID kVLSortKey2AscendingWidgetID{kVLPrefix + 0x12D};
constexpr WidgetID kVLSortKey2DescendingWidgetID{kVLPrefix + 0x12E};
constexpr WidgetID kVLSortKey3FieldWidgetID{kVLPrefix + 0x12F};
constexpr WidgetID kVLSortKey3AscendingWidgetID{kVLPrefix + 0x130};
constexpr WidgetID kVLSortKey3DescendingWidgetID{kVLPrefix + 0x131};
constexpr WidgetID kVLSortInDataOrderWidgetID{kVLPrefix + 0x132};
constexpr WidgetID kVLSortBySortIndexWidgetID{kVLPrefix + 0x133};
constexpr WidgetID kVLSortByKeysWidgetID{kVLPrefix + 0x134};
constexpr WidgetID kVLSortKeyGroupWidgetID{kVLPrefix + 0x135};

// The record filter dialog (panels/dialogs): its editor (IVLDataFilterDialog), controller and
// observer, the dialog class that carries them, its view and its widgets: three condition rows
// (a field, a value and a clear button each), the match mode buttons and the partial match box.
constexpr PMIID IID_IVLDATAFILTERDIALOG{kVLPrefix + 0x3F};
constexpr ImplementationID kVLDataFilterDialogControllerImpl{kVLPrefix + 0x46};
constexpr ImplementationID kVLDataFilterDialogObserverImpl{kVLPrefix + 0x47};
constexpr ImplementationID kVLDataFilterDialogImpl{kVLPrefix + 0x48};
constexpr ClassID kVLDataFilterDialogBoss{kVLPrefix + 0x46};
constexpr WidgetID kVLDataFilterDialogWidgetID{kVLPrefix + 0x67};
constexpr WidgetID kVLFilterField1WidgetID{kVLPrefix + 0x5B};
constexpr WidgetID kVLFilterField2WidgetID{kVLPrefix + 0x5C};
constexpr WidgetID kVLFilterField3WidgetID{kVLPrefix + 0x5D};
constexpr WidgetID kVLFilterValue1WidgetID{kVLPrefix + 0x5E};
constexpr WidgetID kVLFilterValue2WidgetID{kVLPrefix + 0x5F};
constexpr WidgetID kVLFilterValue3WidgetID{kVLPrefix + 0x60};
constexpr WidgetID kVLFilterClear1WidgetID{kVLPrefix + 0x61};
constexpr WidgetID kVLFilterClear2WidgetID{kVLPrefix + 0x62};
constexpr WidgetID kVLFilterClear3WidgetID{kVLPrefix + 0x63};
constexpr WidgetID kVLFilterMatchAllWidgetID{kVLPrefix + 0x64};
constexpr WidgetID kVLFilterMatchAnyWidgetID{kVLPrefix + 0x65};
constexpr WidgetID kVLFilterPartialMatchWidgetID{kVLPrefix + 0x66};

// The offset options dialog (panels/dialogs), asked before several records are placed: the
// data it hands its opener (IvlOffsetOptionData, plain, not persistent), its controller and
// observer, the dialog class that carries them, its view and its widgets: the three placing
// modes (one cluster) and six real boxes (item width and height, spacing across and down,
// columns and rows).
constexpr PMIID IID_IVLOFFSETOPTIONDATA{kVLPrefix + 0x40};
constexpr ImplementationID kVLSetOffsetDialogControllerImpl{kVLPrefix + 0x49};
constexpr ImplementationID kVLSetOffsetDialogObserverImpl{kVLPrefix + 0x4A};
constexpr ImplementationID kVLOffsetOptionDataImpl{kVLPrefix + 0x4B};
constexpr ClassID kVLOffsetOptionDialogBoss{kVLPrefix + 0x49};
constexpr RsrcID kVLOffsetOptionDialogRsrcID{3100};
constexpr WidgetID kVLOffsetOptionDialogWidgetID{kVLPrefix + 0x58};
constexpr WidgetID kVLPlaceIntoFramesWidgetID{kVLPrefix + 0x68};
constexpr WidgetID kVLPlaceInGridWidgetID{kVLPrefix + 0x69};
constexpr WidgetID kVLPlaceAllAtOnceWidgetID{kVLPrefix + 0x6A};
constexpr WidgetID kVLItemWidthWidgetID{kVLPrefix + 0x6C};
constexpr WidgetID kVLItemHeightWidgetID{kVLPrefix + 0x6E};
constexpr WidgetID kVLSpacingXWidgetID{kVLPrefix + 0x70};
constexpr WidgetID kVLSpacingYWidgetID{kVLPrefix + 0x72};
constexpr WidgetID kVLColumnCountWidgetID{kVLPrefix + 0x74};
constexpr WidgetID kVLRowCountWidgetID{kVLPrefix + 0x76};

// The item list dialog (panels/dialogs), which pairs layout frames with records before they are
// placed into the frames: the pairs it hands its opener (IVLItemListDialogData), its controller;
// on its list the rows' model (IVLItemLstViewDataModel), hierarchy adapter, widget manager and
// drop target; on each row the check box's observer and the drag source; the rows' node type;
// the dialog class, the list's and the rows' classes; the views (the rows are view 6100, style
// 2) and widgets; the pictures of the row's check box off and on.
constexpr PMIID IID_IVLITEMLISTDIALOGDATA{kVLPrefix + 0x41};
constexpr PMIID IID_IVLITEMLSTVIEWDATAMODEL{kVLPrefix + 0x42};
constexpr ImplementationID kVLItemListDialogControllerImpl{kVLPrefix + 0x4C};
constexpr ImplementationID kVLItemListDialogDataImpl{kVLPrefix + 0x4D};
constexpr ImplementationID kVLItemLstViewWidgetMgrImpl{kVLPrefix + 0x4E};
constexpr ImplementationID kVLItemLstViewHierarchyAdapterImpl{kVLPrefix + 0x4F};
constexpr ImplementationID kVLItemLstViewDataModelImpl{kVLPrefix + 0x50};
constexpr ImplementationID kItemListOrderDragDropTargetImpl{kVLPrefix + 0x51};
constexpr ImplementationID kVLItemListNodeObserverImpl{kVLPrefix + 0x52};
constexpr ImplementationID kItemListOrderDragDropSourceImpl{kVLPrefix + 0x53};
constexpr NodeType kItemListNodeType{kVLPrefix + 0x44};
constexpr ClassID kVLItemListDialogBoss{kVLPrefix + 0x4C};
constexpr ClassID kVLItemListTreeBoss{kVLPrefix + 0x4E};
constexpr ClassID kVLItemListRowBoss{kVLPrefix + 0x53};
constexpr RsrcID kVLItemListDialogRsrcID{3900};
constexpr RsrcID kVLItemListRowViewRsrcID{6100};
constexpr int32 kVLItemListRowStyle = 2;
constexpr WidgetID kVLItemListDialogWidgetID{kVLPrefix + 0x59};
constexpr WidgetID kVLItemListTreeWidgetID{kVLPrefix + 0x57};
constexpr WidgetID kVLItemListRowWidgetID{kVLPrefix + 0x5A};
constexpr WidgetID kVLItemListRowCheckBoxWidgetID{kVLPrefix + 0x8D};
constexpr RsrcID kVLCheckBoxOffPictureRsrcID{330};
constexpr RsrcID kVLCheckBoxOnPictureRsrcID{331};
