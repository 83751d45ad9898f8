#pragma once

#include "host/core/objectmodel/Boss.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/ui/widgets/ITriStateControlData.h"

#include <vector>

namespace host {

// The host's ITriStateControlData (kTriStateControlDataImpl); kUnselected at first. A radio
// button knows the other members of its cluster weakly (a member that has gone is skipped).
class TriStateControlData final : public CPMUnknown<ITriStateControlData> {
public:
    explicit TriStateControlData(IPMUnknown* boss) : CPMUnknown<ITriStateControlData>(boss) {}

    void SetState(TriState state, bool16 invalidate, bool16 notify) override;
    TriState GetState() const override { return mState; }

    // Host only (InstantiateView): the other members of this radio button's cluster.
    void SetClusterPeers(std::vector<BossHandle> peers) { mPeers = std::move(peers); }

private:
    void Apply(TriState state, bool16 invalidate);

    TriState mState = kUnselected;
    std::vector<BossHandle> mPeers;
};

}  // namespace host
