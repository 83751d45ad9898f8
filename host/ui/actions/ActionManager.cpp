#include "host/ui/actions/IActionManager.h"

#include "host/core/CPMUnknown.h"
#include "host/core/CreateObject.h"
#include "host/core/HostFactoryList.h"
#include "host/core/InterfacePtr.h"
#include "host/core/ObjectModel.h"
#include "host/strings/PMString.h"
#include "host/ui/actions/ActionStateList.h"

#include <map>

namespace host {

// The host's IActionManager (kActionManagerImpl on kApplicationBoss). It reads the action
// definitions from the running object model's ActionRegistry, makes one boss per component
// class when an action of it is first needed, and keeps those bosses (and the custom-enabled
// actions' last states) until the application goes.
class ActionManager final : public CPMUnknown<IActionManager> {
public:
    explicit ActionManager(IPMUnknown* boss) : CPMUnknown<IActionManager>(boss) {}

    int32 GetActionCount() const override
    {
        const ActionRegistry* registry = Registry();
        return registry ? static_cast<int32>(registry->GetAll().size()) : 0;
    }

    ActionID GetNthAction(int32 index) const override
    {
        if (index < 0 || index >= GetActionCount()) {
            return kInvalidAction;
        }
        return Registry()->GetAll()[static_cast<std::size_t>(index)]->mAction;
    }

    bool16 IsValidAction(ActionID action) const override { return Find(action) != nullptr; }

    PMString GetActionName(ActionID action) const override
    {
        const ActionDefinition* definition = Find(action);
        return PMString(definition ? definition->mNameKey : "");
    }

    ActionID FindActionByName(const PMString& name) const override
    {
        for (int32 i = 0; i < GetActionCount(); ++i) {
            const PMString given = GetActionName(GetNthAction(i));
            if (given == name || given.GetTranslatedString() == name) {
                return GetNthAction(i);
            }
        }
        return kInvalidAction;
    }

    IActionComponent* QueryActionComponent(ActionID action) override
    {
        const ActionDefinition* definition = Find(action);
        if (!definition) {
            return nullptr;
        }
        auto found = mComponents.find(definition->mComponent);
        if (found == mComponents.end()) {
            InterfacePtr<IActionComponent> component(CreateObject2<IActionComponent>(
                ObjectModel::Current(), definition->mComponent));
            found = mComponents.emplace(definition->mComponent, std::move(component)).first;
        }
        IActionComponent* component = found->second.get();
        if (component) {
            component->AddRef();
        }
        return component;
    }

    int16 UpdateActionState(IActiveContext* context, ActionID action) override
    {
        const ActionDefinition* definition = Find(action);
        if (!definition) {
            return kDisabled_Unselected;
        }
        switch (definition->mEnabling) {
        case ActionEnabling::kAlwaysEnabled:
            return kEnabledAction;
        case ActionEnabling::kCustomEnabling:
            break;
        }
        ActionStateList states;
        states.AddAction(action, mStates[action]);
        InterfacePtr<IActionComponent> component(QueryActionComponent(action));
        if (component) {
            component->UpdateActionStates(context, &states, kInvalidMousePoint, nullptr);
        }
        mStates[action] = states.GetNthActionState(0);
        return mStates[action];
    }

    ChooseResult ChooseAction(IActiveContext* context, ActionID action) override
    {
        if (!Find(action)) {
            return ChooseResult::kUnknownAction;
        }
        if ((UpdateActionState(context, action) & kEnabledAction) == 0) {
            return ChooseResult::kDisabled;
        }
        PerformAction(context, action, kInvalidMousePoint, nullptr);
        return ChooseResult::kPerformed;
    }

    void PerformAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                       IPMUnknown* widget) override
    {
        InterfacePtr<IActionComponent> component(QueryActionComponent(action));
        if (component) {
            component->DoAction(context, action, mousePoint, widget);
        }
    }

private:
    static const ActionRegistry* Registry()
    {
        const ObjectModel* model = ObjectModel::Current();
        return model ? &model->GetActions() : nullptr;
    }

    static const ActionDefinition* Find(ActionID action)
    {
        const ActionRegistry* registry = Registry();
        return registry ? registry->Find(action) : nullptr;
    }

    // Null entries remember component classes that could not be made.
    std::map<ClassID, InterfacePtr<IActionComponent>> mComponents;
    std::map<ActionID, int16> mStates;
};

HOST_REGISTER_IMPLEMENTATION(ActionManager, kActionManagerImpl);

} // namespace host
