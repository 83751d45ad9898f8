#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/UnitIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The user's ruler units (on the active context): an index into the session's unit list
// (IUnitList) for horizontal and for vertical measures, points (0) for both at start. Kept
// for the session only; an index the list does not have is refused (the unit stays).
class IUnitPreferences : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IUNITPREFERENCES;

    virtual int32 GetHorizontalUnit() const = 0;
    virtual int32 GetVerticalUnit() const = 0;
    // The user (or the test face) changes the units; false when an index is refused.
    virtual bool SetUnits(int32 horizontal, int32 vertical) = 0;
};
