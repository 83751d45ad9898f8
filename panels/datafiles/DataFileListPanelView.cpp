/*
 * Gives the data file list panel's view its size rule and registers the view as a persistent
 * implementation under its ID.
 */
#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

// The data file list panel's view: at least 180 points wide, always 200 points high.
class DataFileListPanelView : public CvlBasePalettePanelView {
public:
    explicit DataFileListPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        // A requested width of 150 becomes 180 and 300 stays 300; the requested height is never
        // used.
        const PMReal width = dimensions.X() < kMinWidth ? kMinWidth : dimensions.X();
        return PMPoint(width, kHeight);
    }

private:
    static constexpr PMReal kMinWidth = 180.0;
    static constexpr PMReal kHeight = 200.0;
};

CREATE_PERSIST_PMINTERFACE(DataFileListPanelView, kDataFileListPanelViewImpl);
