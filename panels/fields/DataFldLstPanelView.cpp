#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

#include <algorithm>
#include <cmath>

// The data field list panel's view: at least 180 points wide; 100 points high or more, in
// steps of 20 (the height of a row) above that.
class DataFldLstPanelView : public CvlBasePalettePanelView {
public:
    explicit DataFldLstPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        const PMReal width = std::max(dimensions.X(), kMinWidth);
        const PMReal height = std::max(std::floor(dimensions.Y()), kMinHeight);
        return PMPoint(width,
                       kMinHeight + kRowHeight * std::floor((height - kMinHeight) / kRowHeight));
    }

private:
    static constexpr PMReal kMinWidth = 180.0;
    static constexpr PMReal kMinHeight = 100.0;
    static constexpr PMReal kRowHeight = 20.0;
};

CREATE_PERSIST_PMINTERFACE(DataFldLstPanelView, kDataFldLstPanelViewImpl);
