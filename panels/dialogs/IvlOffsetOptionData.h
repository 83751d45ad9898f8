#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLDialogIDs.h"

// How several records are to be placed, as the offset options dialog hands it to its opener
// (on the dialog's boss; plain accessors, not persistent, no broadcast): the size of one item
// and the spacing between neighbours (x across, y down), the grid's columns and rows, and the
// mode (kPlaceInGrid, kPlaceIntoFrames, kPlaceAllAtOnce). Everything starts at 0; the opener
// sets the counts before the dialog opens, and the dialog sets the mode.
class IvlOffsetOptionData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLOFFSETOPTIONDATA;

    static constexpr int32 kPlaceInGrid = 1;
    static constexpr int32 kPlaceIntoFrames = 2;
    static constexpr int32 kPlaceAllAtOnce = 3;

    virtual PMPoint GetItemSize() const = 0;
    virtual void SetItemSize(const PMPoint& size) = 0;
    virtual PMPoint GetItemSpacing() const = 0;
    virtual void SetItemSpacing(const PMPoint& spacing) = 0;
    virtual int32 GetColumnCount() const = 0;
    virtual void SetColumnCount(int32 count) = 0;
    virtual int32 GetRowCount() const = 0;
    virtual void SetRowCount(int32 count) = 0;
    virtual int32 GetPlaceMode() const = 0;
    virtual void SetPlaceMode(int32 mode) = 0;
};
