#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

// The record list panel's view: at least 180 points wide; 298 points high or more, in steps
// of 20 (the height of a row) above that.
class DataRecordListPanelView : public CvlBasePalettePanelView {
public:
    explicit DataRecordListPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        return ConstrainToRows(dimensions, kMinWidth, kMinHeight, kRowHeight);
    }

private:
    static constexpr PMReal kMinWidth = 180.0;
    static constexpr PMReal kMinHeight = 298.0;
    static constexpr PMReal kRowHeight = 20.0;
};

CREATE_PERSIST_PMINTERFACE(DataRecordListPanelView, kDataRecordListPanelViewImpl);
