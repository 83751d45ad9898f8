#pragma once

#include "host/core/geometry/PMPoint.h"
#include "host/core/ids/ToolIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;
class IDocument;

// Coordinates of a layout view (utils boss): global points (window coordinates, as events
// carry them) and pasteboard points differ by the view's window origin and the pasteboard point
// it shows at its top-left (ILayoutControlData::GetPasteboardOrigin). A view without layout
// control data (or null) answers the point unchanged. It also reports the front document (the
// document of the session's active context), which exports take as the document to write.
class ILayoutUIUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTUIUTILS;

    virtual PMPoint GlobalToPasteboard(const IControlView* view, const PMPoint& global) const = 0;
    virtual PMPoint PasteboardToGlobal(const IControlView* view,
                                       const PMPoint& pasteboard) const = 0;
    // The front document, without a reference for the caller; null when none is in front.
    virtual IDocument* GetFrontDocument() const = 0;
};
