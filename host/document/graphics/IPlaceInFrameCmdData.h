#pragma once

#include "host/core/base/Types.h"
#include "host/core/base/UID.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IDataBase;

// The data of the place-in-frame command (0x730A): the database, the graphic frame, the loaded
// item to put into it, and whether the item is then fitted to the frame (scaled and moved so
// that its bounds are the frame's) instead of keeping its size at the frame's top-left.
class IPlaceInFrameCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPLACEINFRAMECMDDATA;

    virtual void Set(IDataBase* db, UID frame, UID loadedItem, bool16 fitToFrame) = 0;
    virtual IDataBase* GetDataBase() const = 0;
    virtual UID GetFrame() const = 0;
    virtual UID GetLoadedItem() const = 0;
    virtual bool16 GetFitToFrame() const = 0;
};
