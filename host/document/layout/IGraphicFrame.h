#pragma once

#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// Present on graphic frames only (with or without placed content); the frame's IFrameType is
// reached from it. It has no operations of its own.
class IGraphicFrame : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IGRAPHICFRAME;
};
