#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

#include <cmath>

// The overset option panel's view: at least 180 points wide; 100 points high or more, in steps
// of 20 (the height of a row) above that.
class VLOverSetOptionPanelView : public CvlBasePalettePanelView {
public:
    explicit VLOverSetOptionPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        PMReal width = dimensions.X();
        PMReal height = dimensions.Y();
        if (width < kMinWidth - 1e-8) {
            width = kMinWidth;
        }
        if (height < kMinHeight - 1e-8) {
            height = kMinHeight;
        }
        height =
            kMinHeight + kRowHeight * std::trunc((std::trunc(height) - kMinHeight) / kRowHeight);
        return PMPoint(width, height);
    }

private:
    static constexpr PMReal kMinWidth = 180.0;
    static constexpr PMReal kMinHeight = 100.0;
    static constexpr PMReal kRowHeight = 20.0;
};

CREATE_PERSIST_PMINTERFACE(VLOverSetOptionPanelView, kVLOverSetOptionPanelViewImpl);
