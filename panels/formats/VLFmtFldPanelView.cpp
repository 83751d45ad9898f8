#include "bases/CvlBasePalettePanelView.h"
#include "common/VLFactoryList.h"
#include "resources/VLID.h"

// The format field list panel's view: at least 180 points wide; 165 points high or more, in
// steps of 20 (the height of a row) above that.
class VLFmtFldPanelView : public CvlBasePalettePanelView {
public:
    explicit VLFmtFldPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        return ConstrainToRows(dimensions, kMinWidth, kMinHeight, kRowHeight);
    }

private:
    static constexpr PMReal kMinWidth = 180.0;
    static constexpr PMReal kMinHeight = 165.0;
    static constexpr PMReal kRowHeight = 20.0;
};

CREATE_PERSIST_PMINTERFACE(VLFmtFldPanelView, kVLFmtFldPanelViewImpl);
