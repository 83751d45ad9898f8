#pragma once

// The localisation keys that name the plug-in's undo steps: the names its commands give
// themselves and those of its command sequences. The undo history keeps the key and shows its
// words from the string tables (VLStrings.h); a test checks that every key here has words, so a
// new step name is added here together with its words.

// The sequences that insert data fields into a story and update them.
inline constexpr const char* kVLInsertFieldsStepNameKey =
    "0x3b7c00kvlInsertTxtFldElmntSequenceNameKey";
inline constexpr const char* kVLUpdateFieldsStepNameKey =
    "0x3b7c00kkUpdateTxtFldElmntSequenceNameKey";

inline constexpr const char* kVLStepNameKeys[] = {
    // Command sequences.
    kVLInsertFieldsStepNameKey,
    kVLUpdateFieldsStepNameKey,
    "0x3b7c00kVLMakeLayoutFrameToolTitleKey",
    "0x3b7c00kVLChangeLayoutFrameKey",
    "0x3b7c00kVLTmplPlacementCmdKey",
    "0x3b7c00kVLPasteOnDeleteRecordLinkKey",
    "0x3b7c00kVLPowerPasteOnDeleteRecordLinkKey",
    "0x3b7c00kVLPasteSendToBackOnDeleteRecordLinkKey",
    "0x3b7c00kVLPasteOnDeleteMappingLinkKey",
    "0x3b7c00kVLPowerPasteOnDeleteMappingLinkKey",
    "0x3b7c00kVLPasteSendToBackOnDeleteMappingLinkKey",
    // Commands.
    "0x3b7c00kVLSetFieldMapCmdNameKey",
    "0x3b7c00kVLSetDataFieldCmdNameKey",
    "0x3b7c00kvlSetDataFolderCmdNameKey",
    "0x3b7c00kVLSetLayoutFrameDataCmdKey",
    "0x3b7c00kVLSetImgLstPanelOptionCmdKey",
    "0x3b7c00kvlSetTmplPlaceToolOptionCmdNameKey",
    "0x3b7c00kVLChangeTmplPreviewFlagCmdKey",
    "0x3b7c00kVLSetTmplPlaceOptionCmdKey",
    "0x3b7c00kVLSetTmplFolderPathCmdKey",
    "0x3b7c00kvlChangeFldCdFlgCmdNameKey",
    "0x3b7c00kvlChangeIgnFmtFldEdtFlgCmdNameKey",
    "0x3b7c00kvlSetNotDiffFieldCmdNameKey",
    "0x3b7c00kVLSetIgnoreDataCmdKey",
    "0x3b7c00kvlSetFormatFileCmdNameKey",
    "0x3b7c00kvlAddOversetOptionItemCmdNameKey",
    "0x3b7c00kvlModifyOversetOptionItemCmdNameKey",
    "0x3b7c00kvlDeleteOversetOptionItemCmdNameKey",
    "0x3b7c00kvlTFDSetDeleteBlankItemFlgCmdNameKey",
    "0x3b7c00kvlTFDSetDeleteBlankLineFlgCmdNameKey",
    "0x3b7c00kvlTFDSetAutoAppendLFCmdNameKey",
    "0x3b7c00kvlTFDSetFrameResizeOptionCmdNameKey",
    "0x3b7c00kvlTFDSetImgPlaceIndexCmdNameKey",
    "0x3b7c00kvlTFDSetImgScaleTypeCmdNameKey",
};
