/*
 * Resolves and paints the owner-drawn widgets' backgrounds. GetWidgetBackgroundColor picks the
 * state from highlighting and reads the widget's background index. It takes the explicit RGB
 * colour for kExplicitColor, and otherwise looks the index up through GetInterfaceColor.
 * FillWidgetBackground paints that colour over GetWidgetDrawingFrame.
 */
#include "panels/controls/WidgetBackground.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/drawing/IGraphicsPort.h"
#include "host/ui/drawing/IInterfaceColors.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IWidgetColorData.h"

namespace vl {

RGBColor GetInterfaceColor(int32 index)
{
    InterfacePtr<IInterfaceColors> table(GetExecutionContextSession(), UseDefaultIID());
    // Without a session or colour table, a default-constructed RGBColor is returned.
    return table ? table->GetRGBColor(index) : RGBColor();
}

RGBColor GetWidgetBackgroundColor(const IControlView* view)
{
    InterfacePtr<IWidgetColorData> colors(view, UseDefaultIID());
    if (!colors) {
        // A widget without colour data gets the interface table's kWhite entry.
        return GetInterfaceColor(IInterfaceColors::kWhite);
    }
    const IWidgetColorData::ColorState state = view->IsHighlighted()
                                                   ? IWidgetColorData::kHighlightedState
                                                   : IWidgetColorData::kNormalState;
    const int32 index = colors->GetBackgroundColorIndex(state);
    if (index == IWidgetColorData::kExplicitColor) {
        return colors->GetBackgroundRGBColor(state);
    }
    return GetInterfaceColor(index);
}

PMRect GetWidgetDrawingFrame(const IControlView* view)
{
    if (!view) {
        return PMRect();
    }
    const PMRect frame = view->GetFrame();
    // The frame is moved to the origin: a frame (10, 20) to (110, 60) gives (0, 0) to (100, 40).
    return PMRect(0, 0, frame.Width(), frame.Height());
}

RGBColor FillWidgetBackground(IGraphicsPort* port, const IControlView* view)
{
    const RGBColor background = GetWidgetBackgroundColor(view);
    // `port` must be non-null; the views call this only from inside DrawInSavedState, which never
    // passes a null port.
    port->SetColor(background);
    port->FillRect(GetWidgetDrawingFrame(view));
    return background;
}

}  // namespace vl
