#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/objectmodel/TemporaryPart.h"

#include <optional>
#include <utility>

namespace host {

// The one way to read a part of an object without making it. Calls `read` with the
// implementation T of the object as it is: the made one; while it is not made, a fresh one made
// on the object's own boss for the call and destroyed after it (TemporaryPart), so that what it
// answers sees its boss as the made one's would (an element's field map, format map or frame
// definition reading through to the frame that holds its content). While the fresh one lives,
// asking the boss for T answers null, so the read never makes the real part. Nothing `read`
// gets may outlive the call. False, without a call, when the object is null, its class lacks T
// or T is being made.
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
    const TemporaryPart fresh(*boss, T::kDefaultIID);
    if (!fresh.Get()) {
        return false;
    }
    read(static_cast<const T&>(*static_cast<T*>(fresh.Get())));
    return true;
}

// Calls `read` with the implementation T of the object only when it is made: false, without a
// call, when the object is null, its class lacks T or T is not made.
template <class T, class Read>
bool ReadMadeInterface(const IPMUnknown* object, Read&& read)
{
    const Boss* boss = object ? Boss::FromInterface(object) : nullptr;
    const std::optional<Boss::Part> part = boss ? boss->PeekPart(T::kDefaultIID) : std::nullopt;
    if (!part || !part->mImplementation) {
        return false;
    }
    read(static_cast<const T&>(*static_cast<T*>(part->mImplementation)));
    return true;
}

// The same for the object at `ref`.
template <class T, class Read>
bool ReadInterface(const UIDRef& ref, Read&& read)
{
    const InterfacePtr<IPMUnknown> object(ref, IID_IPMUNKNOWN);
    return ReadInterface<T>(object.get(), std::forward<Read>(read));
}

}  // namespace host
