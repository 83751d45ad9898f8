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
    // Menu texts; "%s" stands for the editor application's name.
    {"0x3b7c00kvlImgEditOpenActionNameKey", "Open with %s"},
    // Alerts.
    {"0x3b7c00kvlIgnoreFileNotWrittenKey", "The ignore file could not be written"},
};

inline constexpr StringTable kVLStringTables[] = {
    {kEnglishLocale, kVLEnglishStrings},
};
