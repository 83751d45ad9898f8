#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"
#include "host/ui/widgets/IWidgetColorData.h"

// The interface font of a widget that draws itself, per state (normal, highlighted), as an ID
// of the session's interface fonts (IInterfaceFonts); kDialogFont at first.
class IWidgetFontData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETFONTDATA;

    virtual int32 GetFontID(IWidgetColorData::ColorState state) const = 0;
    virtual void SetFontID(IWidgetColorData::ColorState state, int32 fontID) = 0;
};
