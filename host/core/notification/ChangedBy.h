#pragma once

#include "host/core/base/TypedID.h"

#include <cstddef>
#include <ostream>

class IPMUnknown;

// Who or what caused a broadcast: nothing, an object (the changed interface, the command, a
// utility) or an interface ID. A small tagged value, borrowed: it never holds a reference, so
// an observer that wants to keep the object queries it. It converts implicitly from an object
// pointer and from a PMIID so that callers write subject->Change(msg, protocol, this).
class ChangedBy {
public:
    ChangedBy() = default;
    ChangedBy(std::nullptr_t) {}         // NOLINT: implicit by design
    ChangedBy(const IPMUnknown* object)  // NOLINT: implicit by design
        : mObject(const_cast<IPMUnknown*>(object)), mKind(object ? kObject : kNone)
    {}
    ChangedBy(PMIID interfaceID) : mInterfaceID(interfaceID), mKind(kInterface) {}  // NOLINT

    bool IsNone() const { return mKind == kNone; }
    // The object, or null when it is no object.
    IPMUnknown* GetObject() const { return mObject; }
    // The interface ID, or kInvalidInterfaceID when it is no interface ID.
    PMIID GetInterfaceID() const { return mInterfaceID; }

    friend std::ostream& operator<<(std::ostream& out, const ChangedBy& changedBy)
    {
        switch (changedBy.mKind) {
        case kNone:
            return out << "nothing";
        case kObject:
            return out << "object";
        case kInterface:
            return out << changedBy.mInterfaceID;
        }
        return out;
    }

private:
    enum Kind { kNone, kObject, kInterface };

    IPMUnknown* mObject = nullptr;
    PMIID mInterfaceID;
    Kind mKind = kNone;
};
