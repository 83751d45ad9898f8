#pragma once

#include "host/ui/actions/ActionDefinition.h"
#include "resources/VLID.h"

// The actions of the plug-in's main menu, all performed by its action component. The about box
// is also reachable without the menu (its second action). The three dialog actions stay off
// the menu until their views exist (until then they open nothing). The six paste actions sit in
// the Edit menu after the host's own and are custom-enabled: the host asks the component for
// their state (enabled while a document is in front and no text is selected); every other
// action is always enabled.
inline constexpr ActionDefinition kVLActions[] = {
    {kvlAboutActionID, kVLActionComponentBoss, "0x3b7c00kvlAboutMenuKey", "Main:&Versolin"},
    {kvlAbout2ActionID, kVLActionComponentBoss, "0x3b7c00kvlAboutPanelMenuKey", ""},
    {kvlDialog250ActionID, kVLActionComponentBoss, "0x3b7c00kvlDialog250MenuKey", ""},
    {kvlDialog4100ActionID, kVLActionComponentBoss, "0x3b7c00kvlDialog4100MenuKey", ""},
    {kvlDialog3400ActionID, kVLActionComponentBoss, "0x3b7c00kvlDiffCheckDialogMenuKey", ""},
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
     "0x3b7c00kVLPowerPasteOnDeleteMappingLinkKey", "Main:&Edit",
     ActionEnabling::kCustomEnabling},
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
};
