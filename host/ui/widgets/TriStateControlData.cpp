/*
 * Sets a tri-state value. When turning one on, it first turns off every other cluster member that
 * is not already off. All broadcasts go out only after every state has changed, so an observer
 * never sees two members on.
 */
#include "host/ui/widgets/TriStateControlData.h"

#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/ui/widgets/WidgetChange.h"

namespace host {

void TriStateControlData::Apply(TriState state, bool16 invalidate)
{
    mState = state;
    if (invalidate) {
        InvalidateWidget(this);
    }
}

void TriStateControlData::SetState(TriState state, bool16 invalidate, bool16 notify)
{
    // Members turned off by this call, held until their broadcasts are done.
    std::vector<InterfacePtr<ITriStateControlData>> turnedOff;
    if (state == kSelected) {
        for (const BossHandle& peer : mPeers) {
            InterfacePtr<ITriStateControlData> data(peer.Get(), UseDefaultIID());
            // A peer whose data is another implementation is skipped.
            auto* member = dynamic_cast<TriStateControlData*>(data.get());
            if (member && member->mState != kUnselected) {
                member->Apply(kUnselected, invalidate);
                turnedOff.push_back(data);
            }
        }
    }
    Apply(state, invalidate);
    if (!notify) {
        return;
    }
    for (const InterfacePtr<ITriStateControlData>& member : turnedOff) {
        BroadcastWidgetChange(member, kTurnedOffMessage, IID_ITRISTATECONTROLDATA);
    }
    // Any state other than kSelected, mixed included, broadcasts kTurnedOffMessage. Example: with
    // B on, selecting A sends B off, then A on.
    BroadcastWidgetChange(this, state == kSelected ? kTurnedOnMessage : kTurnedOffMessage,
                          IID_ITRISTATECONTROLDATA);
}

HOST_REGISTER_IMPLEMENTATION(TriStateControlData, kTriStateControlDataImpl);

}  // namespace host
