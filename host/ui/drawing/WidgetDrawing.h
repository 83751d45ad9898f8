#pragma once

#include "host/core/base/Types.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/drawing/IInterfaceFonts.h"
#include "host/ui/drawing/RGBColor.h"

class IControlView;

namespace host {

// Draws a widget and every visible widget below it into the view port, parents before
// children, each in its own coordinates: the port is translated to the widget's place, where
// `root`'s top-left corner is the port's origin. Hidden widgets and what they hold are skipped.
// Without a graphics port on the view port the views are still asked to draw (and draw
// nothing).
void DrawWidgetTree(IControlView* root, IPMUnknown* viewPort);

// A colour of the session's interface colour table (black without a session).
RGBColor GetInterfaceColor(int32 index);
// A font of the session's interface fonts (empty without a session).
InterfaceFontInfo GetInterfaceFont(int32 fontID);

// The colours and font a widget with colour and font data shows in its current state
// (highlighted or not): an index resolved through the interface colour table, -1 as the
// explicit colour. A widget without colour data shows the normal defaults.
struct WidgetLook {
    RGBColor mBackground;
    RGBColor mText;
    InterfaceFontInfo mFont;
};
WidgetLook GetWidgetLook(const IPMUnknown* widget);

}  // namespace host
