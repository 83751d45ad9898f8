#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "host/ui/widgets/NumberRange.h"
#include "resources/VLID.h"

// The widget trees of the overset option panel, its rows and the overset option dialog, for
// the view table of VLViews.h.

// The overset option panel, 200 x 140: the list of the selected frame's options and the delete
// and add buttons below it.
inline constexpr RowStyleDefinition kVLOversetOptionRowStyles[] = {
    {kVLOversetOptionRowStyle, kVLOversetOptionRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLOverSetOptionPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLOverSetOptionPanelWidgetID, {0, 0, 200, 140})
        .Class(kVLOverSetOptionPanelBoss),
    Widget(1, WidgetKind::kTreeView, kVLOverSetTreeWidgetID, {4, 4, 196, 112})
        .Class(kVLOversetOptionTreeBoss)
        .RowStyles(kVLOversetOptionRowStyles),
    Widget(1, WidgetKind::kButton, kVLOverSetDeleteButtonWidgetID, {4, 116, 98, 136})
        .Text("0x3b7c00kvlOverSetDeleteButtonKey")
        .Disabled(),
    Widget(1, WidgetKind::kButton, kVLOverSetAddButtonWidgetID, {102, 116, 196, 136})
        .Text("0x3b7c00kvlOverSetAddButtonKey")
        .Disabled(),
};

// A row of the overset option list: the option's name.
inline constexpr WidgetDefinition kVLOversetOptionRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLOversetOptionRowWidgetID, {0, 0, 192, 20})
        .Class(kVLOversetOptionRowBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {0, 0, 192, 20}),
};

// The finest step an overset option takes, in its kind's unit (points, percent, thousandths of
// an em). Resolving applies one step a pass and composes the story again after each, so the
// passes grow as the step shrinks: from 12 points down to 6, a step of 0.01 takes at most 600
// passes, while one of 0.0000001 would take 60 million (minutes of work) for a change no print
// shows. The dialog's step boxes and the runner's overset-option verb refuse a finer step.
inline constexpr PMReal kVLSmallestOversetStep = 0.01;

// The range of a step box: from the finest step to the largest number the host takes.
constexpr host::NumberRange OversetStepRange(const char* name)
{
    return host::ValueRange(name, kVLSmallestOversetStep, host::kLargestNumber);
}

// The overset option dialog, 300 x 170: the kind, one group of limit and step per kind (kinds 1
// and 2 share one; all hidden until a kind is chosen), the rollback box, OK and Cancel. A limit
// is a number of 0 or more, a step a number of kVLSmallestOversetStep or more (as the dialog's
// controller checks them).
inline constexpr const char* kVLOverSetKindEntries[] = {
    "0x3b7c00kvlOverSetKindPointSizeKey",     "0x3b7c00kvlOverSetKindHorizontalScaleKey",
    "0x3b7c00kvlOverSetKindVerticalScaleKey", "0x3b7c00kvlOverSetKindLeadingKey",
    "0x3b7c00kvlOverSetKindTrackingKey",
};
inline constexpr WidgetDefinition kVLOverSetOptionDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLOverSetOptionDialogWidgetID, {0, 0, 300, 170})
        .Class(kVLOverSetOptionDialogBoss),
    Widget(1, WidgetKind::kDropDown, kVLOverSetKindWidgetID, {10, 10, 290, 30})
        .Entries(kVLOverSetKindEntries),
    Widget(1, WidgetKind::kPanel, kVLOverSetPointSizeGroupWidgetID, {10, 40, 290, 100}).Hidden(),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x17F}, {0, 0, 140, 20})
        .Text("0x3b7c00kvlOverSetPointSizeLimitKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetPointSizeLimitWidgetID, {150, 0, 280, 20})
        .Range(host::ValueFrom("0x3b7c00kvlOverSetPointSizeLimitKey", 0)),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x181}, {0, 30, 140, 50})
        .Text("0x3b7c00kvlOverSetPointSizeStepKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetPointSizeStepWidgetID, {150, 30, 280, 50})
        .Range(OversetStepRange("0x3b7c00kvlOverSetPointSizeStepKey")),
    Widget(1, WidgetKind::kPanel, kVLOverSetScaleGroupWidgetID, {10, 40, 290, 100}).Hidden(),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x184}, {0, 0, 140, 20})
        .Text("0x3b7c00kvlOverSetScaleLimitKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetScaleLimitWidgetID, {150, 0, 280, 20})
        .Range(host::ValueFrom("0x3b7c00kvlOverSetScaleLimitKey", 0)),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x186}, {0, 30, 140, 50})
        .Text("0x3b7c00kvlOverSetScaleStepKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetScaleStepWidgetID, {150, 30, 280, 50})
        .Range(OversetStepRange("0x3b7c00kvlOverSetScaleStepKey")),
    Widget(1, WidgetKind::kPanel, kVLOverSetLeadingGroupWidgetID, {10, 40, 290, 100}).Hidden(),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x189}, {0, 0, 140, 20})
        .Text("0x3b7c00kvlOverSetLeadingLimitKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetLeadingLimitWidgetID, {150, 0, 280, 20})
        .Range(host::ValueFrom("0x3b7c00kvlOverSetLeadingLimitKey", 0)),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x18B}, {0, 30, 140, 50})
        .Text("0x3b7c00kvlOverSetLeadingStepKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetLeadingStepWidgetID, {150, 30, 280, 50})
        .Range(OversetStepRange("0x3b7c00kvlOverSetLeadingStepKey")),
    Widget(1, WidgetKind::kPanel, kVLOverSetTrackingGroupWidgetID, {10, 40, 290, 100}).Hidden(),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x18E}, {0, 0, 140, 20})
        .Text("0x3b7c00kvlOverSetTrackingLimitKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetTrackingLimitWidgetID, {150, 0, 280, 20})
        .Range(host::ValueFrom("0x3b7c00kvlOverSetTrackingLimitKey", 0)),
    Widget(2, WidgetKind::kStaticText, WidgetID{kVLPrefix + 0x190}, {0, 30, 140, 50})
        .Text("0x3b7c00kvlOverSetTrackingStepKey"),
    Widget(2, WidgetKind::kNumberBox, kVLOverSetTrackingStepWidgetID, {150, 30, 280, 50})
        .Range(OversetStepRange("0x3b7c00kvlOverSetTrackingStepKey")),
    Widget(1, WidgetKind::kCheckBox, kVLOverSetRollbackWidgetID, {10, 105, 290, 125})
        .Text("0x3b7c00kvlOverSetRollbackChkLabelKey"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {120, 135, 200, 160})
        .Text("0x3b7c00kvlOverSetOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {210, 135, 290, 160})
        .Text("0x3b7c00kvlOverSetCancelKey"),
};
