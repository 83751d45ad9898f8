#pragma once

#include "host/core/database/UIDRef.h"
#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class ILayoutControlData;

// Layout look-ups of a layout view (utils boss).
class ILayoutUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTUTILS;

    // The spread of the view's document whose pasteboard (its pages' bounds grown by
    // ISpread::kPasteboardMargin) holds the pasteboard point; a point on the edge two spreads
    // share belongs to the lower one. gNull outside every spread, or without a view.
    virtual UIDRef FindSpreadAt(const PMPoint& pasteboardPoint,
                                const ILayoutControlData* layoutData) const = 0;
};
