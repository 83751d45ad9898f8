#pragma once

#include "host/ui/actions/ActionDefinition.h"
#include "host/ui/menus/MenuDefinition.h"
#include "resources/VLID.h"
#include "resources/VLReportIDs.h"

// The actions of the plug-in's main menu, all performed by its action component. The about box
// is also reachable without the menu (its second action). The difference check dialog's action
// sits in the report menu; the other two dialog actions stay off the menu (their views do not
// exist, so they open nothing). The six paste actions sit in
// the Edit menu after the host's own and are custom-enabled: the host asks the component for
// their state (enabled while a document is in front and no text is selected); every other
// action is always enabled.
inline constexpr ActionDefinition kVLActions[] = {
    {kvlAboutActionID, kVLActionComponentBoss, "0x3b7c00kvlAboutMenuKey", "Main:&Versolin"},
    {kvlAbout2ActionID, kVLActionComponentBoss, "0x3b7c00kvlAboutPanelMenuKey", ""},
    {kvlDialog250ActionID, kVLActionComponentBoss, "0x3b7c00kvlDialog250MenuKey", ""},
    {kvlDialog4100ActionID, kVLActionComponentBoss, "0x3b7c00kvlDialog4100MenuKey", ""},
    {kvlDialog3400ActionID, kVLActionComponentBoss, "0x3b7c00kvlDiffCheckDialogMenuKey",
     "Main:&Versolin:Reports"},
    {kvlPasteDropRecordLinksActionID, kVLActionComponentBoss,
     "0x3b7c00kVLPasteOnDeleteRecordLinkKey", "Main:&Edit", ActionEnabling::kCustomEnabling},
    {kvlPasteInPlaceDropRecordLinksActionID, kVLActionComponentBoss,
     "0x3b7c00kVLPowerPasteOnDeleteRecordLinkKey", "Main:&Edit", ActionEnabling::kCustomEnabling},
    {kvlPasteToBackDropRecordLinksActionID, kVLActionComponentBoss,
     "0x3b7c00kVLPasteSendToBackOnDeleteRecordLinkKey", "Main:&Edit",
     ActionEnabling::kCustomEnabling},
    {kvlPasteDropMappingLinksActionID, kVLActionComponentBoss,
     "0x3b7c00kVLPasteOnDeleteMappingLinkKey", "Main:&Edit", ActionEnabling::kCustomEnabling},
    {kvlPasteInPlaceDropMappingLinksActionID, kVLActionComponentBoss,
     "0x3b7c00kVLPowerPasteOnDeleteMappingLinkKey", "Main:&Edit", ActionEnabling::kCustomEnabling},
    {kvlPasteToBackDropMappingLinksActionID, kVLActionComponentBoss,
     "0x3b7c00kVLPasteSendToBackOnDeleteMappingLinkKey", "Main:&Edit",
     ActionEnabling::kCustomEnabling},
    {kvlChooseDataFolderActionID, kVLActionComponentBoss, "0x3b7c00kvlChooseDataFolderMenuKey",
     "Main:&Versolin"},
    {kvlDebugCmd01ActionID, kVLActionComponentBoss, "0x3b7c00kvlDebugCmd01MenuKey",
     "Main:&Versolin:Debug"},
    {kvlDebugCmd02ActionID, kVLActionComponentBoss, "0x3b7c00kvlDebugCmd02MenuKey",
     "Main:&Versolin:Debug"},
    {kvlDebugCmd03ActionID, kVLActionComponentBoss, "0x3b7c00kvlDebugCmd03MenuKey",
     "Main:&Versolin:Debug"},
    // The record list panel's actions, on its panel menu (kVLRecordListPanelMenu). The two
    // choosers are always enabled (their component answers disabled when asked, but the menu
    // does not ask); the others are enabled by the component.
    {kVLOpenDataFileActionID, kVLDtRcLstPnlActionComponentBoss, "0x3b7c00kvlOpenDataFileMenuKey"},
    {kVLChooseDataFolderActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlRecordListDataFolderMenuKey"},
    {kVLExportIgnoreFileActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlExportIgnoreFileMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLImportIgnoreFileActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlImportIgnoreFileMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLDifferenceCheckActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlDifferenceCheckMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLRecordFilterActionID, kVLDtRcLstPnlActionComponentBoss, "0x3b7c00kvlRecordFilterMenuKey",
     "", ActionEnabling::kCustomEnabling},
    {kVLPlaceRecordsActionID, kVLDtRcLstPnlActionComponentBoss, "0x3b7c00kvlPlaceRecordsMenuKey",
     "", ActionEnabling::kCustomEnabling},
    {kVLUpdateRecordFieldsActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlUpdateRecordFieldsMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLSelectLinkedItemsActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlSelectLinkedItemsMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLSelectRecordsOfSelectionActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlSelectRecordsOfSelectionMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLToggleRecordIgnoreActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlToggleRecordIgnoreMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLFindNextRecordActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlFindNextRecordMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLToggleSelectAllRecordsActionID, kVLDtRcLstPnlActionComponentBoss,
     "0x3b7c00kvlToggleSelectAllRecordsMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLSortOrderActionID, kVLDtRcLstPnlActionComponentBoss, "0x3b7c00kvlSortOrderMenuKey", "",
     ActionEnabling::kCustomEnabling},
    // The data field list panel's actions, on its panel menu (kVLDataFieldListPanelMenu),
    // enabled by their component.
    {kVLApplyDataFieldsActionID, kVLDataFldActionComponentBoss, "0x3b7c00kvlApplyDataFieldsMenuKey",
     "", ActionEnabling::kCustomEnabling},
    {kVLUpdateDataFieldValuesActionID, kVLDataFldActionComponentBoss,
     "0x3b7c00kvlUpdateDataFieldValuesMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLSelectNextFieldPlaceActionID, kVLDataFldActionComponentBoss,
     "0x3b7c00kvlSelectNextFieldPlaceMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLShowSelectionDataActionID, kVLDataFldActionComponentBoss,
     "0x3b7c00kvlShowSelectionDataMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLToggleFieldIgnoreActionID, kVLDataFldActionComponentBoss,
     "0x3b7c00kvlToggleFieldIgnoreMenuKey", "", ActionEnabling::kCustomEnabling},
    // The template list panel's actions, on its panel menu (kVLTmplFileListPanelMenu); only
    // the preview switch is custom-enabled (checked while the preview is on).
    {kVLTmplSetFolderActionID, kVLTmplFileLstActionComponentBoss,
     "0x3b7c00kVLTmplSetFolderMenuKey"},
    {kVLTmplRefreshActionID, kVLTmplFileLstActionComponentBoss, "0x3b7c00kVLTmplRefreshMenuKey"},
    {kVLTmplPreviewActionID, kVLTmplFileLstActionComponentBoss, "0x3b7c00kVLTmplPreviewMenuKey", "",
     ActionEnabling::kCustomEnabling},
    {kVLTmplPlaceOptionsActionID, kVLTmplFileLstActionComponentBoss,
     "0x3b7c00kVLTmplPlaceOptionsMenuKey"},
    // The report menu, custom-enabled by its component (kVLOutReportActionComponentBoss).
    {kVLMarkDifferencesActionID, kVLOutReportActionComponentBoss,
     "0x3b7c00kVLMarkDifferencesMenuKey", "Main:&Versolin:Reports",
     ActionEnabling::kCustomEnabling},
    {kVLMarkAgreementsActionID, kVLOutReportActionComponentBoss, "0x3b7c00kVLMarkAgreementsMenuKey",
     "Main:&Versolin:Reports", ActionEnabling::kCustomEnabling},
    {kVLOutputExcelReportActionID, kVLOutReportActionComponentBoss,
     "0x3b7c00kVLOutputExcelReportMenuKey", "Main:&Versolin:Reports",
     ActionEnabling::kCustomEnabling},
    {kVLReportSpareActionID, kVLOutReportActionComponentBoss, "0x3b7c00kVLReportSpareMenuKey",
     "Main:&Versolin:Reports", ActionEnabling::kCustomEnabling},
    {kVLDataDiffReportActionID, kVLOutReportActionComponentBoss, "0x3b7c00kVLDataDiffReportMenuKey",
     "Main:&Versolin:Reports", ActionEnabling::kCustomEnabling},
    // The image list panel's actions, on its panel menu (kVLImgLstPanelMenu) and its two
    // apply buttons; the component enables them all. The editor entry is the menu's dynamic
    // item: before the menu shows, the component's boss adds one action per editor
    // application after it.
    {kImgLstApplyImageActionID, kVLImgLstActionComponentBoss, "0x3b7c00kvlImgLstApplyMenuKey", "",
     ActionEnabling::kCustomEnabling},
    {kImgLstApplyImageAltActionID, kVLImgLstActionComponentBoss, "0x3b7c00kvlImgLstApplyAltMenuKey",
     "", ActionEnabling::kCustomEnabling},
    {kImgLstFolderDialogActionID, kVLImgLstActionComponentBoss,
     "0x3b7c00kvlImgLstFolderDialogMenuKey", "", ActionEnabling::kCustomEnabling},
    {kImgLstRefreshActionID, kVLImgLstActionComponentBoss, "0x3b7c00kvlImgLstRefreshMenuKey", "",
     ActionEnabling::kCustomEnabling},
    {kImgLstOptionDialogActionID, kVLImgLstActionComponentBoss,
     "0x3b7c00kvlImgLstOptionDialogMenuKey", "", ActionEnabling::kCustomEnabling},
    {kImgLstEditorsActionID, kVLImgLstActionComponentBoss, "0x3b7c00kvlImgLstEditorsMenuKey", "",
     ActionEnabling::kCustomEnabling},
    // The format field list panel's actions, on its panel menu (kVLFormatFieldListPanelMenu).
    // Updating the selected text's fields is not custom-enabled, so its entry can be chosen,
    // although the component reports it disabled (the panel's button is its usual way).
    {kVLChooseFormatFileActionID, kVLFmtFldActionComponentBoss,
     "0x3b7c00kvlChooseFormatFileMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLSwitchFieldCodeActionID, kVLFmtFldActionComponentBoss, "0x3b7c00kvlSwitchFieldCodeMenuKey",
     "", ActionEnabling::kCustomEnabling},
    {kVLSwitchNotDiffEditingActionID, kVLFmtFldActionComponentBoss,
     "0x3b7c00kvlSwitchNotDiffEditingMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLUpdateTextDataFieldsActionID, kVLFmtFldActionComponentBoss,
     "0x3b7c00kvlUpdateTextDataFieldsMenuKey"},
    {kVLImportNotDiffListActionID, kVLFmtFldActionComponentBoss,
     "0x3b7c00kvlImportNotDiffListMenuKey", "", ActionEnabling::kCustomEnabling},
    {kVLExportNotDiffListActionID, kVLFmtFldActionComponentBoss,
     "0x3b7c00kvlExportNotDiffListMenuKey", "", ActionEnabling::kCustomEnabling},
};

// The record list panel's menu and the data field list panel's menu, in the order shown.
inline constexpr const char* kVLRecordListPanelMenu = "0x3b7c00kvlRecordListPanelMenuKey";
inline constexpr const char* kVLDataFieldListPanelMenu = "0x3b7c00kvlDataFieldListPanelMenuKey";
// The template list panel's menu.
inline constexpr const char* kVLTmplFileListPanelMenu = "0x3b7c00kVLTmplFileListPanelMenuKey";
// The image list panel's menu.
inline constexpr const char* kVLImgLstPanelMenu = "0x3b7c00kvlImgLstPanelMenuNameKey";
// The format field list panel's menu.
inline constexpr const char* kVLFormatFieldListPanelMenu = "0x3b7c00kvlFormatFieldListPanelMenuKey";
inline constexpr MenuDefinition kVLMenus[] = {
    {kVLRecordListPanelMenu, kVLOpenDataFileActionID, 1},
    {kVLRecordListPanelMenu, kVLChooseDataFolderActionID, 2},
    {kVLRecordListPanelMenu, kVLDifferenceCheckActionID, 3},
    {kVLRecordListPanelMenu, kVLRecordFilterActionID, 4},
    {kVLRecordListPanelMenu, kVLSortOrderActionID, 5},
    {kVLRecordListPanelMenu, kVLPlaceRecordsActionID, 6},
    {kVLRecordListPanelMenu, kVLUpdateRecordFieldsActionID, 7},
    {kVLRecordListPanelMenu, kVLSelectLinkedItemsActionID, 8},
    {kVLRecordListPanelMenu, kVLSelectRecordsOfSelectionActionID, 9},
    {kVLRecordListPanelMenu, kVLToggleRecordIgnoreActionID, 10},
    {kVLRecordListPanelMenu, kVLFindNextRecordActionID, 11},
    {kVLRecordListPanelMenu, kVLToggleSelectAllRecordsActionID, 12},
    {kVLRecordListPanelMenu, kVLExportIgnoreFileActionID, 13},
    {kVLRecordListPanelMenu, kVLImportIgnoreFileActionID, 14},
    {kVLDataFieldListPanelMenu, kVLApplyDataFieldsActionID, 1},
    {kVLDataFieldListPanelMenu, kVLUpdateDataFieldValuesActionID, 2},
    {kVLDataFieldListPanelMenu, kVLSelectNextFieldPlaceActionID, 3},
    {kVLDataFieldListPanelMenu, kVLShowSelectionDataActionID, 4},
    {kVLDataFieldListPanelMenu, kVLToggleFieldIgnoreActionID, 5},
    {kVLTmplFileListPanelMenu, kVLTmplSetFolderActionID, 1},
    {kVLTmplFileListPanelMenu, kVLTmplRefreshActionID, 2},
    {kVLTmplFileListPanelMenu, kVLTmplPreviewActionID, 3},
    {kVLTmplFileListPanelMenu, kVLTmplPlaceOptionsActionID, 4},
    {kVLImgLstPanelMenu, kImgLstFolderDialogActionID, 1},
    {kVLImgLstPanelMenu, kImgLstRefreshActionID, 2},
    {kVLImgLstPanelMenu, kImgLstOptionDialogActionID, 3},
    {kVLImgLstPanelMenu, kImgLstEditorsActionID, 99, MenuItemKind::kDynamic},
    {kVLFormatFieldListPanelMenu, kVLChooseFormatFileActionID, 1},
    {kVLFormatFieldListPanelMenu, kVLSwitchFieldCodeActionID, 2},
    {kVLFormatFieldListPanelMenu, kVLSwitchNotDiffEditingActionID, 3},
    {kVLFormatFieldListPanelMenu, kVLUpdateTextDataFieldsActionID, 4},
    {kVLFormatFieldListPanelMenu, kVLImportNotDiffListActionID, 5},
    {kVLFormatFieldListPanelMenu, kVLExportNotDiffListActionID, 6},
};
