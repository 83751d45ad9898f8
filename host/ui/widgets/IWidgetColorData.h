#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/drawing/RGBColor.h"

// The colours of a widget that draws itself, per state (normal, and highlighted while the
// widget is: see IControlView::IsHighlighted): a background and a text colour, each either an
// index of the session's interface colour table (IInterfaceColors) or, with index -1, an
// explicit RGB colour. Setting an explicit colour sets the state's index to -1; setting an
// index drops the explicit colour. At first the normal state has background 0 and text 1, the
// highlighted state background 2 and text 4 (see InterfaceColors). Broadcasts nothing.
class IWidgetColorData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETCOLORDATA;

    enum ColorState : int32 {
        kNormalState = 0,
        kHighlightedState = 1,
    };
    static constexpr int32 kExplicitColor = -1;

    virtual int32 GetBackgroundColorIndex(ColorState state) const = 0;
    virtual void SetBackgroundColorIndex(ColorState state, int32 index) = 0;
    // The explicit colour; black unless one was set (while the index is not -1 it is unused).
    virtual RGBColor GetBackgroundRGBColor(ColorState state) const = 0;
    virtual void SetBackgroundRGBColor(ColorState state, const RGBColor& color) = 0;

    virtual int32 GetTextColorIndex(ColorState state) const = 0;
    virtual void SetTextColorIndex(ColorState state, int32 index) = 0;
    virtual RGBColor GetTextRGBColor(ColorState state) const = 0;
    virtual void SetTextRGBColor(ColorState state, const RGBColor& color) = 0;
};
