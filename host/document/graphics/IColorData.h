#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/GraphicsIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <vector>

// A colour's components, in the order of its colour space.
using ColorArray = std::vector<PMReal>;

// The colour of the new-colour command (IID_ICOLORDATA): a colour space and its components.
// The stand-in knows one space, kRGBColorSpace: three components, red, green and blue, each from
// 0 to 1. Unset at first (space -1, no components).
class IColorData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOLORDATA;
    static constexpr int32 kRGBColorSpace = 5;

    virtual void SetColorData(int32 colorSpace, const ColorArray& components) = 0;
    virtual int32 GetColorSpace() const = 0;
    virtual const ColorArray& GetColorArray() const = 0;
};
