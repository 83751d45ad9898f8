#pragma once

#include "resources/VLID.h"

// IDs of the report menu and its dialogs (reports/).

// The report menu's action component and the class that carries it. Its actions: difference
// marks over the fields that differ, over the fields that agree, the Excel difference report,
// and two that are enabled but do nothing (the last one only with a comparison source loaded
// and the data-to-data report format in the resources folder).
constexpr ImplementationID kVLOutReportActionComponentImpl{kVLPrefix + 0xDC};
constexpr ClassID kVLOutReportActionComponentBoss{kVLPrefix + 0xDC};
constexpr ActionID kVLMarkDifferencesActionID{kVLPrefix + 0xDC};
constexpr ActionID kVLMarkAgreementsActionID{kVLPrefix + 0xDD};
constexpr ActionID kVLOutputExcelReportActionID{kVLPrefix + 0xDE};
constexpr ActionID kVLReportSpareActionID{kVLPrefix + 0xDF};
constexpr ActionID kVLDataDiffReportActionID{kVLPrefix + 0xE0};

// The output difference report dialog: its controller, the map data it hands its result back
// in (IVLMapData), the dialog class, its view and its widgets: the record set and the report
// option (every record, or only the records that differ).
constexpr PMIID IID_IVLMAPDATA{kVLPrefix + 0xDC};
constexpr ImplementationID kVLOutputDifferReportDialogControllerImpl{kVLPrefix + 0xDD};
constexpr ImplementationID kVLMapDataImpl{kVLPrefix + 0xDE};
constexpr ClassID kVLOutputDifferReportDialogBoss{kVLPrefix + 0xDD};
constexpr RsrcID kVLOutputDifferReportDialogRsrcID{3300};
constexpr WidgetID kVLOutputDifferReportDialogWidgetID{kVLPrefix + 0xE4};
constexpr WidgetID kVLReportRecordSetWidgetID{kVLPrefix + 0xE5};
constexpr WidgetID kVLReportOptionWidgetID{kVLPrefix + 0xE6};

// The difference check dialog (the view the main menu's difference check action opens): its
// data (IVLDocDiffDialogData), observer and controller, the dialog class and its widgets: two
// document lists, the two kinds of comparison (radio buttons), the option of the first kind,
// the record set and the option of the second.
constexpr PMIID IID_IVLDOCDIFFDIALOGDATA{kVLPrefix + 0xDD};
constexpr ImplementationID kVLDocDiffDialogObserverImpl{kVLPrefix + 0xDF};
constexpr ImplementationID kVLDocDiffDialogDataImpl{kVLPrefix + 0xE0};
constexpr ImplementationID kVLDocDiffDialogControllerImpl{kVLPrefix + 0xE1};
constexpr ClassID kVLDocDiffDialogBoss{kVLPrefix + 0xDE};
constexpr WidgetID kVLDocDiffDialogWidgetID{kVLPrefix + 0xDC};
constexpr WidgetID kVLDocDiffFirstDocumentWidgetID{kVLPrefix + 0xDD};
constexpr WidgetID kVLDocDiffSecondDocumentWidgetID{kVLPrefix + 0xDE};
constexpr WidgetID kVLDocDiffDocumentModeWidgetID{kVLPrefix + 0xDF};
constexpr WidgetID kVLDocDiffRecordSetModeWidgetID{kVLPrefix + 0xE0};
constexpr WidgetID kVLDocDiffDocumentOptionWidgetID{kVLPrefix + 0xE1};
constexpr WidgetID kVLDocDiffRecordSetWidgetID{kVLPrefix + 0xE2};
constexpr WidgetID kVLDocDiffRecordSetOptionWidgetID{kVLPrefix + 0xE3};
