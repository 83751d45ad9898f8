/*
 * Reads and writes entries by position, each guarding the index with IsIndex (0 to Length() - 1);
 * in a three-entry list, index 3 reads kInvalidAction and a set there changes nothing.
 */
#include "host/ui/actions/ActionStateList.h"

ActionID ActionStateList::GetNthAction(int32 index) const
{
    return IsIndex(index) ? mEntries[static_cast<std::size_t>(index)].mAction : kInvalidAction;
}

int16 ActionStateList::GetNthActionState(int32 index) const
{
    return IsIndex(index) ? mEntries[static_cast<std::size_t>(index)].mState
                          : int16{kDisabled_Unselected};
}

void ActionStateList::SetNthActionState(int32 index, int16 state)
{
    if (IsIndex(index)) {
        mEntries[static_cast<std::size_t>(index)].mState = state;
    }
}
