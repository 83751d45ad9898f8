#pragma once

#include "host/core/base/TypedID.h"
#include "host/core/ids/CoreIDs.h"

// The root of every host interface. An interface belongs to a boss; QueryInterface answers
// another interface of the same boss with one reference added (null when the boss has none),
// and asking for IID_IPMUNKNOWN answers the boss itself. References are counted per boss:
// AddRef and Release on any interface of a boss count for the whole boss.
class IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPMUNKNOWN;

    virtual ~IPMUnknown() = default;

    virtual IPMUnknown* QueryInterface(PMIID interfaceID) const = 0;
    virtual void AddRef() const = 0;
    virtual void Release() const = 0;
};
