/*
 * Draws widget trees into a view port and works out the colours and font a widget shows.
 * DrawWidgetTree finds the root's control view and the view port's graphics port. drawAt then
 * walks the tree depth-first and translates the port to each widget's origin around its Draw call.
 * GetWidgetLook picks a state from the highlight and resolves colours and font through the
 * session's interface tables, using GetInterfaceColor and GetInterfaceFont.
 */
#include "host/ui/drawing/WidgetDrawing.h"

#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"
#include "host/ui/drawing/IGraphicsPort.h"
#include "host/ui/drawing/IInterfaceColors.h"
#include "host/ui/widgets/IControlView.h"
#include "host/ui/widgets/IPanelControlData.h"
#include "host/ui/widgets/IWidgetColorData.h"
#include "host/ui/widgets/IWidgetFontData.h"

namespace host {

// `origin` is the widget's top-left corner in the root's coordinates, summed down the tree: a
// child whose frame starts at (5, 5), inside a widget at (10, 20), is drawn at (15, 25).
static void drawAt(IControlView* view, const PMPoint& origin, IPMUnknown* viewPort,
                   IGraphicsPort* port)
{
    // Returning here also skips the children, so a hidden widget hides its whole subtree.
    if (!view->IsVisible()) {
        return;
    }
    if (port) {
        port->SaveState();
        port->Translate(origin.X(), origin.Y());
    }
    view->Draw(viewPort);
    // The state is restored before the children are drawn, so each child's translation starts from
    // the state in force before this widget's translation, not on top of it.
    if (port) {
        port->RestoreState();
    }
    InterfacePtr<IPanelControlData> children(view, UseDefaultIID());
    for (int32 i = 0; children && i < children->Length(); ++i) {
        InterfacePtr<IControlView> child(children->GetWidget(i), UseDefaultIID());
        if (child) {
            drawAt(child, origin + child->GetFrame().LeftTop(), viewPort, port);
        }
    }
}

void DrawWidgetTree(IControlView* root, IPMUnknown* viewPort)
{
    InterfacePtr<IControlView> view(root, UseDefaultIID());
    if (!view) {
        return;
    }
    // The port may be null; drawAt then calls Draw without saving or translating anything.
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    drawAt(view, PMPoint(), viewPort, port);
}

RGBColor GetInterfaceColor(int32 index)
{
    InterfacePtr<IInterfaceColors> colors(GetExecutionContextSession(), UseDefaultIID());
    return colors ? colors->GetRGBColor(index) : RGBColor();
}

InterfaceFontInfo GetInterfaceFont(int32 fontID)
{
    InterfacePtr<IInterfaceFonts> fonts(GetExecutionContextSession(), UseDefaultIID());
    return fonts ? fonts->GetFontInfo(fontID) : InterfaceFontInfo();
}

WidgetLook GetWidgetLook(const IPMUnknown* widget)
{
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    // The highlight decides which state the colour and font data are asked about.
    const auto state = view && view->IsHighlighted() ? IWidgetColorData::kHighlightedState
                                                     : IWidgetColorData::kNormalState;
    WidgetLook look;
    InterfacePtr<IWidgetColorData> colors(widget, UseDefaultIID());
    if (colors) {
        const int32 background = colors->GetBackgroundColorIndex(state);
        // The index kExplicitColor means the widget carries its own RGB colour; any other index is
        // looked up in the interface colour table.
        look.mBackground = background == IWidgetColorData::kExplicitColor
                               ? colors->GetBackgroundRGBColor(state)
                               : GetInterfaceColor(background);
        const int32 text = colors->GetTextColorIndex(state);
        look.mText = text == IWidgetColorData::kExplicitColor ? colors->GetTextRGBColor(state)
                                                              : GetInterfaceColor(text);
    } else {
        // Without colour data the widget falls back to the table's white background and black
        // text.
        look.mBackground = GetInterfaceColor(IInterfaceColors::kWhite);
        look.mText = GetInterfaceColor(IInterfaceColors::kBlack);
    }
    InterfacePtr<IWidgetFontData> font(widget, UseDefaultIID());
    // Without font data the dialog font is used.
    look.mFont = GetInterfaceFont(font ? font->GetFontID(state) : IInterfaceFonts::kDialogFont);
    return look;
}

}  // namespace host
