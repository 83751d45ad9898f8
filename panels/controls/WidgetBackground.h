#pragma once

#include "host/core/base/Types.h"
#include "host/core/geometry/PMRect.h"
#include "host/ui/drawing/RGBColor.h"

class IControlView;
class IGraphicsPort;

// The background of the plug-in's owner-drawn widgets, shared by every view that draws itself
// (thumbnails, template previews, coloured text): the colour the widget's colour data
// (IWidgetColorData) give for its state, normal or highlighted (IControlView::IsHighlighted),
// either an index of the session's interface colour table (IInterfaceColors) or, for index -1,
// the widget's explicit RGB colour. Stateless; every function answers harmlessly without a
// session or without the widget's data (see each).
namespace vl {

// A colour of the session's interface colour table; black without a session or table.
RGBColor GetInterfaceColor(int32 index);

// The background colour of the widget in its present state; colour 0 of the interface colour
// table for a widget without colour data (or a null view).
RGBColor GetWidgetBackgroundColor(const IControlView* view);

// The rectangle a view draws in, in its own coordinates: (0, 0) to its frame's width and
// height; empty for a null view.
PMRect GetWidgetDrawingFrame(const IControlView* view);

// Fills the view's drawing frame with its background colour and answers that colour.
RGBColor FillWidgetBackground(IGraphicsPort* port, const IControlView* view);

}  // namespace vl
