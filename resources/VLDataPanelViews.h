#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLID.h"

// The views of the data file list panel and of the sale information list panel with its rows.

// The data file list panel, 220 x 200: the comparison (its check box, the files of its folder
// with the folder button, the folder's path, the two option words), then the session's data
// (the files of the data folder with the folder button, the folder's path).
inline constexpr const char* kVLDtFlLstDataSideEntries[] = {
    "0x3b7c00kvlDtFlLstDataSideBothKey",
    "0x3b7c00kvlDtFlLstDataSideSourceKey",
    "0x3b7c00kvlDtFlLstDataSideSessionKey",
};
inline constexpr const char* kVLDtFlLstStateFilterEntries[] = {
    "0x3b7c00kvlDtFlLstStateAllKey",         "0x3b7c00kvlDtFlLstStateNotEqualKey",
    "0x3b7c00kvlDtFlLstStateEqualKey",       "0x3b7c00kvlDtFlLstStateSourceOnlyKey",
    "0x3b7c00kvlDtFlLstStateSessionOnlyKey", "0x3b7c00kvlDtFlLstStateChangedKey",
};
inline constexpr WidgetDefinition kVLDataFileListPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDataFileListPanelWidgetID, {0, 0, 220, 200})
        .Class(kVLDataFileListPanelBoss),
    Widget(1, WidgetKind::kCheckBox, kVLDtFlLstCompareBoxWidgetID, {4, 4, 216, 20})
        .Text("0x3b7c00kvlDtFlLstCompareBoxKey"),
    Widget(1, WidgetKind::kDropDown, kVLDtFlLstCompareFileWidgetID, {4, 24, 150, 44}),
    Widget(1, WidgetKind::kButton, kVLDtFlLstCompareFolderButtonWidgetID, {154, 24, 216, 44})
        .Text("0x3b7c00kvlDtFlLstFolderButtonKey"),
    Widget(1, WidgetKind::kStaticText, kVLDtFlLstCompareFolderTextWidgetID, {4, 48, 216, 64}),
    Widget(1, WidgetKind::kDropDown, kVLDtFlLstDataSideWidgetID, {4, 68, 108, 88})
        .Entries(kVLDtFlLstDataSideEntries)
        .Selected(0),
    Widget(1, WidgetKind::kDropDown, kVLDtFlLstStateFilterWidgetID, {112, 68, 216, 88})
        .Entries(kVLDtFlLstStateFilterEntries)
        .Selected(0),
    Widget(1, WidgetKind::kDropDown, kVLDtFlLstDataFileWidgetID, {4, 104, 150, 124}),
    Widget(1, WidgetKind::kButton, kVLDtFlLstDataFolderButtonWidgetID, {154, 104, 216, 124})
        .Text("0x3b7c00kvlDtFlLstFolderButtonKey"),
    Widget(1, WidgetKind::kStaticText, kVLDtFlLstDataFolderTextWidgetID, {4, 128, 216, 144}),
};

// The sale information list panel, 220 x 141: the data file's name above the tree of the
// sale information's formats.
inline constexpr RowStyleDefinition kVLSaleInfoRowStyles[] = {
    {kVLSaleInfoRowStyle, kVLSaleInfoRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLSaleInfoListPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLSaleInfoListPanelWidgetID, {0, 0, 220, 141})
        .Class(kVLSaleInfoListPanelBoss),
    Widget(1, WidgetKind::kStaticText, kVLSaleInfoDataFileWidgetID, {4, 4, 216, 20}),
    Widget(1, WidgetKind::kTreeView, kVLSaleInfoTreeWidgetID, {4, 24, 216, 137})
        .Class(kVLSaleInfoTreeBoss)
        .RowStyles(kVLSaleInfoRowStyles),
};

// A row of the sale information list: the format's name and " : ", then the value.
inline constexpr WidgetDefinition kVLSaleInfoRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLSaleInfoRowWidgetID, {0, 0, 212, 20})
        .Class(kTreeNodeWidgetBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {0, 0, 106, 20}),
    Widget(1, WidgetKind::kStaticText, kVLSaleInfoRowValueWidgetID, {106, 0, 212, 20}),
};
