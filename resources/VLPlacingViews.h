#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLDialogIDs.h"
#include "resources/VLID.h"

// The widget trees of the dialogs that placing records asks, for the view table of VLViews.h.

// The most columns or rows of a grid: what the dialog's int32 counts hold.
inline constexpr PMReal kVLLargestGridCount = 2147483647.0;

// The offset options dialog, 330 x 200: the three placing modes (one cluster), the item's width
// and height, the spacing across and down (lengths, not negative), the columns and rows (counts,
// at least 1), OK and Cancel.
inline constexpr WidgetDefinition kVLOffsetOptionDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLOffsetOptionDialogWidgetID, {0, 0, 330, 200})
        .Class(kVLOffsetOptionDialogBoss),
    Widget(1, WidgetKind::kRadioButton, kVLPlaceIntoFramesWidgetID, {10, 10, 110, 30})
        .Text("0x3b7c00kvlPlaceIntoFramesKey"),
    Widget(1, WidgetKind::kRadioButton, kVLPlaceInGridWidgetID, {115, 10, 215, 30})
        .Text("0x3b7c00kvlPlaceInGridKey"),
    Widget(1, WidgetKind::kRadioButton, kVLPlaceAllAtOnceWidgetID, {220, 10, 320, 30})
        .Text("0x3b7c00kvlPlaceAllAtOnceKey"),
    Widget(1, WidgetKind::kNumberBox, kVLItemWidthWidgetID, {10, 40, 160, 60})
        .Range(host::LengthRange("Width")),
    Widget(1, WidgetKind::kNumberBox, kVLItemHeightWidgetID, {170, 40, 320, 60})
        .Range(host::LengthRange("Height")),
    Widget(1, WidgetKind::kNumberBox, kVLSpacingXWidgetID, {10, 70, 160, 90})
        .Range(host::LengthRange("Spacing across")),
    Widget(1, WidgetKind::kNumberBox, kVLSpacingYWidgetID, {170, 70, 320, 90})
        .Range(host::LengthRange("Spacing down")),
    Widget(1, WidgetKind::kNumberBox, kVLColumnCountWidgetID, {10, 100, 160, 120})
        .Range(host::CountRange("Columns", kVLLargestGridCount)),
    Widget(1, WidgetKind::kNumberBox, kVLRowCountWidgetID, {170, 100, 320, 120})
        .Range(host::CountRange("Rows", kVLLargestGridCount)),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {150, 160, 230, 190})
        .Text("0x3b7c00kvlDialogOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {240, 160, 320, 190})
        .Text("0x3b7c00kvlDialogCancelKey"),
};
inline constexpr WidgetID kVLPlaceModes[] = {kVLPlaceIntoFramesWidgetID, kVLPlaceInGridWidgetID,
                                             kVLPlaceAllAtOnceWidgetID};
inline constexpr RadioClusterDefinition kVLOffsetOptionDialogClusters[] = {
    {kVLPlaceModes},
};

// The item list dialog, 320 x 260: the list of frames and records (rows of view 6100), OK and
// Cancel.
inline constexpr RowStyleDefinition kVLItemListRowStyles[] = {
    {kVLItemListRowStyle, kVLItemListRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLItemListDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLItemListDialogWidgetID, {0, 0, 320, 260})
        .Class(kVLItemListDialogBoss),
    Widget(1, WidgetKind::kTreeView, kVLItemListTreeWidgetID, {10, 10, 310, 210})
        .Class(kVLItemListTreeBoss)
        .RowStyles(kVLItemListRowStyles),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {140, 220, 220, 250})
        .Text("0x3b7c00kvlDialogOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {230, 220, 310, 250})
        .Text("0x3b7c00kvlDialogCancelKey"),
};

// A row of the item list: the check box (on: the row is placed) and the row's label.
inline constexpr WidgetDefinition kVLItemListRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLItemListRowWidgetID, {0, 0, 300, 20})
        .Class(kVLItemListRowBoss),
    Widget(1, WidgetKind::kIconCheckBox, kVLItemListRowCheckBoxWidgetID, {2, 2, 18, 18})
        .Class(kVLIconCheckBoxWidgetBoss)
        .Picture(kVLCheckBoxOnPictureRsrcID),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {20, 0, 300, 20}),
};
