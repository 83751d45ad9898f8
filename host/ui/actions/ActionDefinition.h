#pragma once

#include "host/core/base/TypedID.h"

// How the host decides whether an action can be chosen: always, or by asking the state
// operation of the action's component (IActionComponent::UpdateActionStates).
enum class ActionEnabling {
    kAlwaysEnabled,
    kCustomEnabling,
};

// One action of a plug-in's (or the host's) resources: its ID, the boss class of the action
// component that performs it, its name (a localisation key or a plain text), its menu path
// ("Main:&Versolin" style, empty for an action without a menu entry) and its enabling rule.
struct ActionDefinition {
    ActionID mAction;
    ClassID mComponent;
    const char* mNameKey = "";
    const char* mMenuPath = "";
    ActionEnabling mEnabling = ActionEnabling::kAlwaysEnabled;
};
