#pragma once

#include "host/core/ids/ShellIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

class IControlView;

// The panels of the session (on the session boss), by their widget ID. The panel manager adds a
// panel when it makes it and removes it when the panel goes; the list holds a reference to each.
class IPanelList : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELLIST;

    // Adds the panel (its control view); a panel already listed is not added twice.
    virtual void AddPanel(IControlView* panel) = 0;
    virtual void RemovePanel(IControlView* panel) = 0;
    // The first panel added with that widget ID, with a reference for the caller, or null.
    virtual IControlView* QueryPanel(WidgetID widgetID) const = 0;
    virtual int32 GetPanelCount() const = 0;
};
