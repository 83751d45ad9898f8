/*
 * Implements the host's action manager on top of the object model's ActionRegistry. Resource
 * actions and actions added at run time share one list of entries, filled from the registry on
 * first access. Lookups by ID scan that list. Components of resource actions are cached per class,
 * while added actions carry their own component. Enabling and ChooseAction go through
 * UpdateActionState, which answers a fixed flag or asks the component and caches the result per
 * action.
 */
#include "host/ui/actions/IActionManager.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/CreateObject.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/ObjectModel.h"
#include "host/core/strings/PMString.h"
#include "host/ui/actions/ActionRegistry.h"
#include "host/ui/actions/ActionStateList.h"

#include <algorithm>
#include <map>
#include <vector>

namespace host {

// The host's IActionManager (kActionManagerImpl on kApplicationBoss). It copies the action
// definitions of the running object model's ActionRegistry when first asked, makes one boss per
// component class when an action of it is first needed, and keeps those bosses (and the
// custom-enabled actions' last states) until the application goes. Added actions keep their
// component, name and area themselves.
class ActionManager final : public CPMUnknown<IActionManager> {
public:
    explicit ActionManager(IPMUnknown* boss) : CPMUnknown<IActionManager>(boss) {}

    int32 GetActionCount() const override { return static_cast<int32>(Actions().size()); }

    // Indices that are negative or at or past the count answer kInvalidAction.
    ActionID GetNthAction(int32 index) const override
    {
        if (index < 0 || index >= GetActionCount()) {
            return kInvalidAction;
        }
        return Actions()[static_cast<std::size_t>(index)].mAction;
    }

    bool16 IsValidAction(ActionID action) const override { return Find(action) != nullptr; }

    PMString GetActionName(ActionID action) const override
    {
        const Entry* entry = Find(action);
        if (!entry) {
            return PMString("");
        }
        // A resource action answers its definition's key as given; an added action answers the
        // name it was added with.
        return entry->mDefinition ? PMString(entry->mDefinition->mNameKey) : entry->mName;
    }

    PMString GetActionArea(ActionID action) const override
    {
        const Entry* entry = Find(action);
        return entry ? entry->mArea : PMString("");
    }

    // The first action in list order whose stored name matches wins. The name matches either as
    // stored or as translated, so a stored "Paste" is found by "Paste" and by its translation.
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

    // Resource actions always use the per-class cache, since their entries have no component of
    // their own. The answer carries a reference for the caller to release.
    IActionComponent* QueryActionComponent(ActionID action) override
    {
        Entry* entry = Find(action);
        if (!entry) {
            return nullptr;
        }
        IActionComponent* component = entry->mComponent.get();
        if (entry->mDefinition) {
            const ClassID componentClass = entry->mDefinition->mComponent;
            auto found = mComponents.find(componentClass);
            if (found == mComponents.end()) {
                // Made in the current object model; the result, null or not, is stored, so each
                // class is made at most once.
                InterfacePtr<IActionComponent> made(
                    CreateObject2<IActionComponent>(ObjectModel::Current(), componentClass));
                found = mComponents.emplace(componentClass, std::move(made)).first;
            }
            component = found->second.get();
        }
        if (component) {
            // The cache or the entry keeps its own reference; this AddRef belongs to the caller.
            component->AddRef();
        }
        return component;
    }

    int16 UpdateActionState(IActiveContext* context, ActionID action) override
    {
        const Entry* entry = Find(action);
        if (!entry) {
            return kDisabled_Unselected;
        }
        // Always-enabled entries never ask a component. Added actions answer the flag they were
        // added with; resource actions answer enabled, since their flag keeps its default kTrue.
        switch (entry->mEnabling) {
        case ActionEnabling::kAlwaysEnabled:
            return entry->mEnabled ? kEnabledAction : kDisabled_Unselected;
        case ActionEnabling::kCustomEnabling:
            break;
        }
        // The list is seeded with the last state, zero the first time, so the component can read
        // and change it; the result is stored back.
        ActionStateList states;
        states.AddAction(action, mStates[action]);
        // When no component can be made, the seeded state is kept and returned unchanged.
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
        // Only the kEnabledAction bit decides; other bits of the state are ignored.
        if ((UpdateActionState(context, action) & kEnabledAction) == 0) {
            return ChooseResult::kDisabled;
        }
        PerformAction(context, action, kInvalidMousePoint, nullptr);
        return ChooseResult::kPerformed;
    }

    void AddAction(IActionComponent* component, ActionID action, const PMString& name,
                   const PMString& area, bool16 enabled) override
    {
        // Null components, invalid IDs and IDs already known are ignored without a report, so the
        // first action with an ID wins.
        if (!component || !action.IsValid() || Find(action)) {
            return;
        }
        Entry entry;
        entry.mAction = action;
        // The entry takes its own reference to the component.
        entry.mComponent = InterfacePtr<IActionComponent>(component, UseDefaultIID());
        entry.mName = name;
        entry.mArea = area;
        entry.mEnabled = enabled;
        Actions().push_back(std::move(entry));
    }

    // Removes resource and added entries alike. A removed resource action does not come back,
    // since the registry is copied only once; its component class stays in the cache.
    void RemoveAction(ActionID action) override
    {
        std::vector<Entry>& actions = Actions();
        actions.erase(std::remove_if(actions.begin(), actions.end(),
                                     [action](const Entry& e) { return e.mAction == action; }),
                      actions.end());
        mStates.erase(action);
    }

    // Unknown actions, and actions whose component cannot be made, do nothing.
    void PerformAction(IActiveContext* context, ActionID action, GSysPoint mousePoint,
                       IPMUnknown* widget) override
    {
        InterfacePtr<IActionComponent> component(QueryActionComponent(action));
        if (component) {
            component->DoAction(context, action, mousePoint, widget);
        }
    }

private:
    // A known action: a resource's (its definition) or an added one (its own component).
    struct Entry {
        ActionID mAction;
        const ActionDefinition* mDefinition = nullptr;
        InterfacePtr<IActionComponent> mComponent;
        PMString mName;
        PMString mArea;
        ActionEnabling mEnabling = ActionEnabling::kAlwaysEnabled;
        bool16 mEnabled = kTrue;
    };

    // Any first lookup copies the registry, including one from a const method, through the mutable
    // members. If no object model is current at that moment, the list starts empty and is never
    // copied later.
    std::vector<Entry>& Actions() const
    {
        if (!mCopied) {
            mCopied = true;
            const ObjectModel* model = ObjectModel::Current();
            for (const ActionDefinition* definition :
                 model ? host::ActionRegistry::Of(*model).GetAll()
                       : std::vector<const ActionDefinition*>()) {
                Entry entry;
                entry.mAction = definition->mAction;
                entry.mDefinition = definition;
                entry.mEnabling = definition->mEnabling;
                mActions.push_back(std::move(entry));
            }
        }
        return mActions;
    }

    // A linear scan. It answers a mutable entry even from const methods, because the list is
    // mutable.
    Entry* Find(ActionID action) const
    {
        for (Entry& entry : Actions()) {
            if (entry.mAction == action) {
                return &entry;
            }
        }
        return nullptr;
    }

    mutable bool mCopied = false;
    mutable std::vector<Entry> mActions;
    // Null entries remember component classes that could not be made.
    std::map<ClassID, InterfacePtr<IActionComponent>> mComponents;
    // The last state computed for each custom-enabled action, keyed by ID.
    std::map<ActionID, int16> mStates;
};

HOST_REGISTER_IMPLEMENTATION(ActionManager, kActionManagerImpl);

}  // namespace host
