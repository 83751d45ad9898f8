/*
 * Keeps a boss's PMString in memory, empty until the first Set, which assigns over the member.
 */
#include "host/core/data/IStringData.h"
#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/strings/PMString.h"

namespace host {

// The host's IStringData (kStringDataImpl), not persistent.
class StringData final : public CPMUnknown<IStringData> {
public:
    explicit StringData(IPMUnknown* boss) : CPMUnknown<IStringData>(boss) {}

    void Set(const PMString& value) override { mValue = value; }
    // The reference is to the member itself, so a holder of it sees what later Sets assign.
    const PMString& GetString() const override { return mValue; }

private:
    PMString mValue;
};

HOST_REGISTER_IMPLEMENTATION(StringData, kStringDataImpl);

}  // namespace host
