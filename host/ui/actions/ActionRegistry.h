#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"
#include "host/ui/actions/ActionDefinition.h"

#include <string>
#include <vector>

namespace host {

class ObjectModel;
class ClassTable;

// The actions of the host and its plug-ins, in registration order. The tables are borrowed
// from their libraries, which stay loaded while the registry lives. Check runs once the class
// table is built and reports every fault, so that a broken action table stops the host's start:
// an action ID defined twice, an invalid action ID, or a component class that does not exist or
// lacks IActionComponent.
class ActionRegistry {
public:
    // The actions registered with `model` (kept with the rest of the user interface's
    // resources, host::UserInterfaceResources).
    static const ActionRegistry& Of(const ObjectModel& model);

    void Add(PluginID plugIn, TableRef<ActionDefinition> actions);
    [[nodiscard]] ErrorCode Check(const ClassTable& classes);

    // The action's definition, or null.
    const ActionDefinition* Find(ActionID action) const;
    const std::vector<const ActionDefinition*>& GetAll() const { return mActions; }
    const std::vector<std::string>& Problems() const { return mProblems; }

private:
    std::vector<const ActionDefinition*> mActions;
    std::vector<PluginID> mOwners;
    std::vector<std::string> mProblems;
};

}  // namespace host
