#pragma once

#include "host/core/objectmodel/IPMUnknown.h"
#include "host/core/strings/WideString.h"
#include "resources/VLID.h"

// The layout-frame number of a page item (persistent, on page items; the label of a layout
// frame carries it). The number is any text: the layout-frame tool writes decimal digits. An
// empty number means the item is no layout frame. The interface ID is also the protocol of
// SetLayoutFrameDataCmd's message.
class ILayoutFrameData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTFRAMEDATA;

    virtual WideString GetNumber() const = 0;
    // Nothing when the number is the same; otherwise marks the item changed, then stores it.
    virtual void SetNumber(const WideString& number) = 0;
};
