/*
 * Keeps a boss's bool16 in memory: Set stores it and GetBool returns the last value set, kFalse
 * until then.
 */
#include "host/core/data/IBoolData.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's IBoolData (kBoolDataImpl), not persistent.
class BoolData final : public CPMUnknown<IBoolData> {
public:
    explicit BoolData(IPMUnknown* boss) : CPMUnknown<IBoolData>(boss) {}

    void Set(bool16 value) override { mValue = value; }
    bool16 GetBool() const override { return mValue; }

private:
    bool16 mValue = kFalse;
};

// Registers the class under kBoolDataImpl with the host's factory list.
HOST_REGISTER_IMPLEMENTATION(BoolData, kBoolDataImpl);

}  // namespace host
