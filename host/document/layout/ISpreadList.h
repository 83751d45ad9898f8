#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ISpread;

// The spreads of a document in order (on the document's boss, persistent). The same list also
// answers under IID_IFIRSTSPREADLIST. Look-ups out of range answer kInvalidUID or null.
class ISpreadList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISPREADLIST;

    virtual int32 GetSpreadCount() const = 0;
    virtual UID GetNthSpreadUID(int32 index) const = 0;
    // The spread at an index, with one reference for the caller.
    virtual ISpread* QueryNthSpread(int32 index) const = 0;
    // The index of a spread, or -1.
    virtual int32 GetSpreadIndex(UID spread) const = 0;

    // Host only (the new-spread command): records the list for undo, then changes it.
    virtual void InsertSpread(UID spread, int32 index = -1) = 0;
    virtual void RemoveSpread(UID spread) = 0;
};
