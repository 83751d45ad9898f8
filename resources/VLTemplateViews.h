#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLID.h"

// The template list panel, its two row styles and the two template option dialogs.

// The template list panel, 200 x 143: the template folder's path, the folder button and the
// list of templates below (five rows of 20, or two of 36 with the preview on).
inline constexpr RowStyleDefinition kVLTmplFileRowStyles[] = {
    {kVLTmplFileRowStyle, kVLTmplFileRowViewRsrcID},
    {kVLTmplFilePreviewRowStyle, kVLTmplFilePreviewRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLTmplFileLstPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTmplFileLstPanelWidgetID, {0, 0, 200, 143})
        .Class(kVLTmplFileLstPanelBoss),
    Widget(1, WidgetKind::kStaticText, kVLTmplFolderTextWidgetID, {4, 4, 150, 20}),
    Widget(1, WidgetKind::kButton, kVLTmplFolderButtonWidgetID, {154, 4, 196, 20})
        .Text("0x3b7c00kVLTmplFolderButtonKey"),
    Widget(1, WidgetKind::kTreeView, kVLTmplFileTreeWidgetID, {4, 43, 196, 143})
        .Class(kVLTmplFileLstTreeBoss)
        .RowStyles(kVLTmplFileRowStyles),
};

// A row of style 1: the template's file name.
inline constexpr WidgetDefinition kVLTmplFileRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTmplFileRowWidgetID, {0, 0, 192, 20})
        .Class(kTreeNodeWidgetBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {2, 0, 192, 20}),
};

// A row of style 2: a preview of the template and its file name beside it.
inline constexpr WidgetDefinition kVLTmplFilePreviewRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTmplFileRowWidgetID, {0, 0, 192, 36})
        .Class(kTreeNodeWidgetBoss),
    Widget(1, WidgetKind::kHostedView, kVLTmplFilePreviewWidgetID, {2, 2, 50, 34})
        .Class(kVLTmplPreviewImgWidgetBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {54, 8, 192, 28}),
};

// The place option dialog: fit to the layout frame, then how proportions are kept.
inline constexpr WidgetDefinition kVLTmplPlaceOptionDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTmplPlaceOptionDialogWidgetID, {0, 0, 300, 170})
        .Class(kVLTmplPlaceOptionDialogBoss),
    Widget(1, WidgetKind::kCheckBox, kVLTmplFitToFrameBoxWidgetID, {10, 10, 290, 28})
        .Text("0x3b7c00kVLTmplFitToFrameKey"),
    Widget(1, WidgetKind::kCheckBox, kVLTmplKeepProportionsBoxWidgetID, {30, 32, 290, 50})
        .Text("0x3b7c00kVLTmplKeepProportionsKey"),
    Widget(1, WidgetKind::kCheckBox, kVLTmplKeepTextFrameBoxWidgetID, {30, 54, 290, 72})
        .Text("0x3b7c00kVLTmplKeepTextFramesKey"),
    Widget(1, WidgetKind::kCheckBox, kVLTmplKeepSecondKindBoxWidgetID, {30, 76, 290, 94})
        .Text("0x3b7c00kVLTmplKeepGraphicFramesKey"),
    Widget(1, WidgetKind::kCheckBox, kVLTmplKeepThirdKindBoxWidgetID, {30, 98, 290, 116})
        .Text("0x3b7c00kVLTmplKeepGroupsKey"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {120, 130, 200, 160})
        .Text("0x3b7c00kVLOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {210, 130, 290, 160})
        .Text("0x3b7c00kVLCancelKey"),
};

// The tool option dialog: the nine reference points as a 3 x 3 grid of radio buttons.
inline constexpr WidgetID kVLTmplPointButtons[] = {
    kVLTmplPointTopLeftWidgetID,    kVLTmplPointTopWidgetID,    kVLTmplPointTopRightWidgetID,
    kVLTmplPointLeftWidgetID,       kVLTmplPointCenterWidgetID, kVLTmplPointRightWidgetID,
    kVLTmplPointBottomLeftWidgetID, kVLTmplPointBottomWidgetID, kVLTmplPointBottomRightWidgetID,
};
inline constexpr RadioClusterDefinition kVLTmplPointClusters[] = {{kVLTmplPointButtons}};
inline constexpr WidgetDefinition kVLTmplPlaceToolOptionDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLTmplPlaceToolOptionDialogWidgetID, {0, 0, 200, 130})
        .Class(kVLTmplPlaceToolOptionDialogBoss),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointTopLeftWidgetID, {10, 10, 30, 30}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointTopWidgetID, {40, 10, 60, 30}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointTopRightWidgetID, {70, 10, 90, 30}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointLeftWidgetID, {10, 40, 30, 60}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointCenterWidgetID, {40, 40, 60, 60}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointRightWidgetID, {70, 40, 90, 60}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointBottomLeftWidgetID, {10, 70, 30, 90}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointBottomWidgetID, {40, 70, 60, 90}),
    Widget(1, WidgetKind::kRadioButton, kVLTmplPointBottomRightWidgetID, {70, 70, 90, 90}),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {110, 10, 190, 40}).Text("0x3b7c00kVLOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {110, 50, 190, 80})
        .Text("0x3b7c00kVLCancelKey"),
};
