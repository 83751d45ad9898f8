#pragma once

#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLDialogIDs.h"
#include "resources/VLID.h"

// The format field list panel, 220 x 200: the forms, the tree of the chosen form's entries, and
// below it the pair of buttons that tells whether the layout selection carries a data field
// (one cluster) and the update button.
inline constexpr RowStyleDefinition kVLFmtFldRowStyles[] = {
    {kVLFmtFldRowStyle, kVLFmtFldRowViewRsrcID},
};
inline constexpr WidgetID kVLFmtFldFieldButtons[] = {
    kVLFmtFldNoFieldButtonWidgetID,
    kVLFmtFldFieldButtonWidgetID,
};
inline constexpr RadioClusterDefinition kVLFmtFldPanelClusters[] = {
    {kVLFmtFldFieldButtons},
};
inline constexpr WidgetDefinition kVLFmtFldPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLFmtFldPanelWidgetID, {0, 0, 220, 200})
        .Class(kVLFmtFldPanelBoss),
    Widget(1, WidgetKind::kDropDown, kVLFmtFldFormListWidgetID, {4, 4, 216, 24}),
    Widget(1, WidgetKind::kTreeView, kVLFmtFldTreeWidgetID, {4, 28, 216, 152})
        .Class(kVLFmtFldTreeBoss)
        .RowStyles(kVLFmtFldRowStyles),
    Widget(1, WidgetKind::kRadioButton, kVLFmtFldNoFieldButtonWidgetID, {4, 156, 72, 176})
        .Text("0x3b7c00kvlFmtFldNoFieldButtonKey"),
    Widget(1, WidgetKind::kRadioButton, kVLFmtFldFieldButtonWidgetID, {76, 156, 144, 176})
        .Text("0x3b7c00kvlFmtFldFieldButtonKey"),
    Widget(1, WidgetKind::kButton, kVLFmtFldUpdateButtonWidgetID, {148, 156, 216, 176})
        .Text("0x3b7c00kvlFmtFldUpdateButtonKey"),
};

// A row of the format field list: the not-difference check box (an icon check box that flips
// on each click, picture 330 while off) and the row's text. The row boss puts the plug-in's
// event handler (a double click applies the row's format) before the host's, and observes the
// box.
inline constexpr WidgetDefinition kVLFmtFldRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLFmtFldRowWidgetID, {0, 0, 212, 20}).Class(kVLFmtFldRowBoss),
    Widget(1, WidgetKind::kIconCheckBox, kVLFmtFldRowBoxWidgetID, {2, 2, 18, 18})
        .Class(kVLIconCheckBoxWidgetBoss)
        .Picture(kVLCheckBoxOffPictureRsrcID),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {20, 0, 212, 20}),
};
