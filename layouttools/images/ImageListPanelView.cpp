#include "bases/CvlBasePalettePanelView.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "layouttools/images/IImageListOptionData.h"
#include "layouttools/images/ImageListRows.h"

// The image list panel's view: at least 180 wide and 236 high; above 236 the height grows in
// whole steps of the rows' height (ImageListPanelStep: the thumbnail size plus 4, 20 without
// thumbnails, never below 1).
class ImageListPanelView : public CvlBasePalettePanelView {
public:
    explicit ImageListPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        InterfacePtr<IImageListOptionData> options(QuerySessionWorkspace(), UseDefaultIID());
        return ConstrainToRows(dimensions, kMinWidth, kMinHeight,
                               ImageListPanelStep(options.get()));
    }

private:
    static constexpr PMReal kMinWidth = 180.0;
    static constexpr PMReal kMinHeight = 236.0;
};

CREATE_PERSIST_PMINTERFACE(ImageListPanelView, kImageListPanelViewImpl);
