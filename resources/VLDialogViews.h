/*
 * Lays out the sort order and record filter dialogs as flat widget lists, where the first argument
 * is the nesting depth: 0 is the dialog panel, 1 its children, and 2 the children of the sort
 * dialog's key group. Each rectangle is left, top, right, bottom. The depth 2 rows run from 0 to
 * 340 across and 0 to 80 down, which fits the group's 340 x 90, so they read as offsets inside the
 * group. Beside each widget list, a cluster table names the radio buttons that make up one choice.
 * OK and Cancel take their IDs from the host's dialog ID header.
 */
#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLDialogIDs.h"

// The widget trees of the record list's dialogs, for the view table of VLViews.h.

// The sort order dialog, 360 x 220: the three key rows in one group (each a field and its
// ascending and descending buttons, one cluster per row), the three order buttons (one cluster),
// OK and Cancel.
inline constexpr WidgetDefinition kVLSortOrderDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLSortOrderDialogWidgetID, {0, 0, 360, 220})
        .Class(kVLSortOrderDialogBoss),
    Widget(1, WidgetKind::kPanel, kVLSortKeyGroupWidgetID, {10, 10, 350, 100}),
    Widget(2, WidgetKind::kDropDown, kVLSortKey1FieldWidgetID, {0, 0, 160, 20}),
    Widget(2, WidgetKind::kRadioButton, kVLSortKey1AscendingWidgetID, {170, 0, 250, 20})
        .Text("0x3b7c00kvlSortAscendingKey"),
    Widget(2, WidgetKind::kRadioButton, kVLSortKey1DescendingWidgetID, {255, 0, 340, 20})
        .Text("0x3b7c00kvlSortDescendingKey"),
    Widget(2, WidgetKind::kDropDown, kVLSortKey2FieldWidgetID, {0, 30, 160, 50}),
    Widget(2, WidgetKind::kRadioButton, kVLSortKey2AscendingWidgetID, {170, 30, 250, 50})
        .Text("0x3b7c00kvlSortAscendingKey"),
    Widget(2, WidgetKind::kRadioButton, kVLSortKey2DescendingWidgetID, {255, 30, 340, 50})
        .Text("0x3b7c00kvlSortDescendingKey"),
    Widget(2, WidgetKind::kDropDown, kVLSortKey3FieldWidgetID, {0, 60, 160, 80}),
    Widget(2, WidgetKind::kRadioButton, kVLSortKey3AscendingWidgetID, {170, 60, 250, 80})
        .Text("0x3b7c00kvlSortAscendingKey"),
    Widget(2, WidgetKind::kRadioButton, kVLSortKey3DescendingWidgetID, {255, 60, 340, 80})
        .Text("0x3b7c00kvlSortDescendingKey"),
    Widget(1, WidgetKind::kRadioButton, kVLSortByKeysWidgetID, {10, 110, 120, 130})
        .Text("0x3b7c00kvlSortByKeysKey"),
    Widget(1, WidgetKind::kRadioButton, kVLSortInDataOrderWidgetID, {125, 110, 235, 130})
        .Text("0x3b7c00kvlSortInDataOrderKey"),
    Widget(1, WidgetKind::kRadioButton, kVLSortBySortIndexWidgetID, {240, 110, 350, 130})
        .Text("0x3b7c00kvlSortBySortIndexKey"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {180, 180, 260, 210})
        .Text("0x3b7c00kvlDialogOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {270, 180, 350, 210})
        .Text("0x3b7c00kvlDialogCancelKey"),
};
// Each key row gets its own array pairing its ascending and descending buttons. A row's direction
// therefore stays independent of the other two rows.
inline constexpr WidgetID kVLSortKey1Directions[] = {kVLSortKey1AscendingWidgetID,
                                                     kVLSortKey1DescendingWidgetID};
inline constexpr WidgetID kVLSortKey2Directions[] = {kVLSortKey2AscendingWidgetID,
                                                     kVLSortKey2DescendingWidgetID};
