#pragma once

#include "host/core/objectmodel/ResourceRegistry.h"
#include "host/ui/actions/ActionRegistry.h"
#include "host/ui/menus/MenuRegistry.h"
#include "host/ui/palettes/PanelRegistry.h"
#include "host/ui/views/ViewRegistry.h"

namespace host {

class ObjectModel;

// The user interface's resources of everything registered with one object model: view
// resources, actions, menu items and palette panels. Each object model gets one; it checks the
// tables when the class table is built, in this order: views, actions, menu items against the
// actions, panels against the views.
class UserInterfaceResources final : public ResourceRegistry {
public:
    // The resources registered with `model`.
    static const UserInterfaceResources& Of(const ObjectModel& model);

    void Add(PluginID plugIn, const PluginResources& resources) override;
    [[nodiscard]] ErrorCode Check(const ClassTable& classes) override;
    void AppendProblems(std::vector<std::string>& problems) const override;

    const ViewRegistry& GetViews() const { return mViews; }
    const ActionRegistry& GetActions() const { return mActions; }
    const MenuRegistry& GetMenus() const { return mMenus; }
    const PanelRegistry& GetPanels() const { return mPanels; }

private:
    ViewRegistry mViews;
    ActionRegistry mActions;
    MenuRegistry mMenus;
    PanelRegistry mPanels;
};

}  // namespace host
