#pragma once

#include "host/core/geometry/PMRect.h"
#include "host/core/ids/LayoutIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The bounds of a graphic frame's placed content (kPlacedContentBoss), in pasteboard
// coordinates: the same rectangle as the item's geometry gives for its inner-to-pasteboard
// matrix.
class IContentBounds : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICONTENTBOUNDS;

    virtual PMRect GetPasteboardBounds() const = 0;
};
