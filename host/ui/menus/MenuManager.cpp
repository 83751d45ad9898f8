/*
 * Keeps the application's menu items in one flat list. The list is filled lazily from the action
 * and menu registries on first use and then changed by AddMenuItem and RemoveMenuItem. Lookups
 * filter the list by path and sort by position. PrepareMenu lets each dynamic item's action
 * component rebuild the menu, and ChooseMenuItem prepares first, so items added by a rebuild can
 * be chosen. The action manager is fetched again from the session's application on each call.
 */
#include "host/ui/menus/IMenuManager.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/session/IApplication.h"
#include "host/core/session/ISession.h"
#include "host/core/strings/PMString.h"
#include "host/ui/actions/ActionRegistry.h"
#include "host/ui/menus/IDynamicMenu.h"
#include "host/ui/menus/MenuRegistry.h"

#include <algorithm>
#include <set>

namespace host {

// The host's IMenuManager (kMenuManagerImpl on kApplicationBoss). Items are kept in the order
// they were added, the resources' first (copied when first asked): an item for each action
// definition that names a menu path, at position 0, then the menu items of the resources.
class MenuManager final : public CPMUnknown<IMenuManager> {
public:
    explicit MenuManager(IPMUnknown* boss) : CPMUnknown<IMenuManager>(boss) {}

    void AddMenuItem(const PMString& path, ActionID action, PMReal position,
                     MenuItemKind kind) override
    {
        // Paths are compared as UTF-8 strings, so a path matches only when its bytes match
        // exactly.
        const std::string menu = path.GetUTF8String();
        // Adding an item that is already present changes nothing, not even its position or kind.
        if (menu.empty() || Position(menu, action) != Items().end()) {
            return;
        }
        Items().push_back({menu, action, position, kind});
    }

    void RemoveMenuItem(const PMString& path, ActionID action) override
    {
        const auto found = Position(path.GetUTF8String(), action);
        if (found != Items().end()) {
            Items().erase(found);
        }
    }

    void PrepareMenu(const PMString& path, IPMUnknown* widget) override
    {
        InterfacePtr<IActionManager> actions(QueryActionManager());
        if (!actions) {
            return;
        }
        // The rebuild changes the items: walk a copy.
        for (const Item& item : GetMenuItems(path)) {
            // Only dynamic items are rebuilt; an action with no component, or whose component
            // lacks IDynamicMenu, is skipped.
            if (item.mKind != MenuItemKind::kDynamic) {
                continue;
            }
            InterfacePtr<IActionComponent> component(actions->QueryActionComponent(item.mAction));
            InterfacePtr<IDynamicMenu> menu(component, UseDefaultIID());
            if (menu) {
                menu->RebuildMenu(item.mAction, widget);
            }
        }
    }

    std::vector<Item> GetMenuItems(const PMString& path) const override
    {
        const std::string menu = path.GetUTF8String();
        std::vector<Item> items;
        std::copy_if(Items().begin(), Items().end(), std::back_inserter(items),
                     [&menu](const Item& item) { return item.mPath == menu; });
        // The sort is stable, so equal positions keep list order: items added as A at 2, B at 1
        // and C at 1 come back as B, C, A.
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.mPosition < b.mPosition; });
        return items;
    }

    std::vector<std::string> GetMenuPaths() const override
    {
        std::set<std::string> paths;
        for (const Item& item : Items()) {
            paths.insert(item.mPath);
        }
        // The set drops duplicate paths and sorts them.
        return {paths.begin(), paths.end()};
    }

    IActionManager::ChooseResult ChooseMenuItem(IActiveContext* context, const PMString& path,
                                                ActionID action, IPMUnknown* widget) override
    {
        // Preparing first lets a dynamic menu add or remove this very item before it is looked up.
        PrepareMenu(path, widget);
        InterfacePtr<IActionManager> actions(QueryActionManager());
        if (!actions || Position(path.GetUTF8String(), action) == Items().end()) {
            return IActionManager::ChooseResult::kUnknownAction;
        }
        return actions->ChooseAction(context, action);
    }

private:
    static IActionManager* QueryActionManager()
    {
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
        InterfacePtr<IActionManager> actions(application, UseDefaultIID());
        // forget hands the reference to the caller, which holds it in an InterfacePtr; the result
        // is null without a session, an application or an action manager.
        return actions.forget();
    }

    std::vector<Item>& Items() const
    {
        if (!mCopied) {
            // The flag is set before filling, so the copy is made only once, even when the
            // registries are empty or there is no object model.
            mCopied = true;
            const ObjectModel* model = ObjectModel::Current();
            for (const ActionDefinition* action : model ? host::ActionRegistry::Of(*model).GetAll()
                                                        : std::vector<const ActionDefinition*>()) {
                // A null or empty menu path means the action definition gives no menu item.
                if (action->mMenuPath && *action->mMenuPath) {
                    mItems.push_back(
                        {action->mMenuPath, action->mAction, 0.0, MenuItemKind::kPlain});
                }
            }
            for (const MenuDefinition* item : model ? host::MenuRegistry::Of(*model).GetAll()
                                                    : std::vector<const MenuDefinition*>()) {
                // A menu item with the same path and action as an action definition's item is
                // dropped, so the action definition's position 0 and plain kind win.
                const bool known = std::any_of(mItems.begin(), mItems.end(), [item](const Item& i) {
                    return i.mPath == item->mPath && i.mAction == item->mAction;
                });
                if (!known) {
                    mItems.push_back({item->mPath, item->mAction, item->mPosition, item->mKind});
                }
            }
        }
        return mItems;
    }

    // Returns end() when the menu has no item for the action.
    std::vector<Item>::iterator Position(const std::string& path, ActionID action)
    {
        return std::find_if(Items().begin(), Items().end(), [&](const Item& item) {
            return item.mPath == path && item.mAction == action;
        });
    }

    // These members are mutable so that const lookups can make the lazy copy.
    mutable bool mCopied = false;
    mutable std::vector<Item> mItems;
};

HOST_REGISTER_IMPLEMENTATION(MenuManager, kMenuManagerImpl);

}  // namespace host
