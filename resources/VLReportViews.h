#pragma once

#include "host/core/ids/DialogIDs.h"
#include "host/ui/views/ViewDefinition.h"
#include "resources/VLReportIDs.h"

// The widget trees of the report dialogs, for the view table of VLViews.h.

// The output difference report dialog, 320 x 120: the record set and the report option
// (entry 0 every record, entry 1 only the records that differ), OK and Cancel.
inline constexpr const char* kVLReportOptionEntries[] = {
    "0x3b7c00kVLReportOptionAllRecordsKey",
    "0x3b7c00kVLReportOptionDifferingRecordsKey",
};
inline constexpr WidgetDefinition kVLOutputDifferReportDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLOutputDifferReportDialogWidgetID, {0, 0, 320, 120})
        .Class(kVLOutputDifferReportDialogBoss),
    Widget(1, WidgetKind::kDropDown, kVLReportRecordSetWidgetID, {110, 10, 310, 30}),
    Widget(1, WidgetKind::kDropDown, kVLReportOptionWidgetID, {110, 40, 310, 60})
        .Entries(kVLReportOptionEntries),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {140, 80, 220, 110})
        .Text("0x3b7c00kvlDialogOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {230, 80, 310, 110})
        .Text("0x3b7c00kvlDialogCancelKey"),
};

// The difference check dialog, 360 x 200: the two documents, the first kind of comparison with
// its option, the second kind with its record set and option (the two radio buttons one
// cluster), OK and Cancel.
inline constexpr const char* kVLDocDiffDocumentOptionEntries[] = {
    "0x3b7c00kVLDocDiffTextAndImagesKey",
    "0x3b7c00kVLDocDiffTextOnlyKey",
};
inline constexpr const char* kVLDocDiffRecordSetOptionEntries[] = {
    "0x3b7c00kVLReportOptionAllRecordsKey",
    "0x3b7c00kVLReportOptionDifferingRecordsKey",
};
inline constexpr WidgetDefinition kVLDocDiffDialogWidgets[] = {
    Widget(0, WidgetKind::kPanel, kVLDocDiffDialogWidgetID, {0, 0, 360, 200})
        .Class(kVLDocDiffDialogBoss),
    Widget(1, WidgetKind::kDropDown, kVLDocDiffFirstDocumentWidgetID, {10, 10, 350, 30}),
    Widget(1, WidgetKind::kDropDown, kVLDocDiffSecondDocumentWidgetID, {10, 40, 350, 60}),
    Widget(1, WidgetKind::kRadioButton, kVLDocDiffDocumentModeWidgetID, {10, 70, 170, 90})
        .Text("0x3b7c00kVLDocDiffDocumentModeKey"),
    Widget(1, WidgetKind::kDropDown, kVLDocDiffDocumentOptionWidgetID, {180, 70, 350, 90})
        .Entries(kVLDocDiffDocumentOptionEntries),
    Widget(1, WidgetKind::kRadioButton, kVLDocDiffRecordSetModeWidgetID, {10, 100, 170, 120})
        .Text("0x3b7c00kVLDocDiffRecordSetModeKey"),
    Widget(1, WidgetKind::kDropDown, kVLDocDiffRecordSetWidgetID, {180, 100, 350, 120}),
    Widget(1, WidgetKind::kDropDown, kVLDocDiffRecordSetOptionWidgetID, {180, 130, 350, 150})
        .Entries(kVLDocDiffRecordSetOptionEntries),
    Widget(1, WidgetKind::kButton, kOKButtonWidgetID, {180, 165, 260, 195})
        .Text("0x3b7c00kvlDialogOKKey"),
    Widget(1, WidgetKind::kButton, kCancelButtonWidgetID, {270, 165, 350, 195})
        .Text("0x3b7c00kvlDialogCancelKey"),
};
inline constexpr WidgetID kVLDocDiffModes[] = {kVLDocDiffDocumentModeWidgetID,
                                               kVLDocDiffRecordSetModeWidgetID};
inline constexpr RadioClusterDefinition kVLDocDiffDialogClusters[] = {
    {kVLDocDiffModes},
};
