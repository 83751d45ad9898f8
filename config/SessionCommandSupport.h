#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/commands/ICommand.h"
#include "host/core/database/UIDList.h"
#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/InterfacePtr.h"

// What the plug-in's session commands share: they act on an interface of the first item of
// their item list (in practice the session workspace) and announce the change through that
// item's subject, with the command as the sender. An empty item list, or a first item without
// the interface, makes both helpers do nothing.

// The interface `T` of the command's first item; null for an empty list or an item without it.
template <class T>
InterfacePtr<T> QueryFirstItemInterface(const ICommand& command)
{
    const UIDList* items = command.GetItemList();
    if (items == nullptr || items->IsEmpty()) {
        return InterfacePtr<T>();
    }
    return InterfacePtr<T>(items->GetRef(0), UseDefaultIID());
}

// Broadcasts `message` on `protocol` through the first item's ISubject, sent by the command.
void BroadcastOnFirstItem(const ICommand& command, ClassID message, PMIID protocol);
