/*
 * Gives the frame list panel's view its size rule: ConstrainDimensions forwards every requested
 * size to ConstrainLayoutFrameListSize, which clamps to the minimums and snaps the height to whole
 * rows.
 */
#include "layouttools/framelist/LayoutFrmLstPanelView.h"

#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

#include <cmath>

static constexpr PMReal kMinWidth = 220.0;
static constexpr PMReal kMinHeight = 180.0;
static constexpr PMReal kRowHeight = 20.0;

PMPoint ConstrainLayoutFrameListSize(const PMPoint& dimensions)
{
    const PMReal width = dimensions.X() >= kMinWidth - 1e-8 ? dimensions.X() : kMinWidth;
    const PMReal height = dimensions.Y() >= kMinHeight - 1e-8 ? dimensions.Y() : kMinHeight;
    // Example: (200, 237.6) gives width 220, and the height is cut to 237; (237 - 180) / 20 = 2.85
    // truncates to 2, so the height is 220. The 1e-8 tolerance keeps a value a hair below a
    // minimum as it is; for the height it then truncates back to 180.
    return PMPoint(width, kMinHeight + kRowHeight * std::trunc((std::trunc(height) - kMinHeight) /
                                                               kRowHeight));
}

// The layout frame list panel's view (persistent through its base).
class LayoutFrmLstPanelView : public CvlBasePalettePanelView {
public:
    explicit LayoutFrmLstPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        return ConstrainLayoutFrameListSize(dimensions);
    }
};

CREATE_PERSIST_PMINTERFACE(LayoutFrmLstPanelView, kLayoutFrmLstPanelViewImpl);
