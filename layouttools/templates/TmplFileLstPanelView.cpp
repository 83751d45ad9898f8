#include "bases/CvlBasePalettePanelView.h"
#include "common/VLDocumentHelpers.h"
#include "common/VLFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "layouttools/templates/ITmplFileListData.h"

#include <cmath>

// The template list panel's view: at least 160 points wide and 103 high; the height fits whole
// rows (20 points, 36 with the preview on) below a 43-point head, never fewer than two rows
// when three do not fit.
class TmplFileLstPanelView : public CvlBasePalettePanelView {
public:
    explicit TmplFileLstPanelView(IPMUnknown* boss) : CvlBasePalettePanelView(boss) {}

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        InterfacePtr<ITmplFileListData> list(QuerySessionWorkspace(), UseDefaultIID());
        const PMReal rowHeight = list && list->GetPreviewFlag() ? kPreviewRowHeight : kRowHeight;
        PMReal width = dimensions.X();
        PMReal height = dimensions.Y();
        if (width < kMinWidth - 1e-8) {
            width = kMinWidth;
        }
        if (height < kMinHeight - 1e-8) {
            height = kMinHeight;
        }
        PMReal rows = std::trunc((std::trunc(height) - kHeadHeight) / rowHeight);
        if (rows < 3) {
            rows = 2;
        }
        return PMPoint(width, rows * rowHeight + kHeadHeight);
    }

private:
    static constexpr PMReal kMinWidth = 160.0;
    static constexpr PMReal kMinHeight = 103.0;
    static constexpr PMReal kHeadHeight = 43.0;
    static constexpr PMReal kRowHeight = 20.0;
    static constexpr PMReal kPreviewRowHeight = 36.0;
};

CREATE_PERSIST_PMINTERFACE(TmplFileLstPanelView, kTmplFileLstPanelViewImpl);
