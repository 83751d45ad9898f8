#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLID.h"

// The data field list panel, 220 x 240: the field tree of the selected record and the five
// field buttons below it.
inline constexpr RowStyleDefinition kVLDataFieldRowStyles[] = {
    {kVLDataFieldRowStyle, kVLDataFieldRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLDataFieldListPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDataFieldListPanelWidgetID, {0, 0, 220, 240})
        .Class(kVLDataFieldListPanelBoss),
    Widget(1, WidgetKind::kTreeView, kVLDtFldLstTreeWidgetID, {4, 4, 216, 212})
        .Class(kVLDataFieldTreeBoss)
        .RowStyles(kVLDataFieldRowStyles),
    Widget(1, WidgetKind::kButton, kVLDtFldLstApplyButtonWidgetID, {4, 216, 44, 236})
        .Text("0x3b7c00kvlDtFldLstApplyButtonKey"),
    Widget(1, WidgetKind::kButton, kVLDtFldLstUpdateButtonWidgetID, {46, 216, 86, 236})
        .Text("0x3b7c00kvlDtFldLstUpdateButtonKey"),
    Widget(1, WidgetKind::kButton, kVLDtFldLstNextPlaceButtonWidgetID, {88, 216, 128, 236})
        .Text("0x3b7c00kvlDtFldLstNextPlaceButtonKey"),
    Widget(1, WidgetKind::kButton, kVLDtFldLstShowSelectionButtonWidgetID, {130, 216, 170, 236})
        .Text("0x3b7c00kvlDtFldLstShowSelectionButtonKey"),
    Widget(1, WidgetKind::kButton, kVLDtFldLstToggleIgnoreButtonWidgetID, {172, 216, 216, 236})
        .Text("0x3b7c00kvlDtFldLstToggleIgnoreButtonKey"),
};

// A row of the data field list: the row's text as a coloured text control. The row boss puts
// the plug-in's event handler (a double click applies the row's field) before the host's.
inline constexpr WidgetDefinition kVLDataFieldRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDataFieldRowWidgetID, {0, 0, 212, 20})
        .Class(kVLDataFieldRowBoss),
    Widget(1, WidgetKind::kHostedView, kTreeNodeNameWidgetID, {0, 0, 212, 20})
        .Class(kVLInfoStaticColorTextWidgetBoss),
};
