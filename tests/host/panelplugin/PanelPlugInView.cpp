#include "host/core/streams/IPMStream.h"
#include "host/ui/palettes/PalettePanelView.h"
#include "tests/host/panelplugin/PanelPlugInFactoryList.h"
#include "tests/host/panelplugin/PanelPlugInIDs.h"

#include <algorithm>
#include <cmath>

// The Notes panel's view, as a plug-in writes one: SetupPanel after Init and after each read
// of the saved state; at least 180 wide, 100 plus whole steps of 20 high.
class PanelPlugInView final : public PalettePanelView {
public:
    explicit PanelPlugInView(IPMUnknown* boss) : PalettePanelView(boss) {}

    void Init(WidgetID widgetID, const PMRect& frame, RsrcID picture) override
    {
        PalettePanelView::Init(widgetID, frame, picture);
        SetupPanel();
    }

    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override
    {
        const PMReal width = std::max(dimensions.X(), PMReal(180));
        const PMReal height = std::max(dimensions.Y(), PMReal(100));
        return PMPoint(width, 100 + 20 * std::floor((height - 100) / 20));
    }

    void ReadWrite(IPMStream& stream, ImplementationID implementation) override
    {
        PalettePanelView::ReadWrite(stream, implementation);
        gPanelPlugInLog += stream.IsReading() ? "read; " : "write; ";
        if (stream.IsReading()) {
            SetupPanel();
        }
    }

private:
    void SetupPanel() { gPanelPlugInLog += "setup; "; }
};

VL_REGISTER_PERSISTENT_IMPLEMENTATION(gPanelPlugInFactoryList, PanelPlugInView,
                                      kPanelPlugInViewImpl);
