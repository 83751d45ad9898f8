#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ActionStateList;
class IActiveContext;

// A point in global (screen) coordinates.
using GSysPoint = PMPoint;
// The mouse point of an action that was not chosen with the mouse.
constexpr GSysPoint kInvalidMousePoint(-32768.0, -32768.0);

// The component that performs a group of actions (the actions of the resources that name its
// boss class). The action manager makes one boss of each component class and keeps it for the
// session.
class IActionComponent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IACTIONCOMPONENT;

    // Sets the states of the listed actions (all of this component, custom-enabled) for the
    // context; a state it does not set stays as it was.
    virtual void UpdateActionStates(IActiveContext* context, ActionStateList* listToUpdate,
                                    GSysPoint mousePoint, IPMUnknown* widget) = 0;
    // Performs one action.
    virtual void DoAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                          IPMUnknown* widget) = 0;
};
