#pragma once

#include "host/ui/drawing/GraphicsContext.h"
#include "host/ui/drawing/IGraphicsPort.h"

class IControlView;

namespace vl {

// How every owner-drawn view of the plug-in draws: `drawContent(port)` runs with the view
// port's graphics port between saving and restoring its graphics state, so nothing it changes
// (colour, line width, transformation) outlives the draw. A view port without a graphics port
// gets nothing drawn.
template <class DrawContent>
void DrawInSavedState(IPMUnknown* viewPort, IControlView* view, DrawContent&& drawContent)
{
    GraphicsContext context(viewPort, view);
    IGraphicsPort* port = context.GetGraphicsPort();
    if (!port) {
        return;
    }
    port->SaveState();
    drawContent(port);
    port->RestoreState();
}

}  // namespace vl