inline constexpr WidgetID kVLSortKey3Directions[] = {kVLSortKey3AscendingWidgetID,
                                                     kVLSortKey3DescendingWidgetID};
// The three order buttons form one cluster. This array lists them as data order, sort index, keys,
// while the widget list places keys leftmost, so array position and screen position differ.
inline constexpr WidgetID kVLSortOrders[] = {kVLSortInDataOrderWidgetID, kVLSortBySortIndexWidgetID,
                                             kVLSortByKeysWidgetID};
// There are four clusters: one for each direction pair and one for the order. A button excludes
// only the buttons of its own cluster. Each of the dialog's nine radio buttons appears in exactly
// one of these arrays.
inline constexpr RadioClusterDefinition kVLSortOrderDialogClusters[] = {
    {kVLSortKey1Directions},
    {kVLSortKey2Directions},
    {kVLSortKey3Directions},
    {kVLSortOrders},
};

// The record filter dialog, 400 x 190: three condition rows (a field, a value with the field's
// texts to choose from, a clear button), the match mode buttons (one cluster), the partial match
// box, OK and Cancel.
inline constexpr WidgetDefinition kVLDataFilterDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDataFilterDialogWidgetID, {0, 0, 400, 190})
        .Class(kVLDataFilterDialogBoss),
    Widget(1, WidgetKind::kDropDown, kVLFilterField1WidgetID, {10, 10, 150, 30}),
    Widget(1, WidgetKind::kComboBox, kVLFilterValue1WidgetID, {160, 10, 320, 30}),
    Widget(1, WidgetKind::kButton, kVLFilterClear1WidgetID, {330, 10, 390, 30})
        .Text("0x3b7c00kvlFilterClearKey"),
    Widget(1, WidgetKind::kDropDown, kVLFilterField2WidgetID, {10, 40, 150, 60}),
    Widget(1, WidgetKind::kComboBox, kVLFilterValue2WidgetID, {160, 40, 320, 60}),
    Widget(1, WidgetKind::kButton, kVLFilterClear2WidgetID, {330, 40, 390, 60})
        .Text("0x3b7c00kvlFilterClearKey"),
    Widget(1, WidgetKind::kDropDown, kVLFilterField3WidgetID, {10, 70, 150, 90}),
    Widget(1, WidgetKind::kComboBox, kVLFilterValue3WidgetID, {160, 70, 320, 90}),
    Widget(1, WidgetKind::kButton, kVLFilterClear3WidgetID, {330, 70, 390, 90})
        .Text("0x3b7c00kvlFilterClearKey"),
    Widget(1, WidgetKind::kRadioButton, kVLFilterMatchAllWidgetID, {10, 100, 130, 120})
        .Text("0x3b7c00kvlFilterMatchAllKey"),
    Widget(1, WidgetKind::kRadioButton, kVLFilterMatchAnyWidgetID, {140, 100, 260, 120})
        .Text("0x3b7c00kvlFilterMatchAnyKey"),
    Widget(1, WidgetKind::kCheckBox, kVLFilterPartialMatchWidgetID, {270, 100, 390, 120})
        .Text("0x3b7c00kvlFilterPartialMatchKey"),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {220, 150, 300, 180})
        .Text("0x3b7c00kvlDialogOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {310, 150, 390, 180})
        .Text("0x3b7c00kvlDialogCancelKey"),
};
// Only the two match modes exclude each other. The partial match box sits beside them but is a
// check box outside this cluster, so it combines with either mode.
inline constexpr WidgetID kVLFilterMatchModes[] = {kVLFilterMatchAllWidgetID,
                                                   kVLFilterMatchAnyWidgetID};
// The filter dialog has a single cluster, since its match modes are its only radio buttons; the
// clear buttons are plain buttons.
inline constexpr RadioClusterDefinition kVLDataFilterDialogClusters[] = {
    {kVLFilterMatchModes},
};
