#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDList.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

namespace host {
class CommandProcessor;
}

// The interface of every command boss: its item list, its state (kNotDone until it has run
// successfully, then kDone) and its name. Commands are processed through CmdUtils; only the
// command processor runs their Do, DoNotify, LowMemIsOK and CreateName (see Command).
class ICommand : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOMMAND;

    enum CommandState : int32 {
        kNotDone = 0,
        kDone = 1,
    };

    virtual void SetItemList(const UIDList& items) = 0;
    // The item list (never null).
    virtual const UIDList* GetItemList() const = 0;
    // A copy of the item list.
    virtual UIDList GetItemListReference() const = 0;
    virtual CommandState GetCommandState() const = 0;
    virtual void SetName(const PMString& name) = 0;
    // The name set with SetName, else the one CreateName gives, else empty.
    virtual PMString GetName() = 0;

private:
    friend class host::CommandProcessor;

    virtual void SetCommandState(CommandState state) = 0;
    virtual void Do() = 0;
    virtual void DoNotify() = 0;
    virtual bool16 LowMemIsOK() const = 0;
    virtual PMString* CreateName() = 0;
};
