#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "tests/host/plugin/TestPlugInIDs.h"

// Persistent data the test plug-in adds to the session workspace: one number, 0 at first
// (saved as one int32). Setting a different value calls PreDirty first; the same value does
// nothing.
class ITestPlugInData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTPLUGINDATA;

    virtual void SetNumber(int32 number) = 0;
    virtual int32 GetNumber() const = 0;
};
