/*
 * Keeps a boss's int32 in memory: Set stores it and GetInt returns the last value set, 0 until
 * then.
 */
#include "host/core/data/IIntData.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"

namespace host {

// The host's IIntData (kIntDataImpl), not persistent.
class IntData final : public CPMUnknown<IIntData> {
public:
    explicit IntData(IPMUnknown* boss) : CPMUnknown<IIntData>(boss) {}

    void Set(int32 value) override { mValue = value; }
    int32 GetInt() const override { return mValue; }

private:
    int32 mValue = 0;
};

// Makes the class available under kIntDataImpl.
HOST_REGISTER_IMPLEMENTATION(IntData, kIntDataImpl);

}  // namespace host
