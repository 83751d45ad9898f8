#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// An int32 on a boss, typically a command's input (IID_IINTDATA). 0 at first.
class IIntData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTDATA;

    virtual void Set(int32 value) = 0;
    virtual int32 GetInt() const = 0;
};
