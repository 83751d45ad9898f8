/*
 * Collects the menu items of the resources together with the plug-ins that own them, and checks
 * them against the registered actions.
 */
#include "host/ui/menus/MenuRegistry.h"

#include "host/ui/actions/ActionRegistry.h"

#include <sstream>

namespace host {

void MenuRegistry::Add(PluginID plugIn, TableRef<MenuDefinition> items)
{
    for (const MenuDefinition& item : items) {
        mItems.push_back(&item);
        mOwners.push_back(plugIn);
    }
}

ErrorCode MenuRegistry::Check(const ActionRegistry& actions)
{
    // Problems from earlier calls stay; only those this call adds decide the result.
    const std::size_t problemsBefore = mProblems.size();
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        const MenuDefinition& item = *mItems[i];
        std::ostringstream problem;
        problem << "menu item of " << item.mAction << " of " << mOwners[i] << ": ";
        // An empty path is checked first, so an item that also names an unknown action gets a
        // single problem.
        if (!item.mPath || !*item.mPath) {
            problem << "the menu path is empty";
        } else if (!actions.Find(item.mAction)) {
            problem << "no action " << item.mAction << " is defined";
        } else {
            continue;
        }
        mProblems.push_back(problem.str());
    }
    return mProblems.size() == problemsBefore ? kSuccess : kFailure;
}

}  // namespace host
