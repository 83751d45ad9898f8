#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/core/ids/TreeViewIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLDialogIDs.h"
#include "resources/VLID.h"

// The image list panel, its row and the image folder and image list option dialogs.

// The image list panel, 240 x 236: the image field and file name lists, the search text with its
// history and the count, the list of images and the two apply buttons.
inline constexpr RowStyleDefinition kVLImgLstRowStyles[] = {
    {kVLImgLstRowStyle, kVLImgLstRowViewRsrcID},
};
inline constexpr WidgetDefinition kVLImageListPanelWidgets[] = {
    Widget(0, WidgetKind::kPanel, kImageListPanelWidgetID, {0, 0, 240, 236})
        .Class(kVLImageListPanelBoss),
    Widget(1, WidgetKind::kDropDown, kImgLstFormatDropDownWidgetID, {4, 4, 236, 24}),
    Widget(1, WidgetKind::kDropDown, kImgLstFileNameDropDownWidgetID, {4, 28, 236, 48}),
    Widget(1, WidgetKind::kComboBox, kImgLstFilterComboWidgetID, {4, 52, 170, 72}),
    Widget(1, WidgetKind::kStaticText, kImgLstCountTextWidgetID, {174, 52, 236, 72}),
    Widget(1, WidgetKind::kTreeView, kImgLstTreeViewWidgetID, {4, 76, 236, 208})
        .Class(kVLImgLstTreeBoss)
        .RowStyles(kVLImgLstRowStyles),
    Widget(1, WidgetKind::kButton, kImgLstApplyButtonWidgetID, {4, 212, 118, 232})
        .Text("0x3b7c00kvlImgLstApplyButtonKey"),
    Widget(1, WidgetKind::kButton, kImgLstApplyAltButtonWidgetID, {122, 212, 236, 232})
        .Text("0x3b7c00kvlImgLstApplyAltButtonKey"),
};

// A row: the paste tick, the thumbnail, the file name and, below it, the full path. The widget
// manager places them for the thumbnail size in force.
inline constexpr WidgetDefinition kVLImgLstRowWidgets[] = {
    Widget(0, WidgetKind::kPanel, kImgLstRowWidgetID, {0, 0, 232, 68}).Class(kVLImgLstRowBoss),
    Widget(1, WidgetKind::kIconCheckBox, kImgLstRowCheckBoxWidgetID, {2, 2, 18, 18})
        .Class(kVLIconCheckBoxWidgetBoss)
        .Picture(kVLCheckBoxOffPictureRsrcID),
    Widget(1, WidgetKind::kHostedView, kImgLstRowThumbnailWidgetID, {20, 2, 84, 66})
        .Class(kVLImageThumbnailWidgetBoss),
    Widget(1, WidgetKind::kStaticText, kTreeNodeNameWidgetID, {86, 2, 232, 20}),
    Widget(1, WidgetKind::kStaticText, kImgLstRowPathWidgetID, {86, 22, 232, 40}),
};

// The image list option dialog: the thumbnail size (three sizes or a custom one, from 8 to 512
// as the dialog's controller takes it), rows without thumbnails, EPS files only.
inline constexpr WidgetID kVLImgLstSizeButtons[] = {
    kImgLstSize32WidgetID,
    kImgLstSize64WidgetID,
    kImgLstSize92WidgetID,
    kImgLstSizeCustomWidgetID,
};
inline constexpr RadioClusterDefinition kVLImgLstSizeClusters[] = {{kVLImgLstSizeButtons}};
inline constexpr WidgetDefinition kVLImgLstOptionDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kImgLstOptionDialogWidgetID, {0, 0, 300, 200})
        .Class(kVLImgLstOptionDialogBoss),
    Widget(1, WidgetKind::kRadioButton, kImgLstSize32WidgetID, {10, 10, 90, 28})
        .Text("0x3b7c00kvlImgLstSize32Key"),
    Widget(1, WidgetKind::kRadioButton, kImgLstSize64WidgetID, {10, 32, 90, 50})
        .Text("0x3b7c00kvlImgLstSize64Key"),
    Widget(1, WidgetKind::kRadioButton, kImgLstSize92WidgetID, {10, 54, 90, 72})
        .Text("0x3b7c00kvlImgLstSize92Key"),
    Widget(1, WidgetKind::kRadioButton, kImgLstSizeCustomWidgetID, {10, 76, 90, 94})
        .Text("0x3b7c00kvlImgLstSizeCustomKey"),
    Widget(1, WidgetKind::kNumberBox, kImgLstSizeValueWidgetID, {94, 76, 160, 94})
        .Range(host::ValueRange("0x3b7c00kvlImgLstSizeCustomKey", 8, 512)),
    Widget(1, WidgetKind::kCheckBox, kImgLstNoThumbnailWidgetID, {10, 104, 290, 122})
        .Text("0x3b7c00kvlImgLstNoThumbnailKey"),
    Widget(1, WidgetKind::kCheckBox, kImgLstEPSOnlyWidgetID, {10, 126, 290, 144})
        .Text("0x3b7c00kvlImgLstEPSOnlyKey"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {120, 160, 200, 190})
        .Text("0x3b7c00kVLOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {210, 160, 290, 190})
        .Text("0x3b7c00kVLCancelKey"),
};

// The image folder dialog: the data folder, the front document's folder, and a folder of the
// user's choice with its path and chooser button.
inline constexpr WidgetDefinition kVLImgFolderDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kImgFolderDialogWidgetID, {0, 0, 360, 160})
        .Class(kVLImgFolderDialogBoss),
    Widget(1, WidgetKind::kCheckBox, kImgFolderUseDataFolderWidgetID, {10, 10, 350, 28})
        .Text("0x3b7c00kvlImgFolderUseDataFolderKey"),
    Widget(1, WidgetKind::kCheckBox, kImgFolderUseDocFolderWidgetID, {10, 32, 350, 50})
        .Text("0x3b7c00kvlImgFolderUseDocFolderKey"),
    Widget(1, WidgetKind::kCheckBox, kImgFolderUseFolderWidgetID, {10, 54, 350, 72})
        .Text("0x3b7c00kvlImgFolderUseFolderKey"),
    Widget(1, WidgetKind::kEditBox, kImgFolderPathWidgetID, {30, 76, 260, 96}),
    Widget(1, WidgetKind::kButton, kImgFolderChooseButtonWidgetID, {264, 76, 350, 96})
        .Text("0x3b7c00kvlImgFolderChooseButtonKey"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {180, 120, 260, 150})
        .Text("0x3b7c00kVLOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {270, 120, 350, 150})
        .Text("0x3b7c00kVLCancelKey"),
};
