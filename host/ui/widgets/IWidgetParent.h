#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The container that holds a widget (see IPanelControlData). The link is weak: a widget whose
// container has gone has no parent.
class IWidgetParent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETPARENT;

    // The container, borrowed; null for a widget that nothing holds.
    virtual IPMUnknown* GetParent() const = 0;
    // Host only: kept by IPanelControlData.
    virtual void SetParent(IPMUnknown* parent) = 0;
    // The nearest container above the widget (never the widget itself) that has the
    // interface, queried with a reference for the caller; null when none has.
    virtual IPMUnknown* QueryParentFor(PMIID interfaceID) const = 0;
};
