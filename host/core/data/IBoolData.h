#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/CommandIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// A boolean on a boss, typically a command's input (IID_IBOOLDATA). kFalse at first.
class IBoolData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IBOOLDATA;

    virtual void Set(bool16 value) = 0;
    virtual bool16 GetBool() const = 0;
};
