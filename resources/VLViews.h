/*
 * Declares the plug-in's record list panel and its row, then gathers every view resource of the
 * included view headers into one table and the palette panels into another. Each widget array
 * starts with its root panel at level 0, carrying the boss class that drives it, followed by its
 * controls at level 1 with rectangles in panel coordinates. A tree view names its row styles, and
 * each style points at a row view by resource ID, so a row view must be listed in kVLViews just
 * like a panel. kVLPanels then picks out the views shown as palette panels, each with its string
 * key.
 */
#pragma once

#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/palettes/PanelDefinition.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLDataFieldListViews.h"
#include "resources/VLDataPanelViews.h"
#include "resources/VLDialogViews.h"
#include "resources/VLFormatFieldViews.h"
#include "resources/VLFrameDefViews.h"
#include "resources/VLID.h"
#include "resources/VLImageListViews.h"
#include "resources/VLLayoutFrameViews.h"
#include "resources/VLOversetViews.h"
#include "resources/VLPlacingViews.h"
#include "resources/VLReportViews.h"
#include "resources/VLTemplateViews.h"

// The plug-in's view resources (panels, list rows and dialogs) and its palette panels.

// The record list panel, 220 x 318: the data file and its folder, the check, the format, the
// filter boxes, the search, the list of records and the record buttons below it.
inline constexpr RowStyleDefinition kVLDataRecordRowStyles[] = {
    {kVLDataRecordRowStyle, kVLDataRecordRowViewRsrcID},
};
// Rectangles read left, top, right, bottom. The panel is laid out in two columns inside a 4-unit
// margin of the 220 width: full-width controls on the left end at 150, with a button from 154 to
// 216 beside them, and the filter boxes split at 108 and 112. The tree spans 168 to 270, leaving
// 274 to 316 for two rows of three 68-wide buttons, which end 2 units above the panel's 318
// bottom. Moving a control means keeping these columns and the tree's bottom edge in step.
inline constexpr WidgetDefinition kVLDataRecordListPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDataRecordListPanelWidgetID, {0, 0, 220, 318})
        .Class(kVLDataRecordListPanelBoss),
    Widget(1, WidgetKind::kDropDown, kVLRcLstDataFileWidgetID, {4, 4, 150, 24}),
    Widget(1, WidgetKind::kButton, kVLRcLstDataFolderButtonWidgetID, {154, 4, 216, 24})
        .Text("0x3b7c00kvlRcLstFolderButtonKey"),
    Widget(1, WidgetKind::kDropDown, kVLRcLstFormatWidgetID, {4, 28, 150, 48}),
    Widget(1, WidgetKind::kButton, kVLRcLstCheckButtonWidgetID, {154, 28, 216, 48})
        .Text("0x3b7c00kvlRcLstCheckButtonKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstFilterGroupAWidgetID, {4, 52, 108, 68})
        .Text("0x3b7c00kvlRcLstGroupAKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstFilterGroupBWidgetID, {112, 52, 216, 68})
        .Text("0x3b7c00kvlRcLstGroupBKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstEqualBoxWidgetID, {4, 70, 108, 86})
        .Text("0x3b7c00kvlRcLstEqualKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstDataOnlyBoxWidgetID, {112, 70, 216, 86})
        .Text("0x3b7c00kvlRcLstDataOnlyKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstDifferBoxWidgetID, {4, 88, 108, 104})
        .Text("0x3b7c00kvlRcLstDifferKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstDocumentOnlyBoxWidgetID, {112, 88, 216, 104})
        .Text("0x3b7c00kvlRcLstDocumentOnlyKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstIgnoreMarkBoxWidgetID, {4, 106, 108, 122})
        .Text("0x3b7c00kvlRcLstIgnoredKey"),
    Widget(1, WidgetKind::kButton, kVLRcLstFilterButtonWidgetID, {112, 106, 216, 122})
        .Text("0x3b7c00kvlRcLstFilterButtonKey"),
    Widget(1, WidgetKind::kCheckBox, kVLRcLstMarkUnlistedBoxWidgetID, {4, 124, 216, 140})
        .Text("0x3b7c00kvlRcLstMarkUnlistedKey"),
    Widget(1, WidgetKind::kEditBox, kVLRcLstSearchTextWidgetID, {4, 144, 150, 164}),
    Widget(1, WidgetKind::kButton, kVLRcLstFindNextButtonWidgetID, {154, 144, 216, 164})
        .Text("0x3b7c00kvlRcLstFindButtonKey"),
    Widget(1, WidgetKind::kTreeView, kVLRcLstTreeWidgetID, {4, 168, 216, 270})
        .Class(kVLDataRecordTreeBoss)
        .RowStyles(kVLDataRecordRowStyles),
    Widget(1, WidgetKind::kButton, kVLRcLstPlaceButtonWidgetID, {4, 274, 72, 294})
        .Text("0x3b7c00kvlRcLstPlaceButtonKey"),
    Widget(1, WidgetKind::kButton, kVLRcLstUpdateButtonWidgetID, {76, 274, 144, 294})
        .Text("0x3b7c00kvlRcLstUpdateButtonKey"),
    Widget(1, WidgetKind::kButton, kVLRcLstSelectItemsButtonWidgetID, {148, 274, 216, 294})
        .Text("0x3b7c00kvlRcLstSelectItemsButtonKey"),
    Widget(1, WidgetKind::kButton, kVLRcLstSelectAllButtonWidgetID, {4, 296, 72, 316})
        .Text("0x3b7c00kvlRcLstSelectAllButtonKey"),
    Widget(1, WidgetKind::kButton, kVLRcLstSelectOfFieldsButtonWidgetID, {76, 296, 144, 316})
        .Text("0x3b7c00kvlRcLstSelectOfFieldsButtonKey"),
    Widget(1, WidgetKind::kButton, kVLRcLstToggleIgnoreButtonWidgetID, {148, 296, 216, 316})
        .Text("0x3b7c00kvlRcLstToggleIgnoreButtonKey"),
};

// A row of the record list: the record's name line as a coloured text control.
inline constexpr WidgetDefinition kVLDataRecordRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDataRecordRowWidgetID, {0, 0, 212, 20})
        .Class(kTreeNodeWidgetBoss),
    Widget(1, WidgetKind::kHostedView, kTreeNodeNameWidgetID, {0, 0, 212, 20})
        .Class(kVLInfoStaticColorTextWidgetBoss),
};

// Each entry pairs a view resource ID with its widget array and its radio clusters. The clusters
// are {} wherever a view has no radio group, and only the dialogs and panels that do have one pass
// their cluster table, as with kVLTmplPointClusters for the tool option dialog. Both panels and
// row views are listed here: the record list's row style refers to kVLDataRecordRowViewRsrcID, and
// that ID has an entry just after its panel. A new view, or a new row style, needs an entry of its
// own here.
inline constexpr ViewDefinition kVLViews[] = {
    {kVLDataRecordListPanelViewRsrcID, kVLDataRecordListPanelWidgets, {}},
    {kVLDataRecordRowViewRsrcID, kVLDataRecordRowWidgets, {}},
    {kVLTextFrmDefPanelViewRsrcID, kVLTextFrmDefPanelWidgets, {}},
    {kVLImgFrmDefPanelViewRsrcID, kVLImgFrmDefPanelWidgets, {}},
    {kVLTextFieldDefPanelViewRsrcID, kVLTextFieldDefPanelWidgets, {}},
    {kVLFrameResizeOptPanelViewRsrcID, kVLFrameResizeOptPanelWidgets, {}},
    {kVLDataFieldListPanelViewRsrcID, kVLDataFieldListPanelWidgets, {}},
    {kVLDataFieldRowViewRsrcID, kVLDataFieldRowWidgets, {}},
    {kVLDataFileListPanelViewRsrcID, kVLDataFileListPanelWidgets, {}},
    {kVLSaleInfoListPanelViewRsrcID, kVLSaleInfoListPanelWidgets, {}},
    {kVLSaleInfoRowViewRsrcID, kVLSaleInfoRowWidgets, {}},
    {kVLSortOrderDialogRsrcID, kVLSortOrderDialogWidgets, kVLSortOrderDialogClusters},
    {kVLRecordFilterDialogRsrcID, kVLDataFilterDialogWidgets, kVLDataFilterDialogClusters},
    {kVLLayoutFrameListPanelViewRsrcID, kVLLayoutFrameListPanelWidgets, {}},
    {kVLLayoutFrameRowViewRsrcID, kVLLayoutFrameRowWidgets, {}},
    {kVLRectangleDialogRsrcID, kVLRectangleDialogWidgets, {}},
    {kVLTmplFileLstPanelViewRsrcID, kVLTmplFileLstPanelWidgets, {}},
    {kVLTmplFileRowViewRsrcID, kVLTmplFileRowWidgets, {}},
    {kVLTmplFilePreviewRowViewRsrcID, kVLTmplFilePreviewRowWidgets, {}},
    {kVLTmplPlaceOptionDialogRsrcID, kVLTmplPlaceOptionDialogWidgets, {}},
    {kVLTmplPlaceToolOptionDialogRsrcID, kVLTmplPlaceToolOptionDialogWidgets, kVLTmplPointClusters},
    {kVLOutputDifferReportDialogRsrcID, kVLOutputDifferReportDialogWidgets, {}},
    {kvlDialog3400ViewRsrcID, kVLDocDiffDialogWidgets, kVLDocDiffDialogClusters},
    {kVLOverSetOptionPanelViewRsrcID, kVLOverSetOptionPanelWidgets, {}},
    {kVLOversetOptionRowViewRsrcID, kVLOversetOptionRowWidgets, {}},
    {kVLOverSetOptionDialogRsrcID, kVLOverSetOptionDialogWidgets, {}},
    {kVLOffsetOptionDialogRsrcID, kVLOffsetOptionDialogWidgets, kVLOffsetOptionDialogClusters},
    {kVLItemListDialogRsrcID, kVLItemListDialogWidgets, {}},
    {kVLItemListRowViewRsrcID, kVLItemListRowWidgets, {}},
    {kVLImageListPanelViewRsrcID, kVLImageListPanelWidgets, {}},
    {kVLImgLstRowViewRsrcID, kVLImgLstRowWidgets, {}},
    {kVLImgLstOptionDialogRsrcID, kVLImgLstOptionDialogWidgets, kVLImgLstSizeClusters},
    {kVLImgFolderDialogRsrcID, kVLImgFolderDialogWidgets, {}},
    {kVLFmtFldPanelViewRsrcID, kVLFmtFldPanelWidgets, kVLFmtFldPanelClusters},
    {kVLFmtFldRowViewRsrcID, kVLFmtFldRowWidgets, {}},
};

// Only the thirteen views shown as palette panels appear here, each with the string key it is
// given. Row views and dialogs have no entry. Every ID in this table is also an ID in kVLViews,
// which supplies the panel's widgets.
inline constexpr PanelDefinition kVLPanels[] = {
    {kVLDataRecordListPanelViewRsrcID, "0x3b7c00kvlRecordListPanelKey"},
    {kVLTextFrmDefPanelViewRsrcID, "0x3b7c00kvlTextFrmDefPanelKey"},
    {kVLImgFrmDefPanelViewRsrcID, "0x3b7c00kvlImgFrmDefPanelKey"},
    {kVLTextFieldDefPanelViewRsrcID, "0x3b7c00kvlTextFieldDefPanelKey"},
    {kVLFrameResizeOptPanelViewRsrcID, "0x3b7c00kvlFrameResizeOptPanelKey"},
    {kVLDataFieldListPanelViewRsrcID, "0x3b7c00kvlDataFieldListPanelKey"},
    {kVLDataFileListPanelViewRsrcID, "0x3b7c00kvlDataFileListPanelKey"},
    {kVLSaleInfoListPanelViewRsrcID, "0x3b7c00kvlSaleInfoListPanelKey"},
    {kVLLayoutFrameListPanelViewRsrcID, "0x3b7c00kVLLayoutFrameListPanelKey"},
    {kVLTmplFileLstPanelViewRsrcID, "0x3b7c00kVLTmplFileLstPanelKey"},
    {kVLOverSetOptionPanelViewRsrcID, "0x3b7c00kvlOverSetOptionPanelKey"},
    {kVLImageListPanelViewRsrcID, "0x3b7c00kvlImageListPanelKey"},
    {kVLFmtFldPanelViewRsrcID, "0x3b7c00kvlFormatFieldListPanelKey"},
};
