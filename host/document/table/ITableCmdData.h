#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/TableIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The data of kInsertTableCmdBoss (not persistent): where the table goes in the story of the
// command's item list, and its counts.
class ITableCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITABLECMDDATA;

    virtual void Set(int32 position, int32 rows, int32 columns) = 0;
    virtual int32 GetPosition() const = 0;
    virtual int32 GetRows() const = 0;
    virtual int32 GetColumns() const = 0;
};
