/*
 * Holds the size rules of the four frame-definition panel views. One base class clamps a requested
 * size, and each subclass passes only its minimum height and whether that height is also the
 * maximum. Width and height are raised to their minimums, and a fixed-height view is also lowered
 * back to its minimum.
 */
#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

// The views of the four frame-definition panels: at least 180 points wide and as high as the
// panel's minimum or more; the image frame panel's view is exactly 70 high. Sizes are not
// snapped to steps.
class FrameDefPanelView : public CvlBasePalettePanelView {
public:
    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        PMReal width = dimensions.X();
        PMReal height = dimensions.Y();
        // The 1e-8 tolerance keeps a size that matches the minimum up to rounding. Example: a
        // width of 179.99999999999 is kept, and 150 becomes 180.
        if (width < kMinWidth - 1e-8) {
            width = kMinWidth;
        }
        if (height < mMinHeight - 1e-8) {
            height = mMinHeight;
        }
        // Only a fixed-height view is pulled back, so a request of 90 becomes 70 and 40 also
        // becomes 70.
        if (mFixedHeight && height > mMinHeight + 1e-8) {
            height = mMinHeight;
        }
        return PMPoint(width, height);
    }

protected:
    // minHeight is the lower bound, and with fixedHeight it is also the upper one.
    FrameDefPanelView(IPMUnknown* boss, PMReal minHeight, bool fixedHeight)
        : CvlBasePalettePanelView(boss), mMinHeight(minHeight), mFixedHeight(fixedHeight)
    {}

private:
    static constexpr PMReal kMinWidth = 180.0;
    PMReal mMinHeight;
    bool mFixedHeight;
};

class VLTextFieldDefPanelView final : public FrameDefPanelView {
public:
    explicit VLTextFieldDefPanelView(IPMUnknown* boss) : FrameDefPanelView(boss, 50.0, false) {}
};

class VLTextFrmDefPanelView final : public FrameDefPanelView {
public:
    explicit VLTextFrmDefPanelView(IPMUnknown* boss) : FrameDefPanelView(boss, 50.0, false) {}
};

class VLImgFrmDefPanelView final : public FrameDefPanelView {
public:
    // fixedHeight is true only here, so this view alone is held at its minimum.
    explicit VLImgFrmDefPanelView(IPMUnknown* boss) : FrameDefPanelView(boss, 70.0, true) {}
};

class VLFrameResizeOptPanelView final : public FrameDefPanelView {
public:
    explicit VLFrameResizeOptPanelView(IPMUnknown* boss) : FrameDefPanelView(boss, 100.0, false) {}
};

CREATE_PERSIST_PMINTERFACE(VLTextFieldDefPanelView, kVLTextFieldDefPanelViewImpl);
CREATE_PERSIST_PMINTERFACE(VLTextFrmDefPanelView, kVLTextFrmDefPanelViewImpl);
CREATE_PERSIST_PMINTERFACE(VLImgFrmDefPanelView, kVLImgFrmDefPanelViewImpl);
CREATE_PERSIST_PMINTERFACE(VLFrameResizeOptPanelView, kVLFrameResizeOptPanelViewImpl);
