/*
 * Runs the SetupPanel hook after Init and after the panel is read from a stream. Resizing skips
 * PalettePanelView's resize, and dimensions pass unconstrained.
 */
#include "panels/bases/CvlBasePalettePanelView.h"

#include "host/core/IPMStream.h"

void CvlBasePalettePanelView::Init(WidgetID widgetID, const PMRect& frame, RsrcID picture)
{
    PalettePanelView::Init(widgetID, frame, picture);
    SetupPanel();
}

void CvlBasePalettePanelView::Resize(const PMPoint& dimensions, bool16 invalidate)
{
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

// The base hook does nothing.
void CvlBasePalettePanelView::SetupPanel() {}
