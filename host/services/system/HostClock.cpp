/*
 * Gives the session a clock that tests can fix. HostClock keeps an optional fixed time: SetTime
 * sets it, UseSystemTime clears it, and GetTime answers it when set, else std::time. CurrentTime
 * asks the execution-context session for its clock and reads std::time when there is none.
 */
#include "host/services/system/IHostClock.h"

#include "host/core/objectmodel/CPMUnknown.h"
#include "host/core/objectmodel/HostFactoryList.h"
#include "host/core/objectmodel/InterfacePtr.h"
#include "host/core/session/ISession.h"

#include <optional>

namespace host {

// The host's IHostClock (kHostClockImpl on kSessionBoss).
class HostClock final : public CPMUnknown<IHostClock> {
public:
    explicit HostClock(IPMUnknown* boss) : CPMUnknown<IHostClock>(boss) {}

    std::time_t GetTime() const override { return mFixed ? *mFixed : std::time(nullptr); }
    void SetTime(std::time_t time) override { mFixed = time; }
    void UseSystemTime() override { mFixed.reset(); }

private:
    // Empty means the system time; any set value, 0 included, stays until UseSystemTime.
    std::optional<std::time_t> mFixed;
};

HOST_REGISTER_IMPLEMENTATION(HostClock, kHostClockImpl);

std::time_t CurrentTime()
{
    InterfacePtr<IHostClock> clock(GetExecutionContextSession(), IID_IHOSTCLOCK);
    return clock ? clock->GetTime() : std::time(nullptr);
}

}  // namespace host
