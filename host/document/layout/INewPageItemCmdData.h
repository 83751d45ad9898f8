#pragma once

#include "host/core/base/Types.h"
#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMMatrix.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The data of the stand-in's new-page-item command (kNewPageItemCmdBoss): which page item to
// make (a class derived from kPageItemBoss other than a group: graphic frame, text frame,
// rectangle, placed content), under which parent (a spread layer or a group; a graphic frame
// for placed content), at which child index (-1: in front), with which inner bounds and
// inner-to-parent matrix, and, for a text frame, its columns.
class INewPageItemCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_INEWPAGEITEMCMDDATA;

    virtual void Set(ClassID itemClass, const UIDRef& parent, const PMRect& bounds,
                     const PMMatrix& transform = PMMatrix(), int32 index = -1) = 0;
    virtual void SetColumns(int32 count, PMReal gutter) = 0;

    virtual ClassID GetItemClass() const = 0;
    virtual const UIDRef& GetParent() const = 0;
    virtual const PMRect& GetBounds() const = 0;
    virtual const PMMatrix& GetTransform() const = 0;
    virtual int32 GetIndex() const = 0;
    virtual int32 GetColumnCount() const = 0;
    virtual PMReal GetGutter() const = 0;
};
