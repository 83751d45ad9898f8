#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"

// What the host does with a menu item before its menu shows.
enum class MenuItemKind {
    kPlain,
    // The component boss of the item's action rebuilds the menu first (IDynamicMenu).
    kDynamic,
};

// One item of a menu or panel menu of a plug-in's (or the host's) resources: the menu's path
// ("Main:&Edit", or a panel menu's key), the action it chooses, and its position (items show
// in ascending positions). The item shows its action's name.
struct MenuDefinition {
    const char* mPath = "";
    ActionID mAction;
    PMReal mPosition = 0.0;
    MenuItemKind mKind = MenuItemKind::kPlain;
};
