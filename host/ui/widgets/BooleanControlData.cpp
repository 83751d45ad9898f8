/*
 * Implements a widget's on/off data as one flag. Select and Deselect both go through Set, which
 * stores the value, then requests a redraw and broadcasts when asked to.
 */
#include "host/ui/widgets/IBooleanControlData.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/ui/widgets/WidgetChange.h"

namespace host {

// The host's IBooleanControlData (kBooleanControlDataImpl); off at first.
class BooleanControlData final : public CPMUnknown<IBooleanControlData> {
public:
    explicit BooleanControlData(IPMUnknown* boss) : CPMUnknown<IBooleanControlData>(boss) {}

    void Select(bool16 invalidate, bool16 notify) override { Set(kTrue, invalidate, notify); }
    void Deselect(bool16 invalidate, bool16 notify) override { Set(kFalse, invalidate, notify); }
    bool16 IsSelected() const override { return mSelected; }

private:
    // Stores and broadcasts without comparing with the old value, so a notified repeat of the same
    // state still broadcasts.
    void Set(bool16 selected, bool16 invalidate, bool16 notify)
    {
        mSelected = selected;
        if (invalidate) {
            InvalidateWidget(this);
        }
        if (notify) {
            BroadcastWidgetChange(this, selected ? kTurnedOnMessage : kTurnedOffMessage,
                                  IID_IBOOLEANCONTROLDATA);
        }
    }

    bool16 mSelected = kFalse;
};

HOST_REGISTER_IMPLEMENTATION(BooleanControlData, kBooleanControlDataImpl);

}  // namespace host
