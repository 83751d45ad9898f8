/*
 * Collects borrowed action tables per plug-in and validates them once against the class table. Add
 * keeps a pointer to each definition, with its owner's ID in a parallel vector. Check appends one
 * message per fault, and Find scans the definitions in registration order.
 */
#include "host/ui/actions/ActionRegistry.h"

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/ClassTable.h"

#include <set>
#include <sstream>

namespace host {

void ActionRegistry::Add(PluginID plugIn, TableRef<ActionDefinition> actions)
{
    for (const ActionDefinition& action : actions) {
        mActions.push_back(&action);
        mOwners.push_back(plugIn);
    }
}

ErrorCode ActionRegistry::Check(const ClassTable& classes)
{
    const std::size_t problemsBefore = mProblems.size();
    std::set<ActionID> seen;
    // One action can give two problems, one for its ID and one for its component, since both are
    // checked.
    for (std::size_t i = 0; i < mActions.size(); ++i) {
        const ActionDefinition& action = *mActions[i];
        std::ostringstream where;
        where << "action " << action.mAction << " of " << mOwners[i] << ": ";
        // Invalid IDs never enter `seen`, so two actions with ID 0 each report only that the ID is
        // not valid.
        if (!action.mAction.IsValid()) {
            mProblems.push_back(where.str() + "the action ID 0 is not valid");
        } else if (!seen.insert(action.mAction).second) {
            mProblems.push_back(where.str() + "the action ID is defined twice");
        }
        const ResolvedClass* component = classes.Find(action.mComponent);
        std::ostringstream problem;
        if (!component) {
            problem << where.str() << "the component class " << action.mComponent
                    << " does not exist";
        } else if (component->FindIndex(IID_IACTIONCOMPONENT) < 0) {
            problem << where.str() << "the component class " << action.mComponent
                    << " has no IActionComponent";
        }
        if (!problem.str().empty()) {
            mProblems.push_back(problem.str());
        }
    }
    // Only problems added by this run decide; problems already held from earlier do not.
    return mProblems.size() == problemsBefore ? kSuccess : kFailure;
}

const ActionDefinition* ActionRegistry::Find(ActionID action) const
{
    // For a duplicated ID, the first registered definition is answered.
    for (const ActionDefinition* definition : mActions) {
        if (definition->mAction == action) {
            return definition;
        }
    }
    return nullptr;
}

}  // namespace host
