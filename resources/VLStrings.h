/*
 * Pairs localisation keys with the English texts the host shows for them. The entries are grouped
 * by where the text appears: the undo history's command and paste step names, menu texts, the
 * difference-mark layer's name, the preflight rule, alerts, and the Excel difference report's
 * headers, sheet names and legend. The key strings are written out here rather than taken from the
 * key constants in VLStepNames.h, so a key renamed there must be renamed here too. The test that
 * VLStepNames.h describes compares its keys with this table. The array reaches the host only
 * through kVLStringTables below, which VLResources.cpp passes to .StringTables().
 */
#pragma once

#include "host/strings/StringTable.h"

// The plug-in's texts, per locale, by localisation key. English answers every key the plug-in
// uses; a locale of its own would list only the keys it translates.
inline constexpr StringTableEntry kVLEnglishStrings[] = {
    // Command names, as the undo history shows them.
    {"0x3b7c00kvlChangeFldCdFlgCmdNameKey", "Change Field Code Flag"},
    {"0x3b7c00kvlChangeIgnFmtFldEdtFlgCmdNameKey", "Change Ignore Format Field Edit Flag"},
    {"0x3b7c00kvlSetFormatFileCmdNameKey", "Set Format File"},
    {"0x3b7c00kvlSetNotDiffFieldCmdNameKey", "Set Not-Difference Field"},
    {"0x3b7c00kVLSetIgnoreDataCmdKey", "Set Ignore Data"},
    {"0x3b7c00kVLSetImgLstPanelOptionCmdKey", "Set Image List Options"},
    {"0x3b7c00kVLSetTmplFolderPathCmdKey", "Set Template Folder"},
    {"0x3b7c00kVLChangeTmplPreviewFlagCmdKey", "Change Template Preview"},
    {"0x3b7c00kVLSetTmplPlaceOptionCmdKey", "Set Template Place Options"},
    {"0x3b7c00kvlSetTmplPlaceToolOptionCmdNameKey", "Set Template Reference Point"},
    {"0x3b7c00kVLSetFieldMapCmdNameKey", "Set Field Map"},
    {"0x3b7c00kVLSetDataFieldCmdNameKey", "Set Data Field"},
    {"0x3b7c00kvlTFDSetDeleteBlankItemFlgCmdNameKey", "Set Delete Blank Item"},
    {"0x3b7c00kvlTFDSetDeleteBlankLineFlgCmdNameKey", "Set Delete Blank Lines"},
    {"0x3b7c00kvlTFDSetAutoAppendLFCmdNameKey", "Set Append Line Feed"},
    {"0x3b7c00kvlTFDSetFrameResizeOptionCmdNameKey", "Set Frame Resize Option"},
    {"0x3b7c00kvlTFDSetImgPlaceIndexCmdNameKey", "Set Image Position"},
    {"0x3b7c00kvlTFDSetImgScaleTypeCmdNameKey", "Set Image Scaling"},
    {"0x3b7c00kvlAddOversetOptionItemCmdNameKey", "Add Overset Option"},
    {"0x3b7c00kvlModifyOversetOptionItemCmdNameKey", "Change Overset Option"},
    {"0x3b7c00kvlDeleteOversetOptionItemCmdNameKey", "Delete Overset Option"},
    // Menu texts; "%s" stands for the editor application's name.
    {"0x3b7c00kvlImgEditOpenActionNameKey", "Open with %s"},
    // Layer names.
    {"0x3b7c00kVLMarkerLayerNameKey", "Difference Marks"},
    // Menu texts of the main menu's actions.
    {"0x3b7c00kvlAboutMenuKey", "About Versolin..."},
    {"0x3b7c00kvlAboutPanelMenuKey", "About Versolin (panels)..."},
    {"0x3b7c00kvlDialog250MenuKey", "Versolin View 250..."},
    {"0x3b7c00kvlDialog4100MenuKey", "Versolin View 4100..."},
    {"0x3b7c00kvlDiffCheckDialogMenuKey", "Difference Check..."},
    {"0x3b7c00kvlChooseDataFolderMenuKey", "Choose Data Folder..."},
    {"0x3b7c00kvlDebugCmd01MenuKey", "Debug Command 1"},
    {"0x3b7c00kvlDebugCmd02MenuKey", "Debug Command 2"},
    {"0x3b7c00kvlDebugCmd03MenuKey", "Debug Command 3"},
    // The paste actions' names, in their menu and as their undo steps.
    {"0x3b7c00kVLPasteOnDeleteRecordLinkKey", "Paste Without Record Links"},
    {"0x3b7c00kVLPowerPasteOnDeleteRecordLinkKey", "Paste in Place Without Record Links"},
    {"0x3b7c00kVLPasteSendToBackOnDeleteRecordLinkKey", "Paste in Back Without Record Links"},
    {"0x3b7c00kVLPasteOnDeleteMappingLinkKey", "Paste Without Data Fields"},
    {"0x3b7c00kVLPowerPasteOnDeleteMappingLinkKey", "Paste in Place Without Data Fields"},
    {"0x3b7c00kVLPasteSendToBackOnDeleteMappingLinkKey", "Paste in Back Without Data Fields"},
    // The preflight rule: its category, description and parameter label.
    {"0x3b7c00kvlCategoryKey", "Versolin"},
    {"0x3b7c00kvlRuleDescriptionKey", "Versolin rule (reports nothing)"},
    {"0x3b7c00kvlRuleParameterLabel", "Versolin parameter"},
    // Alerts.
    {"0x3b7c00kvlAboutBoxStringKey", "Versolin catalogue layout plug-in"},
    {"0x3b7c00kvlIgnoreFileNotWrittenKey", "The ignore file could not be written"},
    // The Excel difference report: column headers, sheet titles and the legend.
    {"0x3b7c00kVLCsvIDColumnNameKey", "ID"},
    {"0x3b7c00kVLCsvNameColumnNameKey", "Name"},
    {"0x3b7c00kVLDiffReportFieldColumnSuffixKey", " (field)"},
    {"0x3b7c00kVLDiffReportDescriptionSheetNameKey", "Description"},
    {"0x3b7c00kVLDiffReportContentSheetNameKey", "Differences"},
    {"0x3b7c00kVLDiffReportDescriptionColorTitleNameKey", "Colours of the difference sheet"},
    {"0x3b7c00kVLDiffReportDescriptionColorHeaderNameKey", "Colour"},
    {"0x3b7c00kVLDiffReportDescriptionMeaningHeaderNameKey", "Meaning"},
    {"0x3b7c00kVLDiffReportDescriptionEqualMessageKey", "Data and document agree"},
    {"0x3b7c00kVLDiffReportDescriptionDiffMessageKey", "Data and document differ"},
    {"0x3b7c00kVLDiffReportDescriptionDataOnlyMessageKey", "Only in the data"},
    {"0x3b7c00kVLDiffReportDescriptionDocumentOnlyMessageKey", "Only in the document"},
    {"0x3b7c00kVLDiffReportDescriptionIgnoreMessageKey", "Not compared"},
    {"0x3b7c00kVLDiffReportDescriptionDataTitleNameKey", "Rows of the difference sheet"},
    {"0x3b7c00kVLDiffReportDescriptionDataMessageKey",
     "Each record takes two rows: the data's values above, the document's values below."},
};

// The locales the plug-in registers, each paired with its own array of key-to-text entries.
// English is the only row, so every key the plug-in looks up gets its words from
// kVLEnglishStrings. A key missing there has no text in any locale. A new locale needs a row here,
// with its own StringTableEntry array declared above it. kVLResources takes this array unchanged
// through .StringTables(), so no other file has to change when a locale is added. Each key's
// prefix should stay as written, since the same prefix is used throughout the plug-in's keys.
inline constexpr StringTable kVLStringTables[] = {
    {kEnglishLocale, kVLEnglishStrings},
};
