#pragma once

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/actions/IActionComponent.h"

class PMString;

// The application's action manager (on the application boss). It knows every action of the
// host's and the plug-ins' resources (see ActionRegistry) and the component that performs each,
// and the actions added while the host runs (a dynamic menu's); any action can be removed.
//
// States: an always-enabled action is enabled; a custom-enabled one has the state its
// component's state operation last gave it, disabled until it gives one (a state operation
// that sets nothing leaves the state as it was).
class IActionManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IACTIONMANAGER;

    enum class ChooseResult {
        kPerformed,
        kDisabled,
        kUnknownAction,
    };

    // The actions in registration order (the host's first, then each plug-in's).
    virtual int32 GetActionCount() const = 0;
    virtual ActionID GetNthAction(int32 index) const = 0;
    virtual bool16 IsValidAction(ActionID action) const = 0;
    // The action's name as its resource gives it (a key or a plain text); empty when unknown.
    virtual PMString GetActionName(ActionID action) const = 0;
    // The first action whose name, as given or translated, equals `name`; kInvalidAction
    // when none.
    virtual ActionID FindActionByName(const PMString& name) const = 0;

    // The component that performs the action, with a reference for the caller; null for an
    // unknown action or a component class that cannot be made.
    virtual IActionComponent* QueryActionComponent(ActionID action) = 0;

    // The action's state for the context, asking its component when it is custom-enabled.
    virtual int16 UpdateActionState(IActiveContext* context, ActionID action) = 0;

    // As a menu choice: asks the state first and performs the action only when it is enabled.
    virtual ChooseResult ChooseAction(IActiveContext* context, ActionID action) = 0;

    // Adds an action that performs through `component` (held while the action is known), with
    // its name (shown as given) and action area; an enabled one is always enabled, a disabled
    // one never. An action ID the manager knows, or a null component, adds nothing.
    virtual void AddAction(IActionComponent* component, ActionID action, const PMString& name,
                           const PMString& area, bool16 enabled) = 0;
    // Removes a known action (one of the resources' too); nothing for an unknown one.
    virtual void RemoveAction(ActionID action) = 0;
    // The action area an added action was given; empty for the resources' actions.
    virtual PMString GetActionArea(ActionID action) const = 0;

    // Performs the action directly, whatever its state (what a plug-in does to run a host
    // action); nothing for an unknown action.
    virtual void PerformAction(IActiveContext* context, ActionID action,
                               GSysPoint mousePoint = kInvalidMousePoint,
                               IPMUnknown* widget = nullptr) = 0;
};
