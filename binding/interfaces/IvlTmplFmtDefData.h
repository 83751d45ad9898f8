#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "resources/VLID.h"

// The frame definition of a data-field element and of the frame that holds its content: six
// values that the grouping, the facade and the frame-definition panels read. Persistent; changed
// only by the frame-definition commands. The getters of an element whose content is held by a
// frame that carries a definition answer the frame's values, except GetAutoAppendLF, which is
// the element's own.
class IvlTmplFmtDefData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IVLTMPLFMTDEFDATA;

    // Each setter does nothing for a value equal to the stored one; otherwise PreDirty, then
    // the value is stored.
    virtual void SetDeleteBlankItemFlag(bool16 flag) = 0;
    virtual bool16 GetDeleteBlankItemFlag() const = 0;  // true at first
    virtual void SetAutoAppendLF(bool16 flag) = 0;
    virtual bool16 GetAutoAppendLF() const = 0;  // false at first
    virtual void SetDeleteBlankLineFlag(bool16 flag) = 0;
    virtual bool16 GetDeleteBlankLineFlag() const = 0;  // false at first
    virtual void SetImgPlaceIndex(PMRect::PointIndex index) = 0;
    virtual PMRect::PointIndex GetImgPlaceIndex() const = 0;  // the top-left corner at first
    virtual void SetImgScaleType(int32 type) = 0;
    virtual int32 GetImgScaleType() const = 0;  // 1 at first
    virtual void SetFrameResizeOption(int32 option) = 0;
    virtual int32 GetFrameResizeOption() const = 0;  // 0 at first
};
