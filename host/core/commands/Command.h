#pragma once

#include "host/core/commands/ICommand.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/strings/PMString.h"

#include <memory>

// Base of command implementations. A subclass overrides Do (the change; on failure it sets the
// global error code with ErrorUtils::PMSetGlobalErrorCode) and usually DoNotify (broadcast the
// change); CreateName answers a new PMString (usually a localisation key) that the caller owns,
// or null. The item list and the boss's data interfaces are the command's input.
class Command : public CPMUnknown<ICommand> {
public:
    explicit Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}

    void SetItemList(const UIDList& items) override { mItemList = items; }
    const UIDList* GetItemList() const override { return &mItemList; }
    UIDList GetItemListReference() const override { return mItemList; }
    CommandState GetCommandState() const override { return mState; }
    void SetName(const PMString& name) override { mName = name; }
    PMString GetName() override;

protected:
    int32 GetItemCount() const { return mItemList.Length(); }

    void Do() override = 0;
    void DoNotify() override {}
    bool16 LowMemIsOK() const override { return kTrue; }
    PMString* CreateName() override { return nullptr; }

private:
    void SetCommandState(CommandState state) override { mState = state; }

    UIDList mItemList;
    CommandState mState = kNotDone;
    PMString mName;
};

inline PMString Command::GetName()
{
    if (mName.IsEmpty()) {
        std::unique_ptr<PMString> created(CreateName());
        if (created) {
            mName = *created;
        }
    }
    return mName;
}
