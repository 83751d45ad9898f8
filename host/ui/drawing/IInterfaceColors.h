#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/drawing/RGBColor.h"

// The session's interface colour table: colour index -> RGB. The host's table starts with the
// colours named below; the test face (or a host setting) may set any index. An index the table
// does not hold answers black.
class IInterfaceColors : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IINTERFACECOLORS;

    enum : int32 {
        kWhite = 0,            // (1, 1, 1); also the background of previews
        kBlack = 1,            // (0, 0, 0); text
        kHighlight = 2,        // (0.2, 0.4, 0.8); the background of a selected row
        kLightGray = 3,        // (0.85, 0.85, 0.85); also the background of a failed preview
        kHighlightedText = 4,  // (1, 1, 1)
        kPanelBackground = 5,  // (0.93, 0.93, 0.93)
        kFrameGray = 6,        // (0.55, 0.55, 0.55); frames of boxes and buttons
        kDisabledText = 7,     // (0.6, 0.6, 0.6)
    };

    virtual RGBColor GetRGBColor(int32 index) const = 0;
    virtual bool16 HasColor(int32 index) const = 0;
    virtual void SetRGBColor(int32 index, const RGBColor& color) = 0;
};
