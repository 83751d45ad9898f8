#pragma once

#include "host/core/base/UID.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The content item of a frame (on every frame): a text frame's multi-column item (which leads
// to its story), a graphic frame's placed content (kInvalidUID while empty), none for a
// rectangle. Page items carrying it are the ones "with geometry of their own" that the layout
// walks look for (groups do not carry it).
class IFrameData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IFRAMEDATA;

    virtual UID GetContentUID() const = 0;
};
