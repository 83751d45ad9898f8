#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/FactoryRecord.h"
#include "host/core/objectmodel/InterfacePtr.h"

#include <memory>
#include <optional>

namespace host {

// The interface T of an object, to read from: a part that the object has not made is not made
// for the read, and the pristine boss of its class answers instead (Boss::QueryInterfaceToRead),
// holding what the unmade part would. Only for implementations whose answers depend on their
// own data, and only to read: the answer may belong to another boss.
template <class T>
InterfacePtr<const T> QueryToRead(const IPMUnknown* object)
{
    const Boss* boss = object ? Boss::FromInterface(object) : nullptr;
    return InterfacePtr<const T>(
        boss ? static_cast<const T*>(boss->QueryInterfaceToRead(T::kDefaultIID)) : nullptr);
}

template <class T>
InterfacePtr<const T> QueryToRead(const UIDRef& ref)
{
    const InterfacePtr<IPMUnknown> object(ref, IID_IPMUNKNOWN);
    return QueryToRead<T>(object.get());
}

// Calls `read` with the implementation T of an object as it is, without making it: the made
// one; while it is not made, a fresh one made on the object's boss for the call and destroyed
// after it, so that what it answers sees its boss as the made one's would (an element reading
// through to its frame, for one). Nothing `read` gets may outlive the call. False, without a
// call, when the object is null or its class lacks T.
template <class T, class Read>
bool ReadInterface(const IPMUnknown* object, Read&& read)
{
    const Boss* boss = object ? Boss::FromInterface(object) : nullptr;
    const std::optional<Boss::Part> part = boss ? boss->PeekPart(T::kDefaultIID) : std::nullopt;
    if (!part) {
        return false;
    }
    if (part->mImplementation) {
        read(static_cast<const T&>(*static_cast<T*>(part->mImplementation)));
        return true;
    }
    const std::unique_ptr<IPMUnknown, FactoryRecord::DestroyFunction> fresh(
        part->mRecord->mCreate(const_cast<Boss*>(boss)), part->mRecord->mDestroy);
    read(static_cast<const T&>(*static_cast<T*>(fresh.get())));
    return true;
}

}  // namespace host
