#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/base/Types.h"

#include <vector>

// Action states: an action can be chosen when kEnabledAction is set; kSelectedAction adds a
// check mark to its menu entry (3 = enabled and checked).
enum ActionState : int16 {
    kDisabled_Unselected = 0,
    kEnabledAction = 1,
    kSelectedAction = 2,
};

// The actions whose states the host asks an action component for, each with its current state;
// the component's state operation sets the states it decides and leaves the others.
class ActionStateList {
public:
    void AddAction(ActionID action, int16 state = kDisabled_Unselected)
    {
        mEntries.push_back({action, state});
    }

    int32 Length() const { return static_cast<int32>(mEntries.size()); }
    // Out of range: kInvalidAction / kDisabled_Unselected; setting is ignored.
    ActionID GetNthAction(int32 index) const;
    int16 GetNthActionState(int32 index) const;
    void SetNthActionState(int32 index, int16 state);

private:
    struct Entry {
        ActionID mAction;
        int16 mState;
    };
    bool IsIndex(int32 index) const { return index >= 0 && index < Length(); }

    std::vector<Entry> mEntries;
};

constexpr ActionID kInvalidAction{0};
