#pragma once

#include "host/core/IPMUnknown.h"
#include "resources/VLID.h"

class PlugIn;

// A stand-in for the layout-frame tools' data on page items (ILayoutFrameData): the frame
// growths only ask whether an item carries it. Linking this plug-in gives every page item one.
class ILayoutFrameDataDouble : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTFRAMEDATA;
};

const PlugIn* GetLayoutFrameDataDoublePlugIn();
