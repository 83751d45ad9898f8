#pragma once

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;

// Panel utilities on the utils boss (0x682).
class IPanelUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELUTILS;

    // The session's panel with that widget ID, with a reference for the caller; nil when no
    // such panel is registered.
    virtual IControlView* QueryPanelByWidgetID(WidgetID widgetID) const = 0;
};
