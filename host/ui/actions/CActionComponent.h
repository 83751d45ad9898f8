#pragma once

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/actions/IActionComponent.h"

// Base of action components: the state operation leaves every state as it is, performing does
// nothing. A component overrides what it needs.
class CActionComponent : public CPMUnknown<IActionComponent> {
public:
    explicit CActionComponent(IPMUnknown* boss) : CPMUnknown<IActionComponent>(boss) {}
    virtual ~CActionComponent() = default;

    void UpdateActionStates(IActiveContext*, ActionStateList*, GSysPoint, IPMUnknown*) override {}
    void DoAction(IActiveContext*, ActionID, GSysPoint, IPMUnknown*) override {}
};
