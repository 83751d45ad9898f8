#pragma once

#include "host/ui/views/ViewDefinition.h"
#include "resources/VLID.h"

// The views of the four frame-definition panels. Every box and list starts disabled: a panel
// enables what applies when it reads the selection.

// The text frame panel, 200 x 50: delete blank items; the delete-blank-line box under it is
// hidden by the panel as it shows.
inline constexpr WidgetDefinition kVLTextFrmDefPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTextFrmDefPanelWidgetID, {0, 0, 200, 50})
        .Class(kVLTextFrmDefPanelBoss),
    Widget(1, WidgetKind::kCheckBox, kVLFrmDefDeleteBlankItemWidgetID, {6, 6, 194, 22})
        .Text("0x3b7c00kvlFrmDefDeleteBlankItemKey")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLTextFrmDeleteBlankLineWidgetID, {6, 26, 194, 42})
        .Text("0x3b7c00kvlFrmDefDeleteBlankLineKey")
        .Disabled(),
};

// The image frame panel, 200 x 70: delete blank items, where the image sits in its frame (the
// nine points read as a 3 x 3 grid, line by line) and how it is scaled.
inline constexpr const char* kVLImgFrmPlaceIndexEntries[] = {
    "0x3b7c00kvlImgPlaceTopLeftKey",     "0x3b7c00kvlImgPlaceTopCentreKey",
    "0x3b7c00kvlImgPlaceTopRightKey",    "0x3b7c00kvlImgPlaceLeftCentreKey",
    "0x3b7c00kvlImgPlaceCentreKey",      "0x3b7c00kvlImgPlaceRightCentreKey",
    "0x3b7c00kvlImgPlaceBottomLeftKey",  "0x3b7c00kvlImgPlaceBottomCentreKey",
    "0x3b7c00kvlImgPlaceBottomRightKey",
};
inline constexpr const char* kVLImgFrmScaleTypeEntries[] = {
    "0x3b7c00kvlImgScaleNoneKey",
    "0x3b7c00kvlImgScaleFitProportionallyKey",
    "0x3b7c00kvlImgScaleFillProportionallyKey",
    "0x3b7c00kvlImgScaleFitContentToFrameKey",
};
inline constexpr WidgetDefinition kVLImgFrmDefPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLImgFrmDefPanelWidgetID, {0, 0, 200, 70})
        .Class(kVLImgFrmDefPanelBoss),
    Widget(1, WidgetKind::kCheckBox, kVLFrmDefDeleteBlankItemWidgetID, {6, 4, 194, 20})
        .Text("0x3b7c00kvlFrmDefDeleteBlankItemKey")
        .Disabled(),
    Widget(1, WidgetKind::kDropDown, kVLImgFrmPlaceIndexWidgetID, {6, 24, 194, 44})
        .Entries(kVLImgFrmPlaceIndexEntries)
        .Disabled(),
    Widget(1, WidgetKind::kDropDown, kVLImgFrmScaleTypeWidgetID, {6, 46, 194, 66})
        .Entries(kVLImgFrmScaleTypeEntries)
        .Disabled(),
};

// The text field panel, 200 x 50: the flags of the data field at the text selection.
inline constexpr WidgetDefinition kVLTextFieldDefPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTextFieldDefPanelWidgetID, {0, 0, 200, 50})
        .Class(kVLTextFieldDefPanelBoss),
    Widget(1, WidgetKind::kCheckBox, kVLTextFieldDeleteBlankItemWidgetID, {6, 6, 194, 22})
        .Text("0x3b7c00kvlFrmDefDeleteBlankItemKey")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLTextFieldAutoAppendLFWidgetID, {6, 26, 194, 42})
        .Text("0x3b7c00kvlTextFieldAutoAppendLFKey")
        .Disabled(),
};

// The frame resize panel, 200 x 100: two columns, each a group box over its four options (the
// first group grows the frame's edges while its text runs over, the second shrinks them onto
// the content).
inline constexpr WidgetDefinition kVLFrameResizeOptPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLFrameResizeOptPanelWidgetID, {0, 0, 200, 100})
        .Class(kVLFrameResizeOptPanelBoss),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup1WidgetID, {6, 4, 98, 18})
        .Text("0x3b7c00kvlResizeGroup1Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup1Option1WidgetID, {14, 22, 98, 36})
        .Text("0x3b7c00kvlResizeGroup1Option1Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup1Option2WidgetID, {14, 40, 98, 54})
        .Text("0x3b7c00kvlResizeGroup1Option2Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup1Option3WidgetID, {14, 58, 98, 72})
        .Text("0x3b7c00kvlResizeGroup1Option3Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup1Option4WidgetID, {14, 76, 98, 90})
        .Text("0x3b7c00kvlResizeGroup1Option4Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup2WidgetID, {102, 4, 194, 18})
        .Text("0x3b7c00kvlResizeGroup2Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup2Option1WidgetID, {110, 22, 194, 36})
        .Text("0x3b7c00kvlResizeGroup2Option1Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup2Option2WidgetID, {110, 40, 194, 54})
        .Text("0x3b7c00kvlResizeGroup2Option2Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup2Option3WidgetID, {110, 58, 194, 72})
        .Text("0x3b7c00kvlResizeGroup2Option3Key")
        .Disabled(),
    Widget(1, WidgetKind::kCheckBox, kVLResizeGroup2Option4WidgetID, {110, 76, 194, 90})
        .Text("0x3b7c00kvlResizeGroup2Option4Key")
        .Disabled(),
};
