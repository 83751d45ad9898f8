#pragma once

#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// A menu whose items a plug-in builds while the host runs: on the component boss of an action
// whose menu item is dynamic (MenuItemKind::kDynamic). The host calls RebuildMenu each time the
// item's menu is about to show (IMenuManager::PrepareMenu), before it reads the items; the
// plug-in adds and removes actions (IActionManager) and menu items (IMenuManager) there.
class IDynamicMenu : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDYNAMICMENU;

    // `dynamicAction` is the dynamic item's action; `widget` the widget whose menu shows (a
    // panel's), or null.
    virtual void RebuildMenu(ActionID dynamicAction, IPMUnknown* widget) = 0;
};
