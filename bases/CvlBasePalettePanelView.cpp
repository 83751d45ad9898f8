/*
 * Collects the widget setup of derived panels in SetupPanel, which runs after Init and after each
 * read of persisted state. It also offers ConstrainToRows for list panels that grow in whole rows.
 */
#include "bases/CvlBasePalettePanelView.h"

#include "host/core/streams/IPMStream.h"

#include <cmath>

void CvlBasePalettePanelView::Init(WidgetID widgetID, const PMRect& frame, RsrcID picture)
{
    PalettePanelView::Init(widgetID, frame, picture);
    SetupPanel();
}

void CvlBasePalettePanelView::Resize(const PMPoint& dimensions, bool16 invalidate)
{
    // Goes straight to DVControlView::Resize, past PalettePanelView's own Resize.
    DVControlView::Resize(dimensions, invalidate);
}

PMPoint CvlBasePalettePanelView::ConstrainDimensions(const PMPoint& dimensions) const
{
    return dimensions;
}

void CvlBasePalettePanelView::ReadWrite(IPMStream& stream, ImplementationID implementation)
{
    PalettePanelView::ReadWrite(stream, implementation);
    if (stream.IsReading()) {
        SetupPanel();
    }
}

void CvlBasePalettePanelView::SetupPanel() {}

PMPoint CvlBasePalettePanelView::ConstrainToRows(const PMPoint& proposed, PMReal minWidth,
                                                 PMReal minHeight, PMReal rowHeight)
{
    PMReal width = proposed.X();
    PMReal height = proposed.Y();
    if (width < minWidth - 1e-8) {
        width = minWidth;
    }
    if (height < minHeight - 1e-8) {
        height = minHeight;
    }
    // Example: a proposed height of 97.6 with minHeight 60 and rowHeight 18 truncates to 97; (97 -
    // 60) / 18 = 2.05 truncates to 2, so the height becomes 60 + 36 = 96.
    height = minHeight + rowHeight * std::trunc((std::trunc(height) - minHeight) / rowHeight);
    return PMPoint(width, height);
}
