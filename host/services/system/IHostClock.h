#pragma once

#include "host/core/ids/ServiceIDs.h"
#include "host/core/objectmodel/IPMUnknown.h"

#include <ctime>

// The session's clock (on the session boss): what time stamps of the host and the plug-in use
// instead of reading the system clock, so that tests can fix the time.
class IHostClock : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IHOSTCLOCK;

    // Seconds since the epoch: the time set, else the system's.
    virtual std::time_t GetTime() const = 0;
    // Test face: fixes the time until UseSystemTime.
    virtual void SetTime(std::time_t time) = 0;
    virtual void UseSystemTime() = 0;
};

namespace host {

// The running host's clock time; the system's time when no host runs.
std::time_t CurrentTime();

}  // namespace host
