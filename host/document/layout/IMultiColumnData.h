#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// A text frame's column layout, on its multi-column item (persistent): the number of columns
// and the gutter between them. The columns (the item's children) share the frame's width
// equally after the gutters: each is (width - (count - 1) * gutter) / count wide, as high as
// the frame, left to right. The host lays them out again whenever the frame's bounds change.
class IMultiColumnData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IMULTICOLUMNDATA;

    static constexpr PMReal kDefaultGutter = 12.0;

    virtual int32 GetColumnCount() const = 0;
    virtual PMReal GetGutter() const = 0;

    // Host only: records the old values for undo, then sets them.
    virtual void Set(int32 columnCount, PMReal gutter) = 0;
};
