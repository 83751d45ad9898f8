/*
 * Gives each object model a UserInterfaceResources registry and routes the four UI registries' Of
 * lookups through it. Add splits one plug-in's resources across views, actions, menus and panels.
 * Check validates all four, and AppendProblems gathers their messages in that same order.
 */
#include "host/ui/UserInterfaceResources.h"

#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/objectmodel/PluginResources.h"

namespace host {

static std::unique_ptr<ResourceRegistry> makeUserInterfaceResources()
{
    return std::make_unique<UserInterfaceResources>();
}

// Every object model made after static initialisation gets the user interface's registry.
static const bool sMakerAdded = (AddResourceRegistryMaker(&makeUserInterfaceResources), true);

const UserInterfaceResources& UserInterfaceResources::Of(const ObjectModel& model)
{
    // Refers to sMakerAdded, so the lookup depends on the variable whose initialiser adds the
    // maker.
    static_cast<void>(sMakerAdded);
    const UserInterfaceResources* resources = model.FindResourceRegistry<UserInterfaceResources>();
    // An object model made before static initialisation ended has none: it has no resources.
    static const UserInterfaceResources kNone;
    // An empty shared registry is answered instead of null, so each Of lookup below always returns
    // a reference to usable, empty tables.
    return resources ? *resources : kNone;
}

const ViewRegistry& ViewRegistry::Of(const ObjectModel& model)
{
    return UserInterfaceResources::Of(model).GetViews();
}

const ActionRegistry& ActionRegistry::Of(const ObjectModel& model)
{
    return UserInterfaceResources::Of(model).GetActions();
}

const MenuRegistry& MenuRegistry::Of(const ObjectModel& model)
{
    return UserInterfaceResources::Of(model).GetMenus();
}

const PanelRegistry& PanelRegistry::Of(const ObjectModel& model)
{
    return UserInterfaceResources::Of(model).GetPanels();
}

void UserInterfaceResources::Add(PluginID plugIn, const PluginResources& resources)
{
    // Each registry takes only its own part of the plug-in's resources, tagged with the plug-in
    // ID.
    mViews.Add(plugIn, resources.GetViews());
    mActions.Add(plugIn, resources.GetActions());
    mMenus.Add(plugIn, resources.GetMenus());
    mPanels.Add(plugIn, resources.GetPanels());
}

ErrorCode UserInterfaceResources::Check(const ClassTable& classes)
{
    // All four checks run even after one fails, so each registry records all its problems before
    // the combined result is formed.
    const ErrorCode viewsChecked = mViews.Check(classes);
    const ErrorCode actionsChecked = mActions.Check(classes);
    const ErrorCode menusChecked = mMenus.Check(mActions);
    const ErrorCode panelsChecked = mPanels.Check(classes, mViews);
    return viewsChecked == kSuccess && actionsChecked == kSuccess && menusChecked == kSuccess &&
                   panelsChecked == kSuccess
               ? kSuccess
               : kFailure;
}

void UserInterfaceResources::AppendProblems(std::vector<std::string>& problems) const
{
    // Problems are appended after whatever the vector already holds, in the order views, actions,
    // menus, panels.
    for (const auto* registryProblems :
         {&mViews.Problems(), &mActions.Problems(), &mMenus.Problems(), &mPanels.Problems()}) {
        problems.insert(problems.end(), registryProblems->begin(), registryProblems->end());
    }
}

}  // namespace host
