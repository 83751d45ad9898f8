#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/PaletteIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/actions/IActionManager.h"
#include "host/ui/menus/MenuDefinition.h"

#include <string>
#include <vector>

class IActiveContext;
class PMString;

// The application's menu manager (on the application boss): the menus and panel menus, each a
// path ("Main:&Edit", or a panel menu's key) with items (action, position, kind). It starts
// with the items of the resources: one at position 0 for each action definition that names a
// menu path, then the menu items (MenuRegistry); it takes items added and removed while the
// host runs. An item shows its action's name and state (IActionManager).
class IMenuManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IMENUMANAGER;

    struct Item {
        std::string mPath;
        ActionID mAction;
        PMReal mPosition;
        MenuItemKind mKind;
    };

    // Adds an item for the action to the menu at `path`; an item of the same action in the same
    // menu is not added twice, and an empty path adds nothing.
    virtual void AddMenuItem(const PMString& path, ActionID action, PMReal position,
                             MenuItemKind kind = MenuItemKind::kPlain) = 0;
    // Removes the action's item from the menu at `path` (nothing when it has none).
    virtual void RemoveMenuItem(const PMString& path, ActionID action) = 0;

    // What the host does before the menu at `path` shows: each dynamic item's action component
    // boss rebuilds the menu (IDynamicMenu::RebuildMenu), in the order of the items.
    virtual void PrepareMenu(const PMString& path, IPMUnknown* widget = nullptr) = 0;
    // The menu's items as they stand, by ascending position (equal positions in the order they
    // were added); empty for a menu that has none.
    virtual std::vector<Item> GetMenuItems(const PMString& path) const = 0;
    // Every menu path that has items, sorted.
    virtual std::vector<std::string> GetMenuPaths() const = 0;

    // The user chooses the action's item in the menu at `path`: the menu is prepared, then the
    // action is chosen as IActionManager::ChooseAction does (a custom-enabled action's
    // component is asked for its state and the action is performed only when it is enabled).
    // kUnknownAction when the menu has no item for the action.
    virtual IActionManager::ChooseResult ChooseMenuItem(IActiveContext* context,
                                                        const PMString& path, ActionID action,
                                                        IPMUnknown* widget = nullptr) = 0;
};
