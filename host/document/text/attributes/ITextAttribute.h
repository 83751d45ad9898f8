#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CompositionIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The interfaces of a text-attribute boss (classes 0x1B03, 0x1B06, 0x1B0B, 0x1B15, 0x1B1A,
// 0x1B1B; not persistent, made with CreateObject on the object model): the attribute as
// attribute lists take it, and its real value in the attribute's stored unit
// (TextAttributes.h). A new attribute boss holds 0.

// The attribute itself (0x232): which attribute it is (its boss's class).
class ITextAttribute : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRIBUTE;

    virtual ClassID GetAttributeClass() const = 0;
};

// The attribute's real value (0x1B06).
class ITextAttrRealNumber : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTATTRREALNUMBER;

    virtual PMReal Get() const = 0;
    virtual void Set(PMReal value) = 0;
};
