#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "tests/host/core/CoreTestIDs.h"

#include <string>

// A persistent number and text on a test boss. Setters call PreDirty first when the value
// changes and do nothing when it is the same.
class ITestValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITESTVALUE;

    virtual void Set(int32 value) = 0;
    virtual int32 Get() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};
