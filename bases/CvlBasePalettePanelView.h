#pragma once

#include "host/ui/palettes/PalettePanelView.h"

// The base of the plug-in's palette panel views. It draws nothing and adds no state: the host
// keeps the view's state (frame, shown) through ReadWrite. SetupPanel runs after Init and
// again after every read of that state, so a derived view that must prepare its widgets does it
// there; here it does nothing. ConstrainDimensions answers the proposed size unchanged; derived
// views give their own limits.
class CvlBasePalettePanelView : public PalettePanelView {
public:
    explicit CvlBasePalettePanelView(IPMUnknown* boss) : PalettePanelView(boss) {}

    void Init(WidgetID widgetID, const PMRect& frame, RsrcID picture) override;
    void Resize(const PMPoint& dimensions, bool16 invalidate = kTrue) override;
    PMPoint ConstrainDimensions(const PMPoint& dimensions) const override;
    void ReadWrite(IPMStream& stream, ImplementationID implementation) override;

    virtual void SetupPanel();

protected:
    // A size for list panels: at least `minWidth` wide; at least `minHeight` high, and above
    // that only whole steps of `rowHeight` (the height truncated to whole points first). A
    // proposal within 1e-8 below a minimum counts as the minimum.
    static PMPoint ConstrainToRows(const PMPoint& proposed, PMReal minWidth, PMReal minHeight,
                                   PMReal rowHeight);
};
