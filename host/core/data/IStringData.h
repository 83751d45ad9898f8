#pragma once

#include "host/core/ids/CommandIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class PMString;

// A string on a boss, typically a command's input (IID_ISTRINGDATA). Empty at first.
class IStringData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTRINGDATA;

    virtual void Set(const PMString& value) = 0;
    virtual const PMString& GetString() const = 0;
};
