#pragma once

#include "host/core/base/TableRef.h"
#include "host/core/base/TypedID.h"

// Boss class definitions as resource tables declare them (plain constexpr data).

// One interface of a boss and the implementation that provides it.
struct InterfaceEntry {
    PMIID mInterfaceID;
    ImplementationID mImplementationID;
};

// A boss class: its ID, its parent (kInvalidClass for none) and its own interfaces. A class
// has its parent's interfaces (including the parent's add-ins) followed by its own; an own
// entry for an interface the parent already has replaces the parent's implementation.
struct ClassDefinition {
    ClassID mClassID;
    ClassID mParentID;
    TableRef<InterfaceEntry> mInterfaces;
};

// Interfaces appended to an existing class (of the host or of another library); the classes
// derived from it get them too.
struct AddInDefinition {
    ClassID mClassID;
    TableRef<InterfaceEntry> mInterfaces;
};
