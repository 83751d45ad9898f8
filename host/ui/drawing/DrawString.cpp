/*
 * Draws one string into a graphics port in a chosen colour, either an explicit RGB colour with
 * anti-aliasing or an entry of the session's interface colour table without it; both entry points
 * meet in drawString.
 */
#include "host/core/strings/StringUtils.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/drawing/IGraphicsPort.h"
#include "host/ui/drawing/IInterfaceColors.h"

static void drawString(IGraphicsPort* port, const PMString& text, const PMPoint& baseline,
                       const InterfaceFontInfo& font, const RGBColor& color, bool16 antiAliased)
{
    // A null port draws nothing, and no colour lookup matters then.
    if (!port) {
        return;
    }
    // The save and restore keep the colour set here from lasting into the caller's later drawing
    // on the same port.
    port->SaveState();
    port->SetColor(color);
    port->DrawText(text, baseline, font, antiAliased);
    port->RestoreState();
}

void StringUtils::PMDrawStringRGB(IGraphicsPort* port, const PMString& text,
                                  const PMPoint& baseline, const InterfaceFontInfo& font,
                                  const RGBColor& color)
{
    drawString(port, text, baseline, font, color, kTrue);
}

void StringUtils::PMDrawString(IGraphicsPort* port, const PMString& text, const PMPoint& baseline,
                               const InterfaceFontInfo& font, int32 colorIndex)
{
    InterfacePtr<IInterfaceColors> colors(GetExecutionContextSession(), UseDefaultIID());
    // With no colour table on the session the default RGBColor, all components zero (black), is
    // used.
    const RGBColor color = colors ? colors->GetRGBColor(colorIndex) : RGBColor();
    drawString(port, text, baseline, font, color, kFalse);
}
