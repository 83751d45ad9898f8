#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/document/layout/TransformRecords.h"

// The data of the resize command (kResizeCmdBoss), in the caller's order:
//   space          the coordinate space of the other values (see TransformSpace);
//   fromBounds     must be nil (the items' own bounds are resized); anything else is refused;
//   origin         the reference point kept fixed, in pasteboard coordinates after its matrix
//                  (see TransformOrigin);
//   size           the new pasteboard width and height of each item (see ResizeValue);
//   option         must be false; true is refused.
// A new command holds a zero size, which the command refuses.
class IResizeCmdData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IRESIZECMDDATA;

    virtual void Set(const TransformSpace& space, const PMRect* fromBounds,
                     const TransformOrigin& origin, const ResizeValue& size, bool16 option) = 0;

    virtual const TransformSpace& GetSpace() const = 0;
    virtual bool HasFromBounds() const = 0;
    virtual const TransformOrigin& GetOrigin() const = 0;
    virtual const ResizeValue& GetSize() const = 0;
    virtual bool16 GetOption() const = 0;
};
