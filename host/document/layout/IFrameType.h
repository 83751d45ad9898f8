#pragma once

#include "host/core/base/Types.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// What kind of frame a page item is, on every frame (graphic frames, text frames, rectangles;
// also reached from a graphic frame's IGraphicFrame). A text frame answers true to the text
// test only; a graphic frame, with or without content, to the graphic test only; a rectangle
// (a plain shape) to neither.
class IFrameType : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMETYPE;

    virtual bool16 IsTextFrame() const = 0;
    virtual bool16 IsGraphicFrame() const = 0;
};
