#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/ui/menus/MenuDefinition.h"

#include <string>
#include <vector>

namespace host {

class ObjectModel;
class ActionRegistry;

// The menu items of the host's and the plug-ins' resources, in registration order (the menu
// manager copies them when it is made; dynamic menus add and remove items there). Check runs
// after the actions are registered and reports every fault, so that a broken menu table stops
// the host's start: an empty menu path or an action that no resource defines.
class MenuRegistry {
public:
    // The menu items registered with `model` (kept with the rest of the user interface's
    // resources, host::UserInterfaceResources).
    static const MenuRegistry& Of(const ObjectModel& model);

    void Add(PluginID plugIn, TableRef<MenuDefinition> items);
    [[nodiscard]] ErrorCode Check(const ActionRegistry& actions);

    const std::vector<const MenuDefinition*>& GetAll() const { return mItems; }
    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    std::vector<const MenuDefinition*> mItems;
    std::vector<PluginID> mOwners;
    std::vector<std::string> mProblems;
};

}  // namespace host
