#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/UnitIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class UnitOfMeasure;

// The measurement units the session knows (on the session boss), by index: 0 points (the
// default ruler unit), 1 millimetres.
class IUnitList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IUNITLIST;
    static constexpr int32 kPoints = 0;
    static constexpr int32 kMillimetres = 1;

    virtual int32 GetUnitCount() const = 0;
    // Borrowed, valid as long as the session; null for an index out of range.
    virtual const UnitOfMeasure* GetUnit(int32 index) const = 0;
};
