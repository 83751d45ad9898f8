#pragma once

#include "host/core/IPMUnknown.h"
#include "host/core/Types.h"
#include "host/core/ids/CommandIDs.h"

// A boolean on a boss, typically a command's input (IID_IBOOLDATA). kFalse at first.
class IBoolData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IBOOLDATA;

    virtual void Set(bool16 value) = 0;
    virtual bool16 GetBool() const = 0;
};
