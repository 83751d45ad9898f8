#pragma once

#include "host/core/ids/UIIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

// The state of a check box, radio button or button. A notified set broadcasts on the widget's
// subject (protocol IID_ITRISTATECONTROLDATA, changed by this interface) kTurnedOnMessage for
// kSelected and kTurnedOffMessage otherwise, also when the state does not change.
//
// Radio buttons of one cluster (from the view resource) exclude each other: setting one to
// kSelected first sets every other member that is not off to kUnselected, then broadcasts,
// when the call notifies, kTurnedOffMessage on each of those (in cluster order) and last
// kTurnedOnMessage on this one; so every observer sees the cluster's final state.
class ITriStateControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRISTATECONTROLDATA;

    enum TriState : int32 {
        kUnselected = 0,
        kUnknown = 1,
        kSelected = 2,
    };

    virtual void SetState(TriState state, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual TriState GetState() const = 0;

    void Select(bool16 invalidate = kTrue, bool16 notify = kTrue)
    {
        SetState(kSelected, invalidate, notify);
    }
    void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue)
    {
        SetState(kUnselected, invalidate, notify);
    }
    void SetUnknown(bool16 invalidate = kTrue, bool16 notify = kTrue)
    {
        SetState(kUnknown, invalidate, notify);
    }
    bool16 IsSelected() const { return GetState() == kSelected; }
    bool16 IsDeselected() const { return GetState() == kUnselected; }
    bool16 IsUnknown() const { return GetState() == kUnknown; }
};
