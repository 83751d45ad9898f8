#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// An object reference as command data (IID_IUIDDATA): on the swatch commands, the swatch list
// (the document workspace that carries it). UIDRef::gNull at first.
class IUIDData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IUIDDATA;

    virtual void Set(const UIDRef& ref) = 0;
    virtual UIDRef GetRef() const = 0;
};
