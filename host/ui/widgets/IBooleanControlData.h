#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The on/off state of an icon check box or a button. A notified set broadcasts on the widget's
// subject (protocol IID_IBOOLEANCONTROLDATA, changed by this interface) kTurnedOnMessage when
// selecting and kTurnedOffMessage when deselecting, also when the state does not change.
class IBooleanControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IBOOLEANCONTROLDATA;

    virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual bool16 IsSelected() const = 0;
};
