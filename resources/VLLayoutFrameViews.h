#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLID.h"

// The views of the layout frames: the layout frame list panel, its rows and the rectangle
// dialog of the layout frame tool.

// The layout frame list panel, 220 x 180: the frames, one row each, and below the list the
// number, left, top, width and height of the frame shown (any number up to the largest the host
// takes either way, so that no edge made of them is infinite), the apply button and the
// show/hide button of the layer.
inline constexpr RowStyleDefinition kVLLayoutFrameRowStyles[] = {
    {kVLLayoutFrameRowStyle, kVLLayoutFrameRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLLayoutFrameListPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLLayoutFrameListPanelWidgetID, {0, 0, 220, 180})
        .Class(kVLLayoutFrameListPanelBoss),
    Widget(1, WidgetKind::kTreeView, kVLLayoutFrmTreeWidgetID, {4, 4, 216, 84})
        .Class(kVLLayoutFrameTreeBoss)
        .RowStyles(kVLLayoutFrameRowStyles),
    Widget(1, WidgetKind::kEditBox, kVLLayoutFrmNumberWidgetID, {4, 88, 108, 108}),
    Widget(1, WidgetKind::kMeasurementBox, kVLLayoutFrmLeftWidgetID, {4, 112, 108, 132})
        .Range(host::AnyNumber("Left")),
    Widget(1, WidgetKind::kMeasurementBox, kVLLayoutFrmTopWidgetID, {112, 112, 216, 132})
        .Range(host::AnyNumber("Top")),
    Widget(1, WidgetKind::kMeasurementBox, kVLLayoutFrmWidthWidgetID, {4, 136, 108, 156})
        .Range(host::AnyNumber("Width")),
    Widget(1, WidgetKind::kMeasurementBox, kVLLayoutFrmHeightWidgetID, {112, 136, 216, 156})
        .Range(host::AnyNumber("Height")),
    Widget(1, WidgetKind::kButton, kVLLayoutFrmApplyButtonWidgetID, {4, 158, 108, 178})
        .Text("0x3b7c00kVLLayoutFrmApplyButtonKey"),
    Widget(1, WidgetKind::kButton, kVLLayoutFrmShowHideButtonWidgetID, {112, 158, 216, 178})
        .Text("0x3b7c00kVLHideAll"),
};

// A row of the layout frame list: the frame's number, place and size.
inline constexpr WidgetDefinition kVLLayoutFrameRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLLayoutFrameRowWidgetID, {0, 0, 212, 20})
        .Class(kTreeNodeWidgetBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {0, 0, 212, 20}),
};

// The rectangle dialog: the width and the height of a new layout frame, in points: any number
// up to the largest the host takes either way, so that the frame's far edge stays finite (a
// negative one draws the frame on the other side of the click).
inline constexpr WidgetDefinition kVLRectangleDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLRectangleDialogWidgetID, {0, 0, 220, 100})
        .Class(kVLRectangleDialogBoss),
    Widget(1, WidgetKind::kNumberBox, kRectWidthWidgetID, {10, 10, 105, 30})
        .Range(host::AnyNumber("Width")),
    Widget(1, WidgetKind::kNumberBox, kRectHeightWidgetID, {115, 10, 210, 30})
        .Range(host::AnyNumber("Height")),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {50, 60, 125, 90}).PlainText("OK"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {135, 60, 210, 90}).PlainText("Cancel"),
};
